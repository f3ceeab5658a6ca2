#pragma once
// Words the ad clients' stand-ins share.

#include <cstdint>

namespace engine {

// How the house ads behave (--ads MODE).
enum class AdsMode : std::uint8_t {
  Test,     // a placement is ready 2 s of real time after it is asked for, and 2 s after each close
  Instant,  // ready at once; headless, a full-screen ad closes on the next frame
  None,     // never ready; the first network's client does nothing
};

// Where a banner sits on the screen.
enum class AdPosition : std::uint8_t { Top, Bottom };

}  // namespace engine
