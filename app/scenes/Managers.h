#pragma once

#include <cstdint>

namespace app::scenes {

// The seed of the random generator unless the command line gives one.
inline constexpr std::int32_t kSeed = 1207;

// The process-wide managers every scene carries: the first of each registers and survives scene
// loads, and the copy a later scene brings removes itself (so only the first one's seed counts).
void BuildManagers(std::int32_t seed = kSeed);

}  // namespace app::scenes
