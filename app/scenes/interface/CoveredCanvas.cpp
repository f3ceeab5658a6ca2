#include "app/scenes/interface/CoveredCanvas.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace app::scenes {

void CoveredCanvas::OnLateUpdate() {
  const bool covered =
      std::ranges::any_of(covers, [](const auto& cover) { return cover && cover->activeInHierarchy(); });
  engine::Canvas& canvas = *GetComponent<engine::Canvas>();
  if (canvas.enabled() == covered) canvas.enabled(!covered);
}

}  // namespace app::scenes
