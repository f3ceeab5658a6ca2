#pragma once
// --frame-times FILE: a line per frame, tab-separated under a header: the frame, how long it took
// in real time, what it handed the GL (programs compiled, textures and meshes uploaded, the
// kilobytes uploaded, draws), whether a scene was built at its end, and the log lines it wrote.
// scripts/hitches reads it to find the frames a player would feel. It stands first in the frame,
// so a frame runs from one input step to the next.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Server.h"
#include "engine/render/RenderStats.h"

namespace app {

class FrameTimes final : public engine::Server {
 public:
  explicit FrameTimes(const std::filesystem::path& file);

  // False when the file could not be opened for writing.
  bool writing() const { return static_cast<bool>(out_); }
  engine::Stage stage() const override { return engine::Stage::Drivers; }

  void ReadInput() override;
  void SceneBuilt(const std::shared_ptr<const engine::LevelData>& level) override;
  void Shutdown() override;

 private:
  void WriteFrame();

  std::ofstream out_;
  std::chrono::steady_clock::time_point began_;
  long long frame_ = -1;
  engine::RenderCounts counted_;  // the GL work up to the frame's start
  bool sceneBuilt_ = false;
  std::mutex mutex_;  // the log may be written from worker threads
  std::string heard_;
  engine::LogListener listener_;
};

}  // namespace app
