/*
 * Logs an address and, when an engine is running with a window, asks SDL to open it.
 */
#include "engine/platform/Url.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Url::Open(std::string_view address) {
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string text(address);
  Log::Info("url: " + text);
  if (!Engine::exists() || Engine::current().options().headless) return;
  if (SDL_OpenURL(text.c_str()) != 0) Log::Warning("cannot open " + text + ": " + SDL_GetError());
}

}  // namespace engine
