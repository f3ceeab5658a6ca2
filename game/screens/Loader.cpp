/*
 * Runs the bar as one coroutine launched from OnStart; its loops add a frame's progress, then
 * yield until the frame ends.
 */
#include "game/screens/Loader.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

void Loader::OnStart() { StartRoutine(Load()); }

engine::Routine Loader::Load() {
  co_await engine::WaitGameSeconds{1.0f};
  float t = 0.0f;
  const float start = 0.35f;
  do {
    t += engine::Time::delta() * startSpeed;
    fill->fillAmount = t;
    co_await engine::EndOfFrame{};
  } while (t < start);

  const std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadInBackground(1);
  if (!load) co_return;  // no game scene; the error is in the log
  load->allowActivation(false);
  // At 0.5 per second the last 0.65 takes about 1.3 seconds; t is not clamped, so the final value
  // can pass 1.
  while (t < 1.0f) {
    t += engine::Time::delta() * endSpeed;
    fill->fillAmount = t;
    co_await engine::EndOfFrame{};
  }
  load->allowActivation(true);
  engine::Log::Info("done");
}
