/*
 * Raises onTurned only when the screen's taller-than-wide state flips; a square screen counts as
 * wide.
 */
#include "engine/platform/OrientationLock.h"

#include "engine/platform/Screen.h"

namespace engine {

void OrientationLock::ReadInput() {
  const bool upright = Screen::height() > Screen::width();
  if (upright == upright_) return;
  upright_ = upright;
  onTurned.Invoke(upright_);
}

}  // namespace engine
