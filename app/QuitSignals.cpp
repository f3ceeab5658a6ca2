/*
 * Carries a quit signal from the handler to the game loop through one atomic flag, which the
 * handler raises and ReadInput polls. The flag is never lowered, so each later ReadInput asks to
 * quit again.
 */
#include "app/QuitSignals.h"

#include <signal.h>

#include <atomic>

#include "engine/core/Engine.h"

namespace app {
namespace {

std::atomic<bool> quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free flag");

extern "C" void OnQuitSignal(int) { quitSignalled.store(true); }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void QuitOnSignal::ReadInput() {
  if (quitSignalled.load()) engine::Engine::current().RequestQuit();
}

}  // namespace app
