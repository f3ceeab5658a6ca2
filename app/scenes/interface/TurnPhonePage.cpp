/*
 * Keeps the page in step with the orientation lock: OnEnable shows the present state, arms the
 * lock and subscribes to its turns, and OnDisable disarms it and unsubscribes.
 */
#include "app/scenes/interface/TurnPhonePage.h"

#include "engine/platform/OrientationLock.h"

namespace app::scenes {

void TurnPhonePage::OnEnable() {
  engine::OrientationLock* lock = engine::OrientationLock::current();
  // With no lock the page is hidden.
  Show(lock && lock->upright());
  if (!lock) return;
  lock->armed = true;
  turns_ = lock->onTurned.Subscribe([this](bool upright) { Show(upright); }, "turn phone page");
}

void TurnPhonePage::OnDisable() {
  engine::OrientationLock* lock = engine::OrientationLock::current();
  if (!lock) return;
  lock->armed = false;
  lock->onTurned.Unsubscribe(turns_);
}

void TurnPhonePage::Show(bool shown) {
  if (page) page->SetActive(shown);
}

}  // namespace app::scenes
