#pragma once
// Grandma's body as modelled: her skeleton and her skinned mesh, made once and shared by every
// copy of her, and the materials of her clothes, skin and hair.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshBuilder.h"

namespace app::figures {

// Her bones, in the order of the mesh's bind poses.
enum GrandmaBone : int {
  kHips,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kLeftUpperArm,
  kLeftForearm,
  kLeftHand,
  kRightUpperArm,
  kRightForearm,
  kRightHand,
  kLeftThigh,
  kLeftShin,
  kRightThigh,
  kRightShin,
  kBoneCount
};

struct GrandmaBody {
  engine::SkinnedMeshBuilder skeleton;  // its bones are hers; MakeBones makes them
  std::shared_ptr<engine::Mesh> mesh;   // sub-meshes: dress, shawl, skin, hair, wood and leather, eyes
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::array<std::string, kBoneCount> paths;  // each bone's path from the figure's root ("Hips/Spine")
  engine::Vec3 ankle{0.0f};                   // her right ankle as modelled; the left mirrors it

  static const GrandmaBody& Get();
};

}  // namespace app::figures
