#pragma once
// A server owns one outside library (physics, navigation, rendering, audio, the window) and
// takes part in the frame at fixed points. The engine calls the servers in the order they were
// added, at each of these steps.

#include <memory>

namespace engine {

class LevelData;

class Server {
 public:
  virtual ~Server() = default;
  // Step 2: platform events become touches, keys and pointer events.
  virtual void ReadInput() {}
  // Step 4: fixed physics steps, then contact and trigger events.
  virtual void Simulate() {}
  // Step 7: navigation agents, animators, fades.
  virtual void Animate() {}
  // Step 9: the 3D scene, then the UI, then this frame's audio.
  virtual void Present() {}
  // At every scene switch, once the old scene is gone and before the new one is built: the
  // server's per-scene settings go back to their defaults.
  virtual void ResetSceneSettings() {}
  // Before a scene is built: prepare what can be made from its level data (nullptr when it has
  // none). In a background load this runs on the loader's worker thread while the frames go on,
  // so it may touch nothing the main thread uses; a plain load runs it on the main thread.
  virtual void PrepareScene(const std::shared_ptr<const LevelData>& /*level*/) {}
  // After a scene's objects are built and before they wake, with the level data it was prepared
  // from (navigation takes its mesh here).
  virtual void SceneBuilt(const std::shared_ptr<const LevelData>& /*level*/) {}
  // Once, after the quit event has been delivered.
  virtual void Shutdown() {}
  // Asked at the start of every frame: true while this server covers the game as a phone's
  // full-screen ad does. The game then stands still: its clocks stop, and of the frame only the
  // servers' input and present steps run, for what lies on top.
  virtual bool HoldsGame() const { return false; }
};

}  // namespace engine
