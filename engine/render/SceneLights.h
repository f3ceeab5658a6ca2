#pragma once
// The scene's lights as the shaders take them, and which of them reach a thing: a draw gets only
// the lights whose range touches its bounds (and, for a spot, whose cone does), the brightest
// there first, so a house full of lamps costs each object only the few near it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class SceneLights {
 public:
  static constexpr int kMaxLights = 4;  // per draw: what moves takes the few nearest lights

  // The lights that reach one thing, as indices into the gathered ones.
  struct Pick {
    int count = 0;
    std::array<std::uint16_t, kMaxLights> index{};
    bool operator==(const Pick&) const = default;
  };

  // Takes the enabled lights that shine at all, as they stand now.
  void Gather();
  // The lights that reach `bounds`: when more than kMaxLights do, those strongest at its nearest
  // point. Listed in the order they were gathered.
  Pick Reaching(const Bounds& bounds) const;
  // A pick as `slots` entries of the shader's arrays: position and range; colour times intensity
  // and the cosine of the inner cone; direction and the cosine of the outer cone (-2 for a point
  // light). Slots beyond the pick hold lights that shine on nothing.
  void Fill(const Pick& pick, int slots, Vec4* positions, Vec4* colors, Vec4* directions) const;

 private:
  struct Gathered {
    Vec4 position;
    Vec4 color;
    Vec4 direction;
    float brightness;  // intensity times the colour's strongest channel
    float halfAngle;   // radians; 0 for a point light
  };
  float StrengthAt(const Gathered& light, const Bounds& bounds) const;

  std::vector<Gathered> lights_;
};

}  // namespace engine
