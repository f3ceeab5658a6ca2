/*
 * Makes sound one sample at a time, then shapes whole buffers. Noise, oscillators and filters
 * carry state from call to call, so a voice needs its own instances, called once per sample in
 * order. The envelopes hold none: they turn the time since a sound began into a gain. Normalize
 * and SoftenEdges work on the finished buffer, since the gain depends on its loudest sample and
 * the fades on its length.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Xorshift can never leave zero, which is why the constructor turns a zero seed into 1. The
// divisor is half of 2^32 - 1, so the largest state maps to 1.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

// Returns the phase before advancing it, so the first sample is at phase 0. Dropping whole turns
// keeps precision in long sounds.
double Oscillator::Step(double frequency) {
  const double now = phase_;
  phase_ += frequency / rate_;
  phase_ -= std::floor(phase_);
  return now;
}

float Oscillator::Sine(double frequency) { return static_cast<float>(std::sin(2.0 * kPi * Step(frequency))); }

float Oscillator::Triangle(double frequency) {
  const double p = Step(frequency);
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Oscillator::Reed(double frequency) {
  const double angle = 2.0 * kPi * Step(frequency);
  return static_cast<float>(std::sin(angle) + 0.3 * std::sin(3.0 * angle) + 0.12 * std::sin(5.0 * angle));
}

namespace {

struct Coefficients {
  double cosine, alpha;
};

Coefficients Prepare(double frequency, double q, int rate) {
  const double w = 2.0 * kPi * frequency / rate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double frequency, double q, int rate) {
  const auto [c, alpha] = Prepare(frequency, q, rate);
  // Every coefficient is divided by a0 here, so Process needs no division.
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 - c) / 2.0 / a0;
  f.b1_ = (1.0 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double frequency, double q, int rate) {
  const auto [c, alpha] = Prepare(frequency, q, rate);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 + c) / 2.0 / a0;
  f.b1_ = -(1.0 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double frequency, double q, int rate) {
  const auto [c, alpha] = Prepare(frequency, q, rate);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0.0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2.0 * c / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

float Biquad::Process(float in) {
  const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values move first, or x1_ would be overwritten before reaching x2_.
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = out;
  return static_cast<float>(out);
}

SweepFilter::Out SweepFilter::Process(float in, double frequency, double q, int rate) {
  const double f = 2.0 * std::sin(kPi * frequency / rate);
  low_ += f * band_;
  // Takes the low_ just updated, and band_ then takes this high, so the order matters.
  const double high = in - low_ - band_ / q;
  band_ += f * high;
  return {static_cast<float>(low_), static_cast<float>(band_), static_cast<float>(high)};
}

float Decay(double t, double tau) { return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

float Strike(double t, double attack, double tau) {
  if (t < 0.0) return 0.0f;
  // An attack of 0 never gets here, so it cannot divide by zero.
  if (t < attack) return static_cast<float>(t / attack);
  return Decay(t - attack, tau);
}

float Swell(double t, double length) {
  if (t < 0.0 || t > length) return 0.0f;
  return static_cast<float>(std::sin(kPi * t / length));
}

std::size_t Frames(double seconds, int rate) { return static_cast<std::size_t>(std::lround(seconds * rate)); }

void Normalize(Samples& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

void SoftenEdges(Samples& samples, double seconds, int rate) {
  // At most half the buffer, so the fades never overlap: 5 samples under a long fade get gains 0,
  // 0.5, 1, 0.5, 0.
  const std::size_t fade = std::min(Frames(seconds, rate), samples.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

}  // namespace soundgen
