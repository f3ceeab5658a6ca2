#pragma once
// Whether the build starts threads of its own. The web page has none, so what runs on a worker
// on the desktop (the loader's preparation, the record store's file work) runs inline there, and
// the page needs no cross-origin isolation from the host that serves it.

namespace engine {

#if DARKSUMS_WEB
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace engine
