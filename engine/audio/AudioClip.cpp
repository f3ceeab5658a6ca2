/*
 * Turns WAV files and samples made by code into clips ready for the mixer. Load has SDL read the
 * file, brings its samples to float and hands them to Create, which checks the channel count and
 * rate and then converts to kAudioRate. RegisterFolder runs Load over a folder and files each
 * result in Assets. The helpers report a failure as text; Load or Create logs it with the name of
 * the sound and returns nullptr.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kResamplerTail = 1024;  // input frames

// Converts interleaved float samples to float at kAudioRate, with at most two channels.
bool Convert(int channels, int sampleRate, std::vector<float>& samples, int& outChannels, std::string& error) {
  outChannels = std::min(channels, 2);
  // Samples already in the mixer's layout and rate stay as they are, without a pass through SDL.
  if (channels == outChannels && sampleRate == kAudioRate) return true;
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), sampleRate, AUDIO_F32SYS,
                                               static_cast<Uint8>(outChannels), kAudioRate);
  if (!stream) {
    error = SDL_GetError();
    return false;
  }
  // Counted before the padding below, so the added silence doesn't lengthen the sound: 1000 frames
  // at 44100 Hz give 1088.4, rounded to 1088.
  const auto inFrames = static_cast<std::int64_t>(samples.size()) / channels;
  const auto outFrames =
      static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) * kAudioRate / sampleRate));
  // SDL's resampler keeps its last input frames back even when flushed; silence behind the sound
  // pushes them out, and the result is cut to the length the sound really has.
  samples.resize(samples.size() + static_cast<std::size_t>(kResamplerTail * channels), 0.0f);
  const int bytes = static_cast<int>(samples.size() * sizeof(float));
  bool ok = SDL_AudioStreamPut(stream, samples.data(), bytes) == 0 && SDL_AudioStreamFlush(stream) == 0;
  std::vector<float> converted(ok ? static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float) : 0);
  const int got =
      ok ? SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size() * sizeof(float))) : -1;
  ok = got >= 0;
  if (!ok) error = SDL_GetError();
  SDL_FreeAudioStream(stream);
  if (!ok) return false;
  converted.resize(outFrames * static_cast<std::size_t>(outChannels), 0.0f);
  samples = std::move(converted);
  return true;
}

// Any WAV sample format as float, keeping channels and rate.
bool DecodeToFloat(const SDL_AudioSpec& wav, const Uint8* data, Uint32 length, std::vector<float>& samples,
                   std::string& error) {
  // The common 16-bit file goes straight to float, as SDL's converter scales it, without its two copies.
  if (wav.format == AUDIO_S16SYS) {
    samples.resize(length / sizeof(Sint16));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      Sint16 sample;
      // Copied bytewise because a byte buffer promises no alignment for Sint16.
      std::memcpy(&sample, data + i * sizeof(Sint16), sizeof sample);
      // -32768 becomes -1 and 16384 becomes 0.5.
      samples[i] = static_cast<float>(sample) * (1.0f / 32768.0f);
    }
    return true;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels, wav.freq) < 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts in place, so the buffer needs room for len_mult times the input, the largest size
  // the data reaches on the way.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy(data, data + length, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  // len_cvt is filled in by a conversion only; data that is float already needs none and keeps its
  // length.
  const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
  std::copy_n(buffer.data(), samples.size() * sizeof(float), reinterpret_cast<Uint8*>(samples.data()));
  return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.string().c_str(), &wav, &data, &length)) {
    Log::Error(path.string() + ": not a readable WAV file (" + SDL_GetError() + ")");
    return nullptr;
  }
  std::vector<float> samples;
  std::string error;
  const bool decoded = DecodeToFloat(wav, data, length, samples, error);
  // Freed before the result is checked, so success and failure both release SDL's buffer; the
  // samples are a copy by now.
  SDL_FreeWAV(data);
  if (!decoded) {
    Log::Error(path.string() + ": " + error);
    return nullptr;
  }
  return Create(path.filename().string(), wav.channels, std::move(samples), wav.freq);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, std::vector<float> samples,
                                             int sampleRate) {
  // Has to come before the modulo below, which would divide by zero for 0 channels.
  if (channels < 1 || channels > 8 || sampleRate <= 0) {
    Log::Error("sound '" + name + "': " + std::to_string(channels) + " channels at " + std::to_string(sampleRate) +
               " Hz can't be played");
    return nullptr;
  }
  // Drops an incomplete last frame, so that the count divides evenly by the channels: 7 stereo
  // samples become 6.
  samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  auto clip = std::make_shared<AudioClip>();
  std::string error;
  if (!Convert(channels, sampleRate, samples, clip->channels, error)) {
    Log::Error("sound '" + name + "': " + error);
    return nullptr;
  }
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  return clip;
}

// A folder that can't be opened gives an empty iteration and a count of 0. The extension must
// match exactly, so "Door.WAV" is passed over. A file that fails to load is logged by Load and
// left out of the count.
int AudioClip::RegisterFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
  // Directory order is unspecified; sorting gives the same order of loading and error lines on
  // every run.
  std::sort(files.begin(), files.end());
  int count = 0;
  for (const auto& file : files)
    if (auto clip = Load(file)) {
      Assets::Register<AudioClip>(clip->name, clip);
      ++count;
    }
  return count;
}

}  // namespace engine
