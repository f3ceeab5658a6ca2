#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

namespace detail {
bool ComponentLive(const Component& component) { return component.alive(); }
}  // namespace detail

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!destroyed_) World::current().RefreshActivity(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  World::current().Attached(attached);
  return attached;
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> live;
  live.reserve(components_.size());
  for (const auto& component : components_)
    if (component->alive()) live.push_back(component.get());
  return live;
}

}  // namespace engine
