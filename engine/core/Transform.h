#pragma once
// Position, rotation and scale of a scene object, local to its parent, and the hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& sceneObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void localPosition(Vec3 value);
  Quat localRotation() const { return localRotation_; }
  void localRotation(Quat value);
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 value);
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void localEulerAngles(Vec3 degrees) { localRotation(EulerToQuat(degrees)); }

  Vec3 position() const;
  void position(Vec3 value);
  Quat rotation() const;
  void rotation(Quat value);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void eulerAngles(Vec3 degrees) { rotation(EulerToQuat(degrees)); }
  Vec3 lossyScale() const;
  void SetPositionAndRotation(Vec3 position, Quat rotation);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  // Turns the forward axis toward a world point.
  void LookAt(Vec3 target, Vec3 worldUp = kUp);
  void Translate(Vec3 worldDelta) { position(position() + worldDelta); }
  // Turns by Euler angles about the object's own axes.
  void Rotate(Vec3 degrees) { localRotation(localRotation_ * EulerToQuat(degrees)); }

  const Mat4& localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: to the top). With keepWorldPose the object stays
  // where it is in the world; otherwise its local pose is kept. Refuses a loop, and refuses (with
  // a warning) to move a dying object or to put one under a dying parent.
  bool SetParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_.at(index); }
  // A descendant by path of names ("Arm/Hand"), or nullptr.
  Transform* Find(std::string_view path) const;
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;

  // Grows whenever this transform or one of its ancestors is set; servers that mirror poses
  // (physics bodies) compare it to see that code moved the object.
  std::uint64_t changeCount() const { return changeCount_; }

 private:
  friend class SceneObject;
  friend class World;
  void MarkChanged();
  void Detach();

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  mutable Mat4 localToWorld_{1.0f};
  mutable bool dirty_ = true;
  std::uint64_t changeCount_ = 0;
};

}  // namespace engine
