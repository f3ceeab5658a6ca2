#pragma once
// An animation clip: keyframed moves, turns and scales of transforms (the animator's object or
// a child by path), and events that call a named operation on the animator's object at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

enum class TrackProperty : std::uint8_t { Position, Rotation, Scale };  // local; rotation as Euler degrees

struct Keyframe {
  float time = 0.0f;
  Vec3 value{0.0f};
};

struct AnimationTrack {
  std::string path;  // a child path ("Arm/Hand") from the animator's object; empty: the object itself
  TrackProperty property = TrackProperty::Position;
  std::vector<Keyframe> keys;  // by time

  // The value at `time`, linear between keys and held before the first and after the last.
  Vec3 Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  // Poses the transforms under `root` as at `time`. A weight below 1 takes them only that part
  // of the way from where they stand (turning along the shorter arc): how a cross-fade blends.
  void Sample(Transform& root, float time, float weight = 1.0f) const;
};

}  // namespace engine
