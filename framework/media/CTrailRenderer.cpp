#include "framework/media/CTrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

void CTrailRenderer::OnStart() {
  line = GetComponent<engine::LineRenderer>();
  points.push_back(transform().position());
}

void CTrailRenderer::OnUpdate() {
  // The line is given the points as they were before this frame's position was added: while the
  // list is still growing, the newest position shows from the next frame on.
  const std::size_t count = points.size();
  if (count > static_cast<std::size_t>(std::max(maxSize, 0))) points.erase(points.begin());
  points.push_back(transform().position());
  line->positionCount(static_cast<int>(count));
  for (std::size_t i = 0; i < count; ++i) line->SetPosition(static_cast<int>(i), points[count - 1 - i]);
}
