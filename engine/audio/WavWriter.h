#pragma once
// Writes interleaved float samples to a WAV file, as 32-bit float (what the mixer made, exactly)
// or 16-bit integer (compact, for sounds kept in the repository). The header's sizes are brought
// up to date after every write, so a game that is killed still leaves a playable file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

class WavWriter {
 public:
  enum class Format { Float32, Pcm16 };

  WavWriter(const std::filesystem::path& path, int channels, int sampleRate, Format format = Format::Float32);
  ~WavWriter() { Close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False when the file could not be made or a write failed.
  bool ok() const { return ok_; }
  std::int64_t frames() const { return frames_; }

  // Appends whole frames; 16-bit samples are clamped to [-1, 1] and rounded.
  void Write(std::span<const float> samples);
  void Close();

 private:
  void WriteHeader();

  std::ofstream file_;
  int channels_;
  int sampleRate_;
  Format format_;
  std::int64_t frames_ = 0;
  bool ok_ = false;
};

}  // namespace engine
