#include "game/screens/AspectRaito.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "framework/core/Float.h"

void AspectRaito::OnStart() {
  const float screen = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  AspectFilter chosen;
  for (const AspectFilter& filter : filters) {
    // Only a strictly nearer shape replaces the chosen one, so the earliest of equals wins.
    if (chosen.Aspect() == 0.0f ||
        Pelk::Float::distance(chosen.Aspect(), screen) > Pelk::Float::distance(filter.Aspect(), screen))
      chosen = filter;
  }
  Camera().orthographicSize = chosen.orthoSize;
  engine::Log::Info(chosen.ToString());
}

engine::Camera& AspectRaito::Camera() {
  if (!_Camera) _Camera = GetComponent<engine::Camera>();
  return *_Camera;
}
