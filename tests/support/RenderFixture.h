#pragma once
// A running engine that draws: the headless window (a real GLES context on Mesa's llvmpipe), the
// render server keeping every frame for reading back, and the UI painted over it.

#include <memory>

#include "engine/platform/PlatformServer.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UIServer.h"
#include "support/EngineFixture.h"

namespace testsupport {

class RenderFixture : public EngineFixture {
 protected:
  explicit RenderFixture(int width = 320, int height = 180) {
    engine::WindowOptions window;
    window.width = width;
    window.height = height;
    window.headless = true;
    auto& platform = engine().AddServer<engine::PlatformServer>(window);
    render_ = &engine().AddServer<engine::RenderServer>(platform.window(),
                                                        engine::RenderOptions{.screenshot = {}, .keepFrames = true});
    engine().AddServer<engine::UIServer>(render_);
    engine::RenderSettings::current = {};
  }
  ~RenderFixture() override { engine::RenderSettings::current = {}; }

  engine::RenderServer& render() { return *render_; }
  const engine::Screenshot& frame() const { return render_->lastFrame(); }
  engine::Vec4 Pixel(int x, int y) const { return frame().At(x, y); }

 private:
  engine::RenderServer* render_ = nullptr;
};

}  // namespace testsupport
