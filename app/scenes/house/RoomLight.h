#pragma once
// Keeps a room's baked light burning with its lamps: the light baked into its surfaces (white, at
// the lamps' own strength) is drawn in the look's lamp colour, times how bright the room's lamps
// burn now against how bright they were baked, so a faltering lamp dims the room it lights.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace app::scenes {

class RoomLight : public engine::Component {
 public:
  engine::Vec3 color{1.0f};  // the look's lamp colour
  std::vector<engine::Ref<engine::MeshRenderer>> surfaces;
  std::vector<engine::Ref<engine::Light>> lamps;
  std::vector<float> bakedIntensities;  // one per lamp

 protected:
  void OnLateUpdate() override;
};

}  // namespace app::scenes
