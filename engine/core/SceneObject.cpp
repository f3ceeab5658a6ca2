/*
 * Changes an object's own state first and then tells the world, which handles what follows from a
 * new active flag or an added component.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  activeSelf_ = active;
  World::current().RefreshActivity(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Taken before the move, which leaves the pointer empty. The owner is set first so the world
  // receives a component that knows its object.
  Component& attached = *component;
  components_.push_back(std::move(component));
  World::current().Attached(attached);
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> live;
  live.reserve(components_.size());
  for (const auto& component : components_)
    if (component->alive()) live.push_back(component.get());
  return live;
}

}  // namespace engine
