/*
 * Flips or clears the shared run flag and swaps the button's sprite to match.
 */
#include "game/gameplay/RunBtn.h"

#include "engine/ui/Image.h"

void RunBtn::OnStart() {
  runBtn = GetComponent<engine::Button>();
  runBtn->onClick.Subscribe([this] { ToggleRun(); });
}

void RunBtn::ToggleRun() {
  isRun = !isRun;
  LoadState();
}

void RunBtn::ResetRun() {
  isRun = false;
  LoadState();
}

void RunBtn::LoadState() {
  // Needs the button that OnStart looks up, so ResetRun and ToggleRun must not run before it.
  const engine::Ref<engine::Image> image = runBtn->GetComponent<engine::Image>();
  image->sprite = isRun ? on : off;
}
