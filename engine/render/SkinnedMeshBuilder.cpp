/*
 * Assembles one skinned mesh out of primitive meshes. Bones are added first, then parts that are
 * weighted to them; Build joins the parts into a mesh, and MakeBones creates the matching tree of
 * scene objects. A bone's index in bones_ ties it all together: vertex weights, bind poses and the
 * objects made use the same order.
 */
#include "engine/render/SkinnedMeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/Objects.h"

namespace engine {

const SkinnedMeshBuilder::Bone& SkinnedMeshBuilder::At(int bone) const {
  if (bone < 0 || static_cast<std::size_t>(bone) >= bones_.size())
    throw std::out_of_range("skinned mesh builder: no bone " + std::to_string(bone));
  return bones_[static_cast<std::size_t>(bone)];
}

int SkinnedMeshBuilder::AddBone(std::string name, int parent, Vec3 head) {
  // A root has parent -1; any other parent must already be added. Parents thus stand before their
  // children, which MakeBones relies on.
  if (parent != -1) At(parent);
  if (bones_.size() >= Mesh::kMaxBones)
    throw std::length_error("skinned mesh builder: more than " + std::to_string(Mesh::kMaxBones) + " bones");
  bones_.push_back({std::move(name), parent, head});
  return static_cast<int>(bones_.size()) - 1;
}

BoneWeights SkinnedMeshBuilder::Rigid(int bone) const {
  At(bone);
  BoneWeights w;
  w.bones[0] = static_cast<std::uint8_t>(bone);
  return w;
}

// Blends from the parent to the bone across a band centred on the joint, measured along the line
// from the parent's head. With a half width of 0.1, a point at the joint gets half of each, one
// 0.05 past it about 0.84 of the bone, and one 0.1 or more past it the bone alone.
SkinnedMeshBuilder::Weigh SkinnedMeshBuilder::AcrossJoint(int bone, float halfWidth) const {
  const Bone& child = At(bone);
  if (child.parent < 0) throw std::invalid_argument("skinned mesh builder: bone '" + child.name + "' has no parent");
  const Vec3 joint = child.head;
  const Vec3 from = At(child.parent).head;
  // Heads that coincide give no direction to normalize, so up stands in.
  const Vec3 across = glm::length(joint - from) > 1e-6f ? glm::normalize(joint - from) : kUp;
  const auto parent = static_cast<std::uint8_t>(child.parent), own = static_cast<std::uint8_t>(bone);
  // A band of zero width would make smoothstep divide by zero.
  const float band = std::max(halfWidth, 1e-6f);
  // Captured by value, so the function does not depend on the builder afterwards.
  return [=](Vec3 at) {
    const float share = glm::smoothstep(-band, band, glm::dot(at - joint, across));
    BoneWeights w;
    w.bones = {own, parent, 0, 0};
    w.weights = {share, 1.0f - share, 0.0f, 0.0f};
    return w;
  };
}

void SkinnedMeshBuilder::AddPart(const Mesh& primitive, const Mat4& placement, int slot, int bone) {
  const BoneWeights rigid = Rigid(bone);
  AddPart(primitive, placement, slot, [&](Vec3) { return rigid; });
}

void SkinnedMeshBuilder::AddPart(const Mesh& primitive, const Mat4& placement, int slot, const Weigh& weigh) {
  if (slot < 0) throw std::out_of_range("skinned mesh builder: negative material slot");
  // Skipped slots stay as empty parts, and Build gives them submeshes without indices, so submesh
  // i still matches material slot i.
  if (static_cast<std::size_t>(slot) >= slots_.size()) slots_.resize(static_cast<std::size_t>(slot) + 1);
  Part& part = slots_[static_cast<std::size_t>(slot)];
  const auto base = static_cast<std::uint32_t>(part.vertices.size());
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
  const Mat3 normals = glm::transpose(glm::inverse(Mat3(placement)));
  // A mirroring placement turns faces inside out; wind them back.
  const bool mirrored = glm::determinant(Mat3(placement)) < 0.0f;
  for (Vertex vertex : primitive.vertices) {
    vertex.position = Vec3(placement * Vec4(vertex.position, 1.0f));
    vertex.normal = glm::normalize(normals * vertex.normal);
    BoneWeights w = weigh(vertex.position);
    // All four entries must name existing bones, even those with no weight.
    for (std::size_t i = 0; i < 4; ++i) At(w.bones[i]);
    const float sum = w.weights.x + w.weights.y + w.weights.z + w.weights.w;
    // Weights are scaled to sum to 1, so 2 and 2 become 0.5 each; without any weight, the first
    // bone takes the vertex whole.
    w.weights = sum > 0.0f ? w.weights / sum : Vec4(1.0f, 0.0f, 0.0f, 0.0f);
    part.vertices.push_back(vertex);
    part.weights.push_back(w);
  }
  for (std::size_t i = 0; i + 2 < primitive.indices.size(); i += 3) {
    const std::uint32_t a = primitive.indices[i], b = primitive.indices[i + 1], c = primitive.indices[i + 2];
    part.indices.insert(part.indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
  }
}

std::shared_ptr<Mesh> SkinnedMeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  for (const Part& part : slots_) {
    const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
    const auto first = static_cast<std::uint32_t>(mesh->indices.size());
    mesh->vertices.insert(mesh->vertices.end(), part.vertices.begin(), part.vertices.end());
    mesh->boneWeights.insert(mesh->boneWeights.end(), part.weights.begin(), part.weights.end());
    // Part indices count from the part's own first vertex: after 24 earlier vertices, index 0
    // becomes 24.
    for (std::uint32_t index : part.indices) mesh->indices.push_back(base + index);
    mesh->subMeshes.push_back({first, static_cast<std::uint32_t>(part.indices.size())});
  }
  // Bones stand unturned as modelled, so each bind pose only moves its joint to the origin.
  for (const Bone& bone : bones_) mesh->bindPoses.push_back(glm::translate(Mat4(1.0f), -bone.head));
  return mesh;
}

std::vector<Ref<SceneObject>> SkinnedMeshBuilder::MakeBones(SceneObject& root) const {
  std::vector<Ref<SceneObject>> made;
  for (const Bone& bone : bones_) {
    SceneObject* parent = bone.parent < 0 ? &root : made[static_cast<std::size_t>(bone.parent)].get();
    SceneObject& object = CreateObject(bone.name, parent);
    const Vec3 parentHead = bone.parent < 0 ? Vec3(0.0f) : bones_[static_cast<std::size_t>(bone.parent)].head;
    // Bones are unturned, so the offset from the parent's head is enough: a head at height 1.5
    // under one at 1 sits at 0.5.
    object.transform().localPosition(bone.head - parentHead);
    made.emplace_back(object);
  }
  return made;
}

// Scales about the origin, turns up towards the target, then moves to the midpoint. The distance
// between the ends does not stretch anything; the caller puts the length into scale. Ends that
// nearly coincide get no turn, as there is no direction to divide out.
Mat4 SkinnedMeshBuilder::Along(Vec3 from, Vec3 to, Vec3 scale) {
  const Vec3 span = to - from;
  const float length = glm::length(span);
  const Quat turn = length > 1e-6f ? Quat(kUp, span / length) : kIdentity;
  return glm::translate(Mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn) * glm::scale(Mat4(1.0f), scale);
}

}  // namespace engine
