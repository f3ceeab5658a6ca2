/*
 * Stores each pose relative to the parent and derives world values on demand by walking up the
 * parent chain. The setters end in MarkChanged, which invalidates the cached matrices of the whole
 * subtree, and localToWorld rebuilds a matrix when it is next asked for. World-space setters
 * convert into the parent's space first. Reparenting also goes through the current World, because
 * a new parent can switch the object on or off.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::localPosition(Vec3 value) {
  localPosition_ = value;
  MarkChanged();
}

void Transform::localRotation(Quat value) {
  localRotation_ = glm::normalize(value);
  MarkChanged();
}

void Transform::localScale(Vec3 value) {
  localScale_ = value;
  MarkChanged();
}

// Goes down through children that are already dirty too, since their change counts must grow on
// every set.
void Transform::MarkChanged() {
  dirty_ = true;
  ++changeCount_;
  for (Transform* child : children_) child->MarkChanged();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    // The recursion refreshes dirty ancestors first, so a clean matrix implies clean ancestors.
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

void Transform::position(Vec3 value) { localPosition(parent_ ? parent_->InverseTransformPoint(value) : value); }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::rotation(Quat value) { localRotation(parent_ ? glm::inverse(parent_->rotation()) * value : value); }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Writes both fields directly so that the subtree is marked once, not twice as with the two
// separate setters.
void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(position);
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * rotation);
  } else {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
  }
  MarkChanged();
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  const Vec3 direction = target - position();
  // Compares the squared length, so a target closer than about 1e-6 units leaves the rotation
  // alone; it gives no usable direction.
  if (glm::dot(direction, direction) < 1e-12f) return;
  rotation(LookRotation(direction, worldUp));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1.0f));
}

bool Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // A dying subtree is freed whole, so nothing leaves it and nothing joins it.
  if (!owner_->alive()) {
    Log::Warning("'" + owner_->name + "' is being destroyed and keeps its parent");
    return false;
  }
  if (parent == parent_) return true;
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("cannot put '" + owner_->name + "' under its own descendant '" + parent->owner_->name + "'");
    return false;
  }
  if (parent && !parent->owner_->alive()) {
    Log::Warning("cannot put '" + owner_->name + "' under '" + parent->owner_->name + "', which is being destroyed");
    return false;
  }

  // The world pose is read while the old parent is still linked; after Detach these calls would
  // give local values.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // Undoes the parent's scale per axis. World scale 2 under a parent scale of -4 gives 2 / 4 *
    // -1 = -0.5, and -4 * -0.5 is 2 again. The floor of 1e-6 avoids dividing by zero.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale);
  }
  MarkChanged();
  World::current().RefreshActivity(*owner_);
  return true;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

// Takes one name per pass: "Arm/Hand" matches "Arm", then goes on with "Hand" below it. The first
// live child of that name is taken without going back to try a namesake, and an empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->children_)
      if (child->owner_->name == part && child->owner_->alive()) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

}  // namespace engine
