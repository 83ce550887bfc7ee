#pragma once
// A still scene that shows every kind of thing the engine draws: a camera, a canvas with a
// background, a title, four tinted wide buttons with captions, a progress bar with its snail, and
// two mascots standing in the world. Used for screenshots of the renderer.
namespace engine {

class Scene;
class SpriteLibrary;

// Builds the objects into `scene` (call it from a scene recipe); registers nothing.
void BuildDemoScene(Scene& scene, SpriteLibrary& sprites);

}  // namespace engine
