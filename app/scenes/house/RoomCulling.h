#pragma once
// Draws and lights only the rooms the eye can see into: the room it stands in and every room
// reached from there through open doorways and up or down stairs. A closed door is a solid panel,
// so what lies behind it is neither drawn nor lit (the renderer casts no shadows; a lamp behind a
// wall would light the wall's far side). Outside every room it shows them all.

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/Door.h"

namespace app::scenes {

class RoomCulling : public engine::Component {
 public:
  struct Room {
    engine::Vec2 min{0.0f}, max{0.0f};  // the floor it covers, walls included
    // The heights its storey holds: from just under its floor to just under the next one's.
    float bottom = -std::numeric_limits<float>::infinity();
    float top = std::numeric_limits<float>::infinity();
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Light>> lights;
  };
  struct Portal {
    int a = 0, b = 0;
    std::vector<engine::Ref<Door>> doors;  // none: an open doorway, or a stair
  };
  std::vector<Room> rooms;
  std::vector<Portal> portals;

  // The rooms seen from `eye`, by index.
  std::vector<bool> SeenFrom(engine::Vec3 eye) const;

 protected:
  void OnLateUpdate() override;

 private:
  std::vector<bool> shown_;
};

}  // namespace app::scenes
