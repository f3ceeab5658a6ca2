#pragma once
// Makes a lamp falter: its light and the glow of its bulb dip now and then, in bursts, like a
// tired filament. It follows the real clock, so lamps falter behind a paused game too, and draws
// nothing from the game's random generator.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace app::scenes {

class LampFlicker : public engine::Component {
 public:
  engine::Ref<engine::Light> light;
  std::shared_ptr<engine::Material> glow;  // the bulb's own material
  float phase = 0.0f;                      // seconds: lamps that falter out of step

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float intensity_ = 1.0f;
  engine::Vec4 color_{1.0f};
};

}  // namespace app::scenes
