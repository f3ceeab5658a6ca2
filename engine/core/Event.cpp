/*
 * Turns a failed event callback into one error line, credited to the owning component when there
 * is one.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::detail {

void LogCallbackFailure(const Component* owner, std::string_view event, std::string_view label, const char* what) {
  // Label HUD on event onClick gives "onClick listener 'HUD'".
  const std::string listener = label.empty() ? std::string() : " '" + std::string(label) + "'";
  if (owner)
    Hooks::LogException(*owner, (std::string(event) + " listener" + listener).c_str(), what);
  else
    Log::Error(
        (label.empty() ? std::string("exception in an event callback") : "exception in event listener" + listener) +
        ": " + what);
}

}  // namespace engine::detail
