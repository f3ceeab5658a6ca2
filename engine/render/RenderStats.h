#pragma once
// What the GL has been handed since the process began: programs compiled, textures and meshes
// uploaded, bytes uploaded, draws. A reader that takes the counts at the start of each frame sees
// what each frame cost in GL work (a first draw's compile or upload shows in the frame that paid).

#include <cstddef>
#include <cstdint>

namespace engine {

struct RenderCounts {
  std::int64_t programs = 0;
  std::int64_t textures = 0;
  std::int64_t meshes = 0;
  std::int64_t uploadBytes = 0;
  std::int64_t draws = 0;

  RenderCounts operator-(const RenderCounts& before) const {
    return {programs - before.programs, textures - before.textures, meshes - before.meshes,
            uploadBytes - before.uploadBytes, draws - before.draws};
  }
};

class RenderStats {
 public:
  // Counted on the render thread only.
  static inline RenderCounts totals;
};

}  // namespace engine
