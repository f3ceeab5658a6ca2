/*
 * Keeps one table for the whole program, from an operation's name to the calls registered for it,
 * and sends an event by offering it to the active components of an object. Each call tests the
 * component's type itself and answers false for other types.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

struct Binding {
  std::string type;
  std::function<bool(Component&)> call;
};

std::map<std::string, std::vector<Binding>, std::less<>>& bindings() {
  static std::map<std::string, std::vector<Binding>, std::less<>> table;
  return table;
}

}  // namespace

void AnimationEvents::Add(const std::string& function, const char* type, Call call) {
  auto& list = bindings()[function];
  // The first registration of a name for a type stays; a repeated one would make each event call
  // the operation twice.
  for (const Binding& binding : list)
    if (binding.type == type) return;
  list.push_back({type, std::move(call)});
}

bool AnimationEvents::Send(SceneObject& object, std::string_view function) {
  const auto found = bindings().find(function);
  if (found == bindings().end()) return false;
  bool heard = false;
  for (Component* component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    // The call stands left of the ||, so it runs even after another component has heard the event.
    for (const Binding& binding : found->second)
      Hooks::Guard(*component, "an animation event", [&] { heard = binding.call(*component) || heard; });
  }
  return heard;
}

}  // namespace engine
