#pragma once
// The render server: at the present step it draws every camera's view of the scene, then the
// overlays (the UI), keeps a copy of the frame when asked, and shows it in the window. The first
// frame, once the GL has drawn it, logs "first frame drawn" (start-up is timed to that line).

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Server.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneLights.h"
#include "engine/render/SceneShader.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/Screenshot.h"

namespace engine {

class Window;
class Shader;
class Camera;

struct RenderOptions {
  // Where to write a PNG of the last frame when the game quits; empty for none.
  std::filesystem::path screenshot;
  // Keep a copy of every frame for lastFrame() (costs a read-back per frame).
  bool keepFrames = false;
  // The 3D view's size against the window's (0.5..1): below 1 it is drawn smaller and stretched
  // over the window, the UI painted at full size on top.
  float renderScale = 1.0f;
};

class RenderServer final : public Server {
 public:
  RenderServer(Window& window, RenderOptions options = {});
  ~RenderServer() override;
  Stage stage() const override { return Stage::Render; }

  void AddOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  void RemoveOverlay(Overlay& overlay) { std::erase(overlays_, &overlay); }
  // The last presented frame, when frames are kept.
  const Screenshot& lastFrame() const { return lastFrame_; }
  // Draw calls of the last frame.
  int drawCalls() const { return drawCalls_; }
  // Culling beyond the frustum; nullptr (the default) for the scene's PortalCulling, if any. Not owned.
  void SetVisibilityFilter(VisibilityFilter* filter) { visibility_ = filter; }
  float renderScale() const { return renderScale_; }
  void renderScale(float scale);
  // Whether the screenshot asked for in the options was written at shutdown.
  bool screenshotWritten() const { return screenshotWritten_; }

  // Waits until the GL has drawn everything asked of it (a software renderer works behind).
  void Finish();

  void ResetSceneSettings() override;
  void SceneBuilt(const std::shared_ptr<const LevelData>& level) override;
  void Present() override;
  void Shutdown() override;

 private:
  // What every variant is told once per camera.
  struct CameraFrame {
    std::uint64_t stamp = 0;
    Mat4 viewProjection{1.0f};
    Vec3 eye{0.0f};
    int width = 0, height = 0;  // of what the camera draws into
  };
  struct ShaderVariant {
    std::unique_ptr<Shader> shader;
    std::uint64_t stamp = 0;                  // the camera it was last set up for
    std::optional<SceneLights::Pick> lights;  // the lights it holds for that camera
  };

  void DrawCamera(const Camera& camera, bool first);
  void DrawItems(std::vector<DrawItem>& items);
  void BeginDraws();
  void Draw(const DrawItem& item, Shader& shader, bool blended);
  void Scissor(const ScreenRect& seen);
  void EndDraws();
  ShaderNeeds NeedsOf(const DrawItem& item) const;
  // The scene shader's variant for `needs`, in use, set up for the camera and `lights`.
  Shader& Variant(ShaderNeeds needs, const SceneLights::Pick& lights);
  void ReadFrame();
  // Waits until the frame before this one is drawn.
  void PaceFrames();

  Window& window_;
  RenderOptions options_;
  float renderScale_ = 1.0f;
  bool mediumPrecision_ = true;  // colour and light at mediump, where the GL runs it faster
  std::int64_t flushTriangles_ = 0;  // a flush after each this many, where that helps; 0: none
  // Samplers that shrink mipmapped textures from their nearest texel, by wrap mode; none (0) on a GPU.
  std::array<std::uint32_t, 2> cheapSamplers_{};
  SceneTarget target_;
  std::map<int, ShaderVariant> variants_;
  // What the warm-up has drawn: a variant, the kind of texture, blended, double sided.
  using WarmState = std::tuple<int, int, bool, bool>;
  std::set<WarmState> warmed_;
  CameraFrame frame_;
  SceneLights lights_;
  VisibilityFilter* visibility_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::vector<Overlay*> overlays_;
  std::vector<DrawItem> items_;
  Screenshot lastFrame_;
  bool screenshotWritten_ = false;
  void* frameFence_ = nullptr;  // the GL's sync object of the last frame handed over
  bool firstFrameDrawn_ = false;
  int drawCalls_ = 0;
};

}  // namespace engine
