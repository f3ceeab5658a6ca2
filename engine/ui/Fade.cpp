/*
 * Holds the running fades in one shared list and moves each graphic's alpha evenly from its
 * starting value to its target. Alpha calls Stop before it adds an entry, so a graphic has at most
 * one. Advance steps the entries, then drops those that are finished or whose graphic is gone.
 */
#include "engine/ui/Fade.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Running {
  Ref<Graphic> graphic;
  float from;
  float to;
  float duration;
  float elapsed = 0.0f;
};

std::vector<Running>& fades() {
  static std::vector<Running> running;
  return running;
}

}  // namespace

void Fade::Alpha(Graphic& graphic, float to, float duration) {
  Stop(graphic);
  if (duration <= 0.0f) {
    graphic.alpha(to);
    return;
  }
  fades().push_back({Ref<Graphic>(graphic), graphic.alpha(), to, duration});
}

bool Fade::Running(const Graphic& graphic) {
  return std::any_of(fades().begin(), fades().end(), [&](const auto& fade) { return fade.graphic == &graphic; });
}

void Fade::Stop(const Graphic& graphic) {
  std::erase_if(fades(), [&](const auto& fade) { return fade.graphic == &graphic; });
}

void Fade::Advance(float seconds) {
  for (auto& fade : fades()) {
    Graphic* graphic = fade.graphic.get();
    if (!graphic) continue;
    fade.elapsed += seconds;
    // Capped at 1, so a step past the end (0.6 s of a 0.5 s fade) lands exactly on the target.
    graphic->alpha(std::lerp(fade.from, fade.to, std::min(fade.elapsed / fade.duration, 1.0f)));
  }
  std::erase_if(fades(), [](const auto& fade) { return !fade.graphic || fade.elapsed >= fade.duration; });
}

void Fade::Clear() { fades().clear(); }

}  // namespace engine
