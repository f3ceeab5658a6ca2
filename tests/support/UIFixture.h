#pragma once
// An engine with the input step, the UI and animation servers but no window: UI hit tests, pointer
// events and fades run as in the game, driven by fingers fed to engine::Input.

#include <string>

#include "engine/animation/AnimationServer.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/core/Server.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIServer.h"
#include "support/EngineFixture.h"

namespace testsupport {

// What the platform server does at the input step, without a window.
class InputStep final : public engine::Server {
 public:
  engine::Stage stage() const override { return engine::Stage::Platform; }
  void ReadInput() override { engine::Input::Update(); }
};

class UIFixture : public EngineFixture {
 protected:
  UIFixture() {
    engine::Screen::Resize(1280, 720);
    engine().AddServer<InputStep>();
    engine().AddServer<engine::UIServer>();
    engine().AddServer<engine::AnimationServer>();
  }

  // A canvas at the screen's own resolution (one canvas unit is one pixel), made on first use.
  engine::Canvas& canvas() {
    if (!canvas_) canvas_ = &engine::UIBuilder::MakeCanvas("Canvas");
    return *canvas_;
  }

  // An image whose rectangle spans `min` to `max` in screen pixels.
  engine::Image& ImageAt(std::string name, engine::Vec2 min, engine::Vec2 max, engine::SceneObject* parent = nullptr) {
    engine::Image& image = engine::UIBuilder::MakeImage(parent ? *parent : canvas().sceneObject(), std::move(name));
    auto& rect = *image.GetComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vec2(0.0f);
    rect.sizeDelta = max - min;
    rect.anchoredPosition(min);
    return image;
  }

  // A finger goes down (one frame), then comes up at `up` (one more frame).
  void Tap(engine::Vec2 down, engine::Vec2 up, int finger = 1) {
    engine::Input::FingerDown(finger, down);
    Frames(1);
    engine::Input::FingerUp(finger, up);
    Frames(1);
  }
  void Tap(engine::Vec2 at, int finger = 1) { Tap(at, at, finger); }

 private:
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace testsupport
