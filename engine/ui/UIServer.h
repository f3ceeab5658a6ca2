#pragma once
// The UI server: at the input step the event system dispatches this frame's pointer events; at
// the animation step the fades advance; at the present step, as an overlay of the render server,
// the canvases paint over the scene.

#include "engine/core/Server.h"
#include "engine/render/Painter.h"

namespace engine {

class RenderServer;

class UIServer final : public Server, public Overlay {
 public:
  // Without a render server the UI works (hit tests, events) but is not drawn.
  explicit UIServer(RenderServer* render = nullptr);
  ~UIServer() override;
  Stage stage() const override { return Stage::Interface; }

  void ReadInput() override;
  // The interface's pictures and the glyphs of its texts go to the GL at the switch, with the
  // scene's own, while the loader still shows.
  void SceneBuilt(const std::shared_ptr<const LevelData>& level) override;
  void Animate() override;
  void Paint(Painter& painter) override;

 private:
  RenderServer* render_;
};

}  // namespace engine
