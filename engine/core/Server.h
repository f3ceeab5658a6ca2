#pragma once
// A server owns one outside library (physics, navigation, rendering, audio, the window) and
// takes part in the frame at fixed points. The engine calls the servers in the order they were
// added, at each of these steps.

namespace engine {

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
  // After a scene's objects are built and before they wake (navigation bakes here).
  virtual void SceneBuilt() {}
  // Once, after the quit event has been delivered.
  virtual void Shutdown() {}
};

}  // namespace engine
