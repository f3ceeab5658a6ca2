#pragma once
// The furniture catalogue: every piece the plan may name, built in code from boxes, cylinders and
// spheres. A piece's frame has x across it, y up from the floor and z toward its front, so its
// back stands against a wall behind it. Its solid parts block bodies, the player's reach and the
// navigation; its surfaces are where books, items and table lamps may stand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/house/HousePlan.h"
#include "engine/core/Math.h"

namespace app::scenes {

struct FurniturePart {
  enum class Shape : std::uint8_t { Box, Cylinder, Sphere };
  Shape shape = Shape::Box;
  engine::Vec3 size{1.0f};    // its extents; a cylinder stands along y
  engine::Vec3 centre{0.0f};  // in the piece's frame
  engine::Vec3 euler{0.0f};   // a small tilt, drawn but not felt
  std::string_view material;
  bool solid = true;
  bool fitTexture = false;  // one picture across the part seen from above (a rug), not a repeat per metre
};

struct FurnitureSurface {
  engine::Vec3 centre{0.0f};  // the middle of where things stand, in the piece's frame
  engine::Vec2 size{0.0f};    // across, deep
};

struct FurnitureDesign {
  std::string name;
  std::vector<FurniturePart> parts;
  std::vector<FurnitureSurface> surfaces;  // 0 the top, then its shelves from the top down
  // Where the eye of a player hidden in it is, in its frame; none: nobody fits in it.
  std::optional<engine::Vec3> hideEye;

  // The corners of the rectangle its parts cover on the floor, in its frame (x, z).
  engine::Vec2 FootprintMin() const;
  engine::Vec2 FootprintMax() const;
};

// A lamp: its body (whose "Bulb" and "Shade" parts take the look's light) and its light.
struct LampDesign {
  FurnitureDesign body;
  engine::Vec3 light{0.0f};  // where the light sits, in the lamp's frame
  float range = 4.0f;
  float intensity = 1.0f;
};

class Furniture {
 public:
  static const LampDesign& Lamp(LampKind kind);
  static const FurnitureDesign* Find(std::string_view name);
  static const std::vector<FurnitureDesign>& Catalogue();
};

}  // namespace app::scenes
