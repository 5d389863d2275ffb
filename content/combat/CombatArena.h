#pragma once
// The fighting arena: a walled courtyard where waves of every behaviour (chasers, chargers, archers, lobbers, then a
// summoning boss) come at the hero, with the on-screen stick and buttons, the desk keys, damage numbers, the combo,
// loot and the autoplay bot.

namespace content {

/// Registers the scene "CombatArena", the enemy templates and the bot.
void RegisterCombat();

}  // namespace content
