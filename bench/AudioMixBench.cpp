/*
 * Measures how long the mixer takes to render one second of sound from 32 voices, once plain and
 * once pitched and placed. The engine, listener and sources are built before the timed loop, so
 * only Render is measured. The voices loop, so their two-second clips do not run out however many
 * iterations follow.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace {

std::shared_ptr<engine::AudioClip> Tone(int channels, float frequency) {
  std::vector<float> samples(static_cast<std::size_t>(2 * engine::kAudioRate * channels));
  // Channels are interleaved, so i / channels is the frame: in stereo, samples 6 and 7 are both
  // frame 3 and get the same value.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.05f * std::sin(6.2831853f * frequency * static_cast<float>(i / channels) / engine::kAudioRate);
  return engine::AudioClip::Create("tone", channels, std::move(samples));
}

// One second of audio from 32 looping voices: a third stereo, the rest mono. With state.range(0)
// set, every voice is also pitched and placed in the world, the mixer's slowest path.
void BM_Mix32VoicesForOneSecond(benchmark::State& state) {
  const bool pitchedAndPlaced = state.range(0) != 0;
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  engine::Engine game(std::move(options));
  auto& audio = game.AddServer<engine::AudioServer>(engine::AudioServerOptions{.headless = true, .recordTo = {}});
  engine::CreateObject("Ears").AddComponent<engine::AudioListener>();
  for (int i = 0; i < 32; ++i) {
    engine::SceneObject& object = engine::CreateObject("Voice");
    object.transform().position({static_cast<float>(i % 7) - 3.0f, 0.0f, static_cast<float>(i)});
    auto& source = object.AddComponent<engine::AudioSource>();
    // Voices 0, 3, 6 up to 30 are stereo, 11 of the 32, and the tones climb from 110 to 730 Hz.
    source.clip = Tone(i % 3 == 0 ? 2 : 1, 110.0f + 20.0f * static_cast<float>(i));
    source.loop = true;
    if (pitchedAndPlaced) {
      source.pitch = 0.8f + 0.013f * static_cast<float>(i);
      source.spatialBlend = 1.0f;
    }
    source.Play();
  }
  std::vector<float> second(2 * engine::kAudioRate);
  for (auto _ : state) {
    audio.Render(second);
    benchmark::DoNotOptimize(second.data());
  }
  // Counts one item per voice and frame, so the reported rate covers all 32 voices together.
  state.SetItemsProcessed(state.iterations() * 32 * engine::kAudioRate);
}
BENCHMARK(BM_Mix32VoicesForOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
