// Writes the game's sounds into a folder (assets/sounds/ in the repository):
//   darksums-soundgen OUTPUT_FOLDER
// Every sound is made here from oscillators, noise and filters; nothing is sampled.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

namespace soundgen {
namespace {

constexpr int kRate = engine::kAudioRate;  // the mixer's rate: a sound at another would be resampled at every start

// Adds voice(t), t in seconds from `start`, over `length` seconds.
void Render(Samples& out, double start, double length, const std::function<float(double)>& voice, int rate = kRate) {
  const std::size_t first = Frames(start, rate);
  const std::size_t count = Frames(length, rate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
    out[first + i] += voice(static_cast<double>(i) / rate);
}

Samples Finish(Samples out, float peak) {
  SoftenEdges(out, 0.001, kRate);
  Normalize(out, peak);
  return out;
}

// Two bright rising notes.
Samples Success() {
  Samples out(Frames(0.85, kRate));
  for (const auto& [start, frequency] : {std::pair{0.0, 659.25}, std::pair{0.11, 987.77}}) {
    Oscillator a(kRate), b(kRate), c(kRate);
    Render(out, start, 0.7, [=](double t) mutable {
      const double f = frequency;
      return Strike(t, 0.004, 0.22) *
             (a.Sine(f) + 0.35f * b.Sine(2.0 * f) * Decay(t, 0.08) + 0.15f * c.Sine(3.0 * f) * Decay(t, 0.05));
    });
  }
  return Finish(out, 0.7f);
}

// Two low, soft notes falling: a gentle "no".
Samples Failed() {
  Samples out(Frames(0.65, kRate));
  for (const auto& [start, frequency] : {std::pair{0.0, 220.0}, std::pair{0.17, 174.61}}) {
    Oscillator a(kRate), b(kRate);
    Biquad warm = Biquad::LowPass(1800.0, 0.7, kRate);
    Render(out, start, 0.45, [=](double t) mutable {
      const float tone = 0.5f * (a.Reed(frequency) + b.Reed(frequency * 1.006));
      return warm.Process(tone) * Strike(t, 0.012, 0.14);
    });
  }
  return Finish(out, 0.6f);
}

// A dry click with a short tone in it, like a clock's escapement.
Samples Tick(double frequency, double ring, double clickTone, std::uint32_t seed, float peak) {
  Samples out(Frames(0.1, kRate));
  Oscillator tone(kRate), under(kRate);
  Noise noise(seed);
  Biquad click = Biquad::BandPass(clickTone, 1.5, kRate);
  Render(out, 0.0, 0.1, [&](double t) {
    return tone.Sine(frequency) * Decay(t, ring) + 0.4f * under.Sine(frequency / 2.0) * Decay(t, ring / 2.0) +
           0.8f * click.Process(noise.Next()) * Decay(t, 0.003);
  });
  return Finish(out, peak);
}

Samples TimerNormal() { return Tick(1900.0, 0.012, 3500.0, 7, 0.45f); }
Samples TimerFast() { return Tick(2800.0, 0.02, 5000.0, 8, 0.65f); }
// The press of a menu button: lower and softer than the countdown's ticks.
Samples Click() { return Tick(1250.0, 0.006, 2400.0, 9, 0.3f); }

// A snarl rising in pitch over a rough growl.
Samples EnemyAttack() {
  Samples out(Frames(0.95, kRate));
  Noise noise(21);
  SweepFilter hiss, throat;
  Oscillator growl(kRate), edge(kRate);
  Render(out, 0.0, 0.95, [&](double t) {
    const double center = 800.0 + 1600.0 * std::min(t / 0.6, 1.0);
    const float snarl = hiss.Process(noise.Next(), center, 4.0, kRate).band;
    const double pitch = 115.0 + 25.0 * std::min(t / 0.3, 1.0) + 10.0 * std::sin(2.0 * kPi * 6.0 * t);
    const float rough = static_cast<float>(0.55 + 0.45 * std::sin(2.0 * kPi * 31.0 * t));
    const float voice = (growl.Reed(pitch) + 0.5f * edge.Triangle(pitch * 2.01)) * rough;
    const float body = throat.Process(voice, 650.0, 1.5, kRate).band;
    return Strike(t, 0.07, 0.33) * (0.8f * snarl + 0.9f * body);
  });
  return Finish(out, 0.8f);
}

// The catch: a heavy blow, then two close tones sinking away.
Samples Die() {
  Samples out(Frames(1.9, kRate));
  Oscillator thump(kRate), low(kRate), high(kRate);
  Noise noise(33);
  SweepFilter crunch, knock;
  Render(out, 0.0, 1.9, [&](double t) {
    const double fall = std::pow(2.0, -t / 1.5);
    const float blow = thump.Sine(110.0 - 50.0 * std::min(t / 0.25, 1.0)) * Decay(t, 0.22);
    const float hit = noise.Next();
    const float grit = crunch.Process(hit, 1400.0, 0.8, kRate).low * Decay(t, 0.07);
    const float wood = knock.Process(hit, 380.0, 5.0, kRate).band * Decay(t, 0.12);
    const float sink = (low.Reed(220.0 * fall) + high.Reed(233.0 * fall)) * Strike(t, 0.15, 0.6);
    return 0.8f * blow + 0.5f * grit + 0.5f * wood + 0.22f * sink;
  });
  SoftenEdges(out, 0.05, kRate);
  return Finish(out, 0.85f);
}

// An old door on dry hinges: stick-slip pulses ringing a wooden panel.
Samples Door() {
  const double length = 1.15;
  Samples pulses(Frames(length, kRate));
  Noise jitter(44);
  for (double t = 0.04; t < length - 0.1;) {
    const double rate = 55.0 + 50.0 * t + 15.0 * std::sin(2.0 * kPi * 1.7 * t);
    const std::size_t at = Frames(t, kRate);
    const float force = (0.6f + 0.4f * jitter.Next()) * Swell(t - 0.02, length - 0.15);
    // Each slip is a tiny rounded push, which rings the low modes of the panel as well as the high.
    for (std::size_t k = 0; k < 24 && at + k < pulses.size(); ++k)
      pulses[at + k] += force * static_cast<float>(std::sin(kPi * static_cast<double>(k) / 24.0));
    t += (1.0 + 0.15 * jitter.Next()) / rate;
  }
  Samples out(pulses.size());
  Biquad frame = Biquad::BandPass(310.0, 10.0, kRate);
  Biquad panel = Biquad::BandPass(620.0, 12.0, kRate);
  Biquad board = Biquad::BandPass(1350.0, 10.0, kRate);
  Biquad hinge = Biquad::BandPass(2900.0, 8.0, kRate);
  Biquad rub = Biquad::BandPass(1000.0, 1.0, kRate);
  Noise noise(45);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float p = pulses[i];
    const double t = static_cast<double>(i) / kRate;
    out[i] = 0.8f * frame.Process(p) + panel.Process(p) + 0.6f * board.Process(p) + 0.3f * hinge.Process(p) +
             0.02f * rub.Process(noise.Next()) * Swell(t, length);
  }
  return Finish(out, 0.7f);
}

// Three quick notes up: something picked up.
Samples Collect() {
  Samples out(Frames(0.55, kRate));
  const double notes[] = {1046.5, 1318.5, 1568.0};
  for (int n = 0; n < 3; ++n) {
    Oscillator a(kRate), b(kRate);
    const double f = notes[n];
    Render(out, 0.06 * n, 0.4, [=](double t) mutable {
      return Strike(t, 0.003, 0.1) * (a.Sine(f) + 0.25f * b.Sine(2.0 * f) * Decay(t, 0.04));
    });
  }
  return Finish(out, 0.65f);
}

struct Step {
  double board;     // Hz of the floorboard's ring
  double scuff;     // Hz where the sole's scuff is cut off
  double toeDelay;  // seconds from heel to toe
  float toeLevel;
  std::uint32_t seed;
  float peak;
};

// A shoe on old floorboards: heel, then toe, each a knock on the wood and a scuff.
Samples Footstep(const Step& step) {
  Samples out(Frames(0.24, kRate));
  for (const auto& [start, level] : {std::pair{0.0, 1.0f}, std::pair{step.toeDelay, step.toeLevel}}) {
    Oscillator body(kRate);
    Noise noise(step.seed + static_cast<std::uint32_t>(start * 1000.0));
    SweepFilter wood, sole;
    Biquad clean = Biquad::HighPass(70.0, 0.7, kRate);
    const Step s = step;
    Render(out, start, 0.2, [=](double t) mutable {
      const float hit = noise.Next();
      const float thud = body.Sine(140.0 * (1.0 - 0.25 * std::min(t / 0.04, 1.0))) * Decay(t, 0.025);
      const float ring = wood.Process(hit, s.board, 6.0, kRate).band * Decay(t, 0.04);
      const float scuff = sole.Process(hit, s.scuff, 0.7, kRate).low * Decay(t, 0.014);
      return level * clean.Process(0.45f * thud + 0.9f * ring + 0.8f * scuff);
    });
  }
  return Finish(out, step.peak);
}

// Grandma's walk as a seamless loop: two cycles of her quick steps, soft soles shuffled over the
// boards, and once a cycle the knock of her cane. It lasts two cycles of her walk at her walking
// speed, so it keeps time with her feet.
Samples GrandmaSteps() {
  constexpr double kCycle = 0.44;  // seconds of one walking cycle, a step of each foot
  constexpr double kFirst = 0.05;  // the seam falls in the hush before a step
  Samples out(Frames(2.0 * kCycle, kRate));
  // Adds voice(t) from `start` on, its tail wrapping round the seam.
  const auto looped = [&](double start, double length, const std::function<float(double)>& voice) {
    const std::size_t first = Frames(start, kRate);
    for (std::size_t i = 0; i < Frames(length, kRate); ++i)
      out[(first + i) % out.size()] += voice(static_cast<double>(i) / kRate);
  };
  struct Foot {
    double board;  // Hz of the floorboard's ring
    float level;
    std::uint32_t seed;
  };
  const Foot feet[4] = {{300.0, 1.0f, 51}, {340.0, 0.85f, 52}, {285.0, 0.95f, 53}, {325.0, 0.8f, 54}};
  for (int i = 0; i < 4; ++i) {
    const Foot foot = feet[i];
    Oscillator body(kRate);
    Noise noise(foot.seed);
    SweepFilter wood, sole;
    Biquad clean = Biquad::HighPass(60.0, 0.7, kRate);
    looped(kFirst + 0.5 * kCycle * i, 0.3, [=](double t) mutable {
      const float hit = noise.Next();
      const float thud = body.Sine(110.0 * (1.0 - 0.2 * std::min(t / 0.05, 1.0))) * Strike(t, 0.006, 0.03);
      const float ring = wood.Process(hit, foot.board, 5.0, kRate).band * Decay(t, 0.035);
      // The sole drags on after the foot lands: a long, dull scuff.
      const float drag =
          sole.Process(hit, 1200.0 - 600.0 * std::min(t / 0.12, 1.0), 0.7, kRate).low * Strike(t, 0.02, 0.05);
      return foot.level * clean.Process(0.5f * thud + 0.6f * ring + 0.9f * drag);
    });
  }
  for (int cycle = 0; cycle < 2; ++cycle) {
    Oscillator tip(kRate);
    Noise noise(61 + static_cast<std::uint32_t>(cycle));
    Biquad knock = Biquad::BandPass(1700.0, 3.0, kRate);
    looped(kFirst + kCycle * cycle + 0.15, 0.12, [=](double t) mutable {
      return 0.7f * tip.Sine(880.0) * Decay(t, 0.012) + 1.2f * knock.Process(noise.Next()) * Decay(t, 0.005);
    });
  }
  Normalize(out, 0.6f);
  return out;
}

// A dark room's air, as a seamless loop: a slow breathing drone on a low fifth, wind moving in the
// walls, and far away now and then a bell-like knock. Stereo, interleaved.
Samples Ambient() {
  constexpr double kLength = 12.0;  // every drone frequency is a whole number of cycles in it
  constexpr double kOverlap = 1.5;  // of wind, crossfaded over the seam
  const std::size_t frames = Frames(kLength, kRate);
  const std::size_t overlap = Frames(kOverlap, kRate);
  Samples stereo(2 * frames);

  struct Partial {
    double cycles;  // per loop
    float level;
    int breath;  // breathing cycles per loop
  };
  // 55 Hz and its fifth with their overtones, the two ears a twelfth of a hertz apart so the
  // drone slowly turns in the head; a small speaker hears the overtones.
  const Partial drone[2][6] = {
      {{660, 0.3f, 1}, {990, 0.22f, 2}, {1321, 0.3f, 3}, {1979, 0.2f, 2}, {2640, 0.12f, 1}, {3961, 0.06f, 3}},
      {{661, 0.3f, 1}, {990, 0.22f, 3}, {1320, 0.3f, 2}, {1980, 0.2f, 1}, {2641, 0.12f, 3}, {3960, 0.06f, 2}},
  };
  for (int side = 0; side < 2; ++side) {
    Samples wind(frames + overlap);
    Noise noise(100 + static_cast<std::uint32_t>(side));
    SweepFilter walls;
    Biquad muffle = Biquad::LowPass(900.0, 0.7, kRate);
    for (std::size_t i = 0; i < wind.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double center = 300.0 + 180.0 * std::sin(2.0 * kPi * t / kLength + 1.3 * side) +
                            80.0 * std::sin(2.0 * kPi * 3.0 * t / kLength + 0.7);
      const double gust = 0.5 + 0.5 * std::sin(2.0 * kPi * 2.0 * t / kLength + side);
      const float draught = walls.Process(noise.Next(), center, 3.0, kRate).band;
      wind[i] = static_cast<float>(0.6 * gust) * muffle.Process(draught);
    }
    for (std::size_t i = 0; i < overlap; ++i) {
      const double w = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(overlap);
      wind[i] = static_cast<float>(wind[i] * std::sin(w) + wind[frames + i] * std::cos(w));
    }

    for (std::size_t i = 0; i < frames; ++i) {
      const double loop = static_cast<double>(i) / static_cast<double>(frames);  // 0..1 around the loop
      double air = wind[i];
      for (const Partial& p : drone[side]) {
        const double breath = 0.6 + 0.4 * std::sin(2.0 * kPi * p.breath * loop + p.cycles);
        air += p.level * breath * std::sin(2.0 * kPi * p.cycles * loop);
      }
      stereo[2 * i + static_cast<std::size_t>(side)] = static_cast<float>(air);
    }

    // Far knocks, their tails wrapping round the seam; the right ear hears them a moment later.
    for (const double when : {3.2, 8.6}) {
      Oscillator a(kRate), b(kRate), c(kRate);
      SweepFilter distance;
      const std::size_t start = Frames(when + 0.012 * side, kRate);
      const std::size_t tail = Frames(6.0, kRate);
      for (std::size_t i = 0; i < tail; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float ring =
            a.Sine(233.0) + 0.5f * b.Sine(233.0 * 2.76) * Decay(t, 1.2) + 0.25f * c.Sine(233.0 * 5.4) * Decay(t, 0.6);
        const float far = distance.Process(ring * Strike(t, 0.01, 2.5), 1500.0, 0.7, kRate).low;
        stereo[2 * ((start + i) % frames) + static_cast<std::size_t>(side)] += 0.12f * far;
      }
    }
  }
  Normalize(stereo, 0.5f);
  return stereo;
}

bool Write(const std::filesystem::path& path, const Samples& samples, int channels, int rate) {
  engine::WavWriter writer(path, channels, rate, engine::WavWriter::Format::Pcm16);
  writer.Write(samples);
  writer.Close();
  if (!writer.ok()) std::fprintf(stderr, "darksums-soundgen: cannot write %s\n", path.string().c_str());
  return writer.ok();
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) {
  using namespace soundgen;
  if (argc != 2) {
    std::fprintf(stderr, "usage: darksums-soundgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  const std::pair<const char*, std::function<Samples()>> effects[] = {
      {"Success.wav", Success},
      {"Failed.wav", Failed},
      {"TimerNormal.wav", TimerNormal},
      {"TimerFast.wav", TimerFast},
      {"EnemyAttack.wav", EnemyAttack},
      {"Die.wav", Die},
      {"Door.wav", Door},
      {"Collect.wav", Collect},
      {"Click.wav", Click},
      {"Footstep1.wav",
       [] {
         return Footstep({420.0, 2200.0, 0.034, 0.45f, 11, 0.55f});
       }},
      {"Footstep2.wav",
       [] {
         return Footstep({360.0, 1900.0, 0.041, 0.5f, 12, 0.5f});
       }},
      {"Footstep3.wav",
       [] {
         return Footstep({480.0, 2600.0, 0.029, 0.4f, 13, 0.58f});
       }},
      {"Footstep4.wav",
       [] {
         return Footstep({395.0, 2000.0, 0.037, 0.55f, 14, 0.52f});
       }},
      {"GrandmaSteps.wav", GrandmaSteps},
  };
  bool ok = true;
  for (const auto& [name, make] : effects) ok = Write(folder / name, make(), 1, kRate) && ok;
  ok = Write(folder / "Ambient.wav", Ambient(), 2, kRate) && ok;
  return ok ? 0 : 1;
}
