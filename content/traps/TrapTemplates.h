#pragma once
// The traps that level tiles carry: a spiked floor plate and a cannon turret. A tile's bundle places them by the
// component types "FloorTrap" and "TurretTrap"; the builders give each its look, its hit zone and its shot.

namespace content {

/// Registers the two trap types with the bundle builder.
void RegisterTraps();

}  // namespace content
