#pragma once
// The demo scene "DemoScene": a small courtyard that shows the demo components at work. A hero walks where the
// right mouse button points, a runner answers WASD and Space, an orc spins on a plinth, an emoji board hangs at the
// back, C, V, B and Escape switch cameras, and two insets show a follow rig (Q, E, F) and a wireframe view.

namespace content {

/// Registers "DemoScene".
void RegisterDemoScene();
/// Builds the scene's objects into the scene being built.
void BuildDemoScene();

}  // namespace content
