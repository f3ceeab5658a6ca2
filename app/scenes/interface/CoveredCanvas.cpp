/*
 * Each late update compares the canvas with its covers and, at a change, switches the canvas and
 * its joysticks together.
 */
#include "app/scenes/interface/CoveredCanvas.h"

#include <algorithm>

#include "engine/core/StdCompat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"

namespace app::scenes {

void CoveredCanvas::OnLateUpdate() {
  const bool covered =
      engine::stdx::any_of(covers, [](const auto& cover) { return cover && cover->activeInHierarchy(); });
  engine::Canvas& canvas = *GetComponent<engine::Canvas>();
  // Enabled and covered being opposites means nothing has changed, so the joysticks are written at
  // a change and not every frame.
  if (canvas.enabled() != covered) return;
  canvas.enabled(!covered);
  for (engine::Joystick* joystick : sceneObject().GetComponentsInChildren<engine::Joystick>(true))
    joystick->enabled(!covered);
}

}  // namespace app::scenes
