#pragma once
// What scripted input and the autoplay bot read off the screen before they touch it: where a
// showing button is, the calculator's question, and the keypad's buttons that type an answer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app::script {

// The active, interactable button named `name` that a finger on its centre would press now: the
// event system's hit test there finds that button, not something over it. Null when none shows.
engine::Button* ShowingButton(std::string_view name);
// The same among `buttons`, for a reader that looks for many in one frame.
engine::Button* ShowingButton(std::string_view name, std::span<engine::Button* const> buttons);

// Where a finger would press the showing button `name`: its centre.
std::optional<engine::Vec2> ShownButton(std::string_view name);
std::optional<engine::Vec2> ShownButton(std::string_view name, std::span<engine::Button* const> buttons);

// The question while the calculator screen shows, else nullptr.
const engine::Text* ShownQuestion();

// The keypad's buttons that type `answer`, then the submit.
std::vector<std::string> KeypadPresses(std::int64_t answer);

}  // namespace app::script
