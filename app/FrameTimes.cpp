/*
 * Writes a frame's row when the next ReadInput comes, since only then is its whole length known;
 * Shutdown writes the last one. The GL figures are differences between running totals, and log
 * lines gather under a mutex until a row takes them.
 */
#include "app/FrameTimes.h"

#include "engine/render/RenderStats.h"

namespace app {

FrameTimes::FrameTimes(const std::filesystem::path& file)
    : out_(file), listener_([this](const engine::LogLine& line) {
        std::lock_guard lock(mutex_);
        heard_ += (heard_.empty() ? "" : " | ") + line.text;
      }) {
  out_ << "frame\tms\tprograms\ttextures\tmeshes\tuploadKB\tdraws\tscene\tlog\n";
}

void FrameTimes::ReadInput() {
  if (frame_ >= 0) WriteFrame();
  ++frame_;
  began_ = std::chrono::steady_clock::now();
}

void FrameTimes::SceneBuilt(const std::shared_ptr<const engine::LevelData>&) { sceneBuilt_ = true; }

void FrameTimes::Shutdown() {
  if (frame_ >= 0) WriteFrame();
  // Back to no open frame, so a second Shutdown writes no second row.
  frame_ = -1;
  out_.flush();
}

void FrameTimes::WriteFrame() {
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_).count();
  const engine::RenderCounts counts = engine::RenderStats::totals - counted_;
  counted_ = engine::RenderStats::totals;
  std::string heard;
  {
    // A line logged after the swap falls into the next row.
    std::lock_guard lock(mutex_);
    heard.swap(heard_);
  }
  // A tab or line end inside the log text would break the table's columns.
  for (char& c : heard)
    if (c == '\t' || c == '\n') c = ' ';
  out_ << frame_ << '\t' << ms << '\t' << counts.programs << '\t' << counts.textures << '\t' << counts.meshes << '\t'
       << counts.uploadBytes / 1024 << '\t' << counts.draws << '\t' << (sceneBuilt_ ? 1 : 0) << '\t' << heard << '\n';
  sceneBuilt_ = false;
}

}  // namespace app
