/*
 * Runs the engine from browser callbacks instead of a loop of its own. Loading the folder and
 * running the frames both outlive the calls that start them, so their state sits in globals: the
 * page calls darksums_data_folder_loaded once the folder is read, and later Frame for each
 * animation frame. Writes are copied out only after that first read.
 */
#include "engine/platform/web/Page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "engine/core/App.h"

namespace engine {
namespace {

// The data folder, mounted on IndexedDB and read in; `loaded` is called when it is.
EM_JS(void, MountDataFolder, (const char* folder), {
  const path = UTF8ToString(folder);
  // One copy out at a time: a write while one runs asks for another after it.
  let copying = false;
  let again = false;
  Module.darksumsCopyOut = function copyOut() {
    // Writes during a copy collapse into one: three of them set `again` once and cause a single
    // further copy, which picks up all three.
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function(error) {
      copying = false;
      if (error) console.error('darksums: the saves did not reach the browser storage: ' + error);
      if (again) {
        again = false;
        copyOut();
      }
    });
  };
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    // A failed read is only logged; the loaded call still follows, so the game starts with
    // whatever the folder holds.
    if (error) console.error('darksums: the browser storage could not be read: ' + error);
    Module._darksums_data_folder_loaded();
  });
});

EM_JS(void, CopyDataFolderOut, (), { Module.darksumsCopyOut(); });

EM_JS(int, PageQuerySize, (), { return lengthBytesUTF8(window.location.search); });
EM_JS(void, PageQueryInto, (char* text, int size), { stringToUTF8(window.location.search, text, size); });

EM_JS(void, PageMessage, (const char* text), {
  const message = UTF8ToString(text);
  console.error(message);
  const box = document.getElementById('message');
  if (box) {
    box.textContent = message;
    box.hidden = false;
  }
});

std::function<void()> dataFolderReady;

struct Loop {
  std::unique_ptr<Engine> engine;
  std::int64_t maxFrames = -1;
  std::int64_t frames = 0;
  std::function<void(Engine&)> finished;
  bool running = false;
};
Loop loop;

bool Done() { return loop.engine->quitRequested() || (loop.maxFrames >= 0 && loop.frames >= loop.maxFrames); }

// Done is tested before the step, so a limit of 0 runs no frame, and again after it, so the last
// frame also finishes the run. The running flag keeps a late visibility change from stepping or
// finishing twice.
void Frame() {
  if (!loop.running) return;
  if (!Done()) {
    loop.engine->Step();
    ++loop.frames;
  }
  if (!Done()) return;
  loop.running = false;
  emscripten_cancel_main_loop();
  loop.engine->Quit();
  if (loop.finished) loop.finished(*loop.engine);
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden) Frame();
  return EM_FALSE;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void darksums_data_folder_loaded() {
  App::onDataWritten.Subscribe(CopyDataFolderOut, "the page's storage");
  // The slot is emptied before the call, so `ready` runs once and may itself set a new one.
  if (dataFolderReady) std::exchange(dataFolderReady, nullptr)();
}

std::string Page::Query() {
  std::string query(static_cast<std::size_t>(PageQuerySize()), '\0');
  // The terminating NUL goes into the string's own spare byte.
  PageQueryInto(query.data(), static_cast<int>(query.size()) + 1);
  return query;
}

void Page::ShowMessage(std::string_view text) { PageMessage(std::string(text).c_str()); }

void Page::LoadDataFolder(std::function<void()> ready) {
  dataFolderReady = std::move(ready);
  MountDataFolder(App::dataFolder().c_str());
}

void Page::Run(std::unique_ptr<Engine> engine, std::int64_t maxFrames, std::function<void(Engine&)> finished) {
  loop = Loop{std::move(engine), maxFrames, 0, std::move(finished), true};
  loop.engine->Start();
  // After the window's own handler, which queues the event this frame reads.
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
  // A rate of 0 follows the browser's animation frames, and EM_FALSE lets this call return; the
  // engine survives that because `loop` owns it.
  emscripten_set_main_loop(Frame, 0, EM_FALSE);
}

}  // namespace engine
