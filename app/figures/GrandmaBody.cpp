#include "app/figures/GrandmaBody.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Primitives.h"

namespace app::figures {
namespace {

using engine::BoneWeights;
using engine::Mat4;
using engine::Primitives;
using engine::SkinnedMeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

enum Slot : int { kDress, kShawl, kSkin, kHair, kWood, kEyes };

// As modelled: standing on the origin, facing +Z, her left toward -X; the stoop is in the
// spine's joints, the head pushed forward of the shoulders.
constexpr Vec3 kHipsAt{0.0f, 0.90f, 0.0f};
constexpr Vec3 kSpineAt{0.0f, 0.97f, -0.01f};
constexpr Vec3 kChestAt{0.0f, 1.15f, 0.03f};
constexpr Vec3 kNeckAt{0.0f, 1.33f, 0.11f};
constexpr Vec3 kHeadAt{0.0f, 1.40f, 0.15f};
constexpr Vec3 kShoulderAt{0.165f, 1.30f, 0.07f};  // the right one; the left mirrors it
constexpr Vec3 kWristAt{0.20f, 0.81f, 0.11f};
constexpr Vec3 kHipJointAt{0.085f, 0.86f, 0.0f};
constexpr Vec3 kKneeAt{0.085f, 0.47f, 0.0f};
constexpr Vec3 kAnkleAt{0.085f, 0.085f, 0.0f};
constexpr Vec3 kHeadCentre = kHeadAt + Vec3(0.0f, 0.085f, 0.02f);

Vec3 Mirror(Vec3 p) { return {-p.x, p.y, p.z}; }

Mat4 Place(Vec3 at, Vec3 scale = Vec3(1.0f)) { return glm::scale(glm::translate(Mat4(1.0f), at), scale); }

// A round limb or body from `from` to `to` in `rings` rings, its radius eased through `radii`
// (evenly spaced from `from`), so it bends smoothly where its weights change.
std::shared_ptr<engine::Mesh> Tube(Vec3 from, Vec3 to, std::initializer_list<float> radii, int rings = 12,
                                   int segments = 14) {
  const std::vector<float> r(radii);
  const float length = glm::length(to - from);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(rings);
    const float at = f * static_cast<float>(r.size() - 1);
    const auto k = std::min(static_cast<std::size_t>(at), r.size() - 2);
    profile.emplace_back(std::lerp(r[k], r[k + 1], at - static_cast<float>(k)), (f - 0.5f) * length);
  }
  return Primitives::Lathe(profile, segments);
}

// The skirt hangs from the hips and takes part of each leg's swing, more toward the hem, so it
// sways as she strides.
SkinnedMeshBuilder::Weigh Skirt() {
  return [](Vec3 p) {
    const float drop = glm::clamp((kHipsAt.y - p.y) / (kHipsAt.y - 0.12f), 0.0f, 1.0f);
    const float follow = 0.55f * drop;
    const float left = glm::smoothstep(0.1f, -0.1f, p.x);
    BoneWeights w;
    w.bones = {kHips, kLeftThigh, kRightThigh, kHips};
    w.weights = {1.0f - follow, follow * left, follow * (1.0f - left), 0.0f};
    return w;
  };
}

void AddSkeleton(SkinnedMeshBuilder& body) {
  body.AddBone("Hips", -1, kHipsAt);
  body.AddBone("Spine", kHips, kSpineAt);
  body.AddBone("Chest", kSpine, kChestAt);
  body.AddBone("Neck", kChest, kNeckAt);
  body.AddBone("Head", kNeck, kHeadAt);
  for (const bool left : {true, false}) {
    const auto side = [&](Vec3 p) { return left ? Mirror(p) : p; };
    const std::string name = left ? "Left" : "Right";
    const int upper = body.AddBone(name + "UpperArm", kChest, side(kShoulderAt));
    const int fore = body.AddBone(name + "Forearm", upper, side((kShoulderAt + kWristAt) * 0.5f));
    body.AddBone(name + "Hand", fore, side(kWristAt));
  }
  for (const bool left : {true, false}) {
    const auto side = [&](Vec3 p) { return left ? Mirror(p) : p; };
    const std::string name = left ? "Left" : "Right";
    const int thigh = body.AddBone(name + "Thigh", kHips, side(kHipJointAt));
    body.AddBone(name + "Shin", thigh, side(kKneeAt));
  }
}

void AddDressAndShawl(SkinnedMeshBuilder& body) {
  // A long skirt from the waist to just above the ankles, wider at the hem.
  body.AddPart(*Primitives::Lathe({{0.27f, 0.12f},
                                   {0.265f, 0.2f},
                                   {0.25f, 0.32f},
                                   {0.23f, 0.45f},
                                   {0.205f, 0.58f},
                                   {0.18f, 0.71f},
                                   {0.16f, 0.83f},
                                   {0.15f, 0.93f},
                                   {0.145f, 0.99f}},
                                  20),
               Place(Vec3(0.0f), {1.08f, 1.0f, 0.92f}), kDress, Skirt());
  // The bodice leans forward with the stoop and bends at the chest.
  const Vec3 waist{0.0f, 0.92f, 0.0f};
  body.AddPart(*Tube(waist, kNeckAt, {0.14f, 0.15f, 0.165f, 0.17f, 0.15f, 0.07f}, 12, 18),
               SkinnedMeshBuilder::Along(waist, kNeckAt, {1.2f, 1.0f, 0.85f}), kDress, body.AcrossJoint(kChest, 0.08f));
  // A hump on the upper back, under a shawl over the shoulders that hangs to mid-back.
  body.AddPart(*Primitives::Sphere(0.13f, 16, 10), Place({0.0f, 1.23f, -0.035f}, {1.2f, 0.85f, 0.9f}), kShawl, kChest);
  // A shawl over the shoulders, drawn up round the neck, hanging to the small of the back.
  const Vec3 lean = glm::normalize(kNeckAt - kChestAt);
  const Vec3 shawlTop = kNeckAt + lean * 0.045f, shawlHem = shawlTop - lean * 0.3f;
  body.AddPart(*Primitives::Lathe({{0.2f, -0.5f},
                                   {0.21f, -0.3f},
                                   {0.21f, 0.0f},
                                   {0.2f, 0.22f},
                                   {0.155f, 0.38f},
                                   {0.09f, 0.46f},
                                   {0.052f, 0.5f}},
                                  20),
               SkinnedMeshBuilder::Along(shawlHem, shawlTop, {1.15f, 0.3f, 0.86f}), kShawl, kChest);
}

void AddArms(SkinnedMeshBuilder& body) {
  for (const bool left : {true, false}) {
    const auto side = [&](Vec3 p) { return left ? Mirror(p) : p; };
    const int fore = left ? kLeftForearm : kRightForearm, hand = fore + 1;
    const Vec3 shoulder = side(kShoulderAt), wrist = side(kWristAt);
    body.AddPart(*Tube(shoulder, wrist, {0.044f, 0.043f, 0.039f, 0.035f, 0.031f}, 14, 12),
                 SkinnedMeshBuilder::Along(shoulder, wrist), kDress, body.AcrossJoint(fore, 0.05f));
    // A bony hand and four long fingers hanging from it.
    const Vec3 down = glm::normalize(wrist - shoulder);
    const Vec3 palm = wrist + down * 0.05f;
    body.AddPart(*Primitives::Sphere(0.042f, 12, 8), Place(palm, {0.7f, 1.25f, 0.5f}), kSkin, hand);
    for (int f = 0; f < 4; ++f) {
      const float spread = (static_cast<float>(f) - 1.5f) * 0.016f;
      const Vec3 knuckle = palm + down * 0.035f + Vec3(0.0f, 0.0f, spread);
      const Vec3 tip = knuckle + down * (0.065f - std::abs(spread) * 0.8f) + Vec3(0.0f, 0.0f, spread * 0.4f);
      body.AddPart(*Primitives::Capsule(0.0075f, glm::length(tip - knuckle) + 0.015f, 6),
                   SkinnedMeshBuilder::Along(knuckle, tip), kSkin, hand);
    }
  }
  // The cane in her right hand, long enough to reach the floor as she holds it at rest.
  const Vec3 grip = kWristAt + glm::normalize(kWristAt - kShoulderAt) * 0.06f;
  const Vec3 tip = grip + Vec3(0.0f, -0.8f, 0.02f);
  body.AddPart(*Primitives::Cylinder(0.012f, 0.8f, 8), SkinnedMeshBuilder::Along(grip, tip), kWood, kRightHand);
  body.AddPart(*Primitives::Capsule(0.014f, 0.11f, 8),
               SkinnedMeshBuilder::Along(grip + Vec3(0.0f, 0.0f, -0.025f), grip + Vec3(0.0f, -0.01f, 0.07f)), kWood,
               kRightHand);
}

void AddHead(SkinnedMeshBuilder& body) {
  const Vec3 neckBase = kNeckAt - glm::normalize(kNeckAt - kChestAt) * 0.03f;
  const Vec3 underChin = kHeadAt + Vec3(0.0f, 0.04f, 0.01f);
  body.AddPart(*Tube(neckBase, underChin, {0.04f, 0.035f, 0.034f}, 6, 12),
               SkinnedMeshBuilder::Along(neckBase, underChin), kSkin, body.AcrossJoint(kHead, 0.03f));
  // A long, thin face: a narrow skull, a pointed chin, a nose and sunken dark eyes.
  body.AddPart(*Primitives::Sphere(0.095f, 20, 14), Place(kHeadCentre, {0.88f, 1.08f, 1.0f}), kSkin, kHead);
  body.AddPart(*Primitives::Sphere(0.04f, 12, 8), Place(kHeadCentre + Vec3(0.0f, -0.062f, 0.05f), {1.0f, 0.9f, 1.0f}),
               kSkin, kHead);
  body.AddPart(*Primitives::Sphere(0.017f, 8, 6), Place(kHeadCentre + Vec3(0.0f, -0.008f, 0.094f), {0.8f, 1.1f, 1.3f}),
               kSkin, kHead);
  for (const float x : {-0.031f, 0.031f}) {
    body.AddPart(*Primitives::Sphere(0.014f, 8, 6), Place(kHeadCentre + Vec3(x, 0.014f, 0.078f), {1.2f, 0.8f, 1.0f}),
                 kEyes, kHead);
    body.AddPart(*Primitives::Sphere(0.022f, 8, 6),
                 Place(kHeadCentre + Vec3(x * 2.75f, 0.0f, 0.0f), {0.4f, 1.0f, 0.7f}), kSkin, kHead);
  }
  // Grey hair drawn back over the crown into a bun.
  body.AddPart(*Primitives::Sphere(0.1f, 20, 14),
               Place(kHeadCentre + Vec3(0.0f, 0.022f, -0.014f), {0.93f, 0.98f, 1.0f}), kHair, kHead);
  body.AddPart(*Primitives::Sphere(0.05f, 14, 10), Place(kHeadCentre + Vec3(0.0f, 0.07f, -0.09f), {1.0f, 0.85f, 0.9f}),
               kHair, kHead);
}

void AddLegs(SkinnedMeshBuilder& body) {
  for (const bool left : {true, false}) {
    const auto side = [&](Vec3 p) { return left ? Mirror(p) : p; };
    const int shin = left ? kLeftShin : kRightShin;
    // Dark stockings under the hem, and buttoned boots.
    body.AddPart(*Tube(side(kKneeAt), side(kAnkleAt), {0.042f, 0.036f, 0.028f}, 4, 10),
                 SkinnedMeshBuilder::Along(side(kKneeAt), side(kAnkleAt)), kWood, shin);
    body.AddPart(*Primitives::Box({0.08f, 0.075f, 0.17f}), Place(side(kAnkleAt + Vec3(0.0f, -0.048f, 0.03f))), kWood,
                 shin);
    body.AddPart(*Primitives::Sphere(0.041f, 10, 8),
                 Place(side(kAnkleAt + Vec3(0.0f, -0.05f, 0.11f)), {1.0f, 0.85f, 1.2f}), kWood, shin);
  }
}

std::shared_ptr<engine::Material> Cloth(Vec4 color, float smoothness, Vec3 emission = Vec3(0.0f)) {
  auto material = engine::Material::Make(color);
  material->smoothness = smoothness;
  material->emission = emission;
  return material;
}

}  // namespace

const GrandmaBody& GrandmaBody::Get() {
  static const GrandmaBody body = [] {
    GrandmaBody made;
    AddSkeleton(made.skeleton);
    AddDressAndShawl(made.skeleton);
    AddArms(made.skeleton);
    AddHead(made.skeleton);
    AddLegs(made.skeleton);
    made.mesh = made.skeleton.Build("Grandma");
    made.ankle = kAnkleAt;
    // Pale skin keeps a faint light of its own, so her face shows first in the dark.
    made.materials = {
        Cloth({0.085f, 0.07f, 0.095f, 1.0f}, 0.12f),                          // a black-plum dress
        Cloth({0.36f, 0.31f, 0.34f, 1.0f}, 0.05f),                            // a grey-mauve wool shawl
        Cloth({0.86f, 0.8f, 0.74f, 1.0f}, 0.3f, Vec3(0.09f, 0.085f, 0.08f)),  // waxy, pale
        Cloth({0.6f, 0.62f, 0.66f, 1.0f}, 0.4f),                              // silver-grey hair
        Cloth({0.16f, 0.1f, 0.07f, 1.0f}, 0.5f),                              // cane, boots, stockings
        Cloth({0.015f, 0.01f, 0.01f, 1.0f}, 0.95f),                           // eyes that catch the light
    };
    const auto& bones = made.skeleton.bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const int parent = bones[i].parent;
      made.paths[i] = parent < 0 ? bones[i].name : made.paths[static_cast<std::size_t>(parent)] + "/" + bones[i].name;
    }
    return made;
  }();
  return body;
}

}  // namespace app::figures
