/*
 * Builds a WAV file that is complete after each successful write. Samples are appended at the end,
 * then the header is rewritten in place with the new frame count and the stream is flushed. This
 * relies on the header having the same length each time for a given format. Once a write fails,
 * later ones are ignored.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace engine {
namespace {

void Put16(std::vector<char>& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8));
}

// Low half first, and Put16 puts the low byte first, so the order is little-endian on any machine.
void Put32(std::vector<char>& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xffff));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int channels, int sampleRate, Format format)
    : file_(path, std::ios::binary | std::ios::trunc), channels_(channels), sampleRate_(sampleRate), format_(format) {
  ok_ = file_.good() && channels > 0 && sampleRate > 0;
  if (ok_) WriteHeader();
}

void WavWriter::WriteHeader() {
  const bool isFloat = format_ == Format::Float32;
  const std::uint32_t sampleBytes = isFloat ? 4 : 2;
  const std::uint32_t blockAlign = sampleBytes * static_cast<std::uint32_t>(channels_);
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames_) * blockAlign;
  // Float data carries the frame count in a fact chunk, as readers of non-integer WAVs expect.
  const std::uint32_t formatBytes = isFloat ? 18 : 16;
  const std::uint32_t factBytes = isFloat ? 12 : 0;

  std::vector<char> header;
  PutTag(header, "RIFF");
  // Counts what follows this field, so the file size less 8. For 100 stereo float frames: 4 + 26 +
  // 12 + 8 + 800 = 850, in a file of 858 bytes.
  Put32(header, 4 + (8 + formatBytes) + factBytes + 8 + dataBytes);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  Put32(header, formatBytes);
  Put16(header, isFloat ? 3 : 1);
  Put16(header, static_cast<std::uint16_t>(channels_));
  Put32(header, static_cast<std::uint32_t>(sampleRate_));
  Put32(header, static_cast<std::uint32_t>(sampleRate_) * blockAlign);
  Put16(header, static_cast<std::uint16_t>(blockAlign));
  Put16(header, static_cast<std::uint16_t>(sampleBytes * 8));
  if (isFloat) {
    // The size of the format extension, here none; these two bytes make the chunk 18 long instead
    // of 16.
    Put16(header, 0);
    PutTag(header, "fact");
    Put32(header, 4);
    Put32(header, static_cast<std::uint32_t>(frames_));
  }
  PutTag(header, "data");
  Put32(header, dataBytes);

  file_.seekp(0);
  file_.write(header.data(), static_cast<std::streamsize>(header.size()));
  // Back to the end, or the next samples would overwrite those right after the header.
  file_.seekp(0, std::ios::end);
}

void WavWriter::Write(std::span<const float> samples) {
  if (!ok_) return;
  // Drops a trailing partial frame: 7 samples in stereo write 6.
  const std::size_t whole = samples.size() - samples.size() % static_cast<std::size_t>(channels_);
  if (whole == 0) return;
  if (format_ == Format::Float32) {
    static_assert(sizeof(float) == 4 && std::endian::native == std::endian::little, "WAV data is little-endian");
    file_.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(whole * sizeof(float)));
  } else {
    std::vector<char> bytes;
    bytes.reserve(whole * 2);
    for (std::size_t i = 0; i < whole; ++i) {
      const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
      // Full scale is 32767 both ways, so -1 becomes -32767 and 0.5 becomes 16384. The cast to
      // unsigned keeps the bit pattern of negative values.
      Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Counted before WriteHeader, which derives its sizes from `frames_`.
  frames_ += static_cast<std::int64_t>(whole) / channels_;
  WriteHeader();
  file_.flush();
  ok_ = file_.good();
}

void WavWriter::Close() {
  if (!file_.is_open()) return;
  file_.close();
}

}  // namespace engine
