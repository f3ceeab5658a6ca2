#pragma once
// The building blocks of the game's sounds: oscillators, noise, filters and envelopes over plain
// float buffers. Everything is deterministic (own noise generator, no clock), so the same
// generator always writes the same files.

#include <cstdint>
#include <vector>

namespace soundgen {

using Samples = std::vector<float>;

inline constexpr double kPi = 3.14159265358979323846;

// White noise in [-1, 1] from a seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  std::uint32_t state_;
};

// A phase that follows a changing frequency without jumps.
class Oscillator {
 public:
  explicit Oscillator(int rate) : rate_(rate) {}
  float Sine(double frequency);
  float Triangle(double frequency);
  // Rich but soft: a sine with its first odd harmonics.
  float Reed(double frequency);

 private:
  double Step(double frequency);
  int rate_;
  double phase_ = 0.0;  // in turns
};

// A second-order filter (the usual audio-cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(double frequency, double q, int rate);
  static Biquad HighPass(double frequency, double q, int rate);
  static Biquad BandPass(double frequency, double q, int rate);
  float Process(float in);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A filter whose frequency may change every sample (a state-variable filter), for sweeps.
class SweepFilter {
 public:
  struct Out {
    float low, band, high;
  };
  Out Process(float in, double frequency, double q, int rate);

 private:
  double low_ = 0.0, band_ = 0.0;
};

// 1 at t = 0 falling by e every `tau` seconds; 0 before 0.
float Decay(double t, double tau);
// Rises over `attack` seconds, then decays with `tau`.
float Strike(double t, double attack, double tau);
// 0 -> 1 -> 0 over `length` seconds, a smooth hump.
float Swell(double t, double length);

// Number of frames in `seconds`.
std::size_t Frames(double seconds, int rate);
// Scales so the loudest sample is `peak`.
void Normalize(Samples& samples, float peak);
// Short fades at both ends, so no sound starts or ends with a click.
void SoftenEdges(Samples& samples, double seconds, int rate);

}  // namespace soundgen
