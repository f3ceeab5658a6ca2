#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace engine {
const std::vector<Light*>& Light::all() { return Registry<Light>::all(); }
void Light::OnEnable() { Registry<Light>::Add(this); }
void Light::OnDisable() { Registry<Light>::Remove(this); }

}  // namespace engine
