#include "engine/render/Light.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Light*>& registry() {
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

const std::vector<Light*>& Light::all() { return registry(); }
void Light::OnEnable() { registry().push_back(this); }
void Light::OnDisable() { std::erase(registry(), this); }

}  // namespace engine
