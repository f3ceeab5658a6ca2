// What the sanitizer build of the program needs to run clean by hand as it runs under the tests'
// launcher: the suppressions of tests/lsan.supp built in, and Mesa's driver kept loaded to the
// end, so that LeakSanitizer sees what the driver's globals still hold as reachable.

#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
  return
#include "lsan-suppressions.inc"
      ;
}

#ifdef DARKSUMS_MESA_DRIVER
namespace {

// Mesa unloads its driver with the last GL context; a handle of our own, never closed, keeps it.
[[maybe_unused]] void* const keptDriver = dlopen(DARKSUMS_MESA_DRIVER, RTLD_NOW | RTLD_NODELETE);

}  // namespace
#endif
