/*
 * Keeps the list behind Light::all() by adding a light on Join and removing it on Leave.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Registry.h"

namespace engine {
const std::vector<Light*>& Light::all() { return Registry<Light>::all(); }
void Light::Join() { Registry<Light>::Add(this); }
void Light::Leave() { Registry<Light>::Remove(this); }

}  // namespace engine
