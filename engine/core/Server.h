#pragma once
// A server takes part in the frame at fixed steps, at the stage it declares. Most own one outside
// library (physics, navigation, rendering, audio, the window); a service stands in for a phone
// service and a driver plays the game from outside, and neither owns a library. At each step the
// engine calls the servers stage by stage, in the order below, and those of one stage in the order
// they were added.

#include <cstdint>
#include <memory>

namespace engine {

class LevelData;

enum class Stage : std::uint8_t {
  Drivers,     // a quit signal, a script, the bot: what they feed the platform counts this frame
  Platform,    // the window's events become touches, keys and app events
  Interface,   // the UI's event system hands out this frame's pointer events; UI fades
  Services,    // the phone services' stand-ins: a close pressed in the UI this frame is heard this frame
  Physics,     // fixed steps, then contact and trigger events
  Navigation,  // agents walk before the animators pose what they carry
  Animation,   // animators
  Render,      // the 3D scene, then the UI over it
  Audio,       // this frame's samples, once the frame is drawn
};

class Server {
 public:
  virtual ~Server() = default;
  // Where the server stands in the frame; the engine reads it once, when the server is added.
  virtual Stage stage() const = 0;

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

// A stand-in for a phone service (an ad network's client, analytics, notifications, the device
// bridge), or a test's fake of one: found by the interface it implements.
class Service : public Server {
 public:
  Stage stage() const final { return Stage::Services; }
};

// Plays the game from outside as a person would, through the platform's input only (a script,
// the bot), or ends it (a quit signal). It runs first, so what it feeds is read in its frame.
class Driver : public Server {
 public:
  Stage stage() const final { return Stage::Drivers; }
};

}  // namespace engine
