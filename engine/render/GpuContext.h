#pragma once
// Which GL context GPU copies belong to. Each render server makes a new context; textures and
// meshes outlive servers (they are shared assets), so they remember the context they were
// uploaded to and upload again into a newer one instead of using a stale name.

#include <cstdint>

namespace engine {

class GpuContext {
 public:
  // 0 while no context is live.
  static std::uint32_t current() { return current_; }
  static std::uint32_t Begin() { return current_ = ++last_; }
  static void End() { current_ = 0; }

 private:
  static inline std::uint32_t current_ = 0;
  static inline std::uint32_t last_ = 0;
};

}  // namespace engine
