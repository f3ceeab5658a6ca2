/*
 * Turns keyframes into poses: each track is evaluated at one time, and the result is mixed by the
 * caller's weight into the transform the track names. Sample keeps no state of its own, so a blend
 * starts from whatever the transforms hold when it is called.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Vec3 AnimationTrack::Evaluate(float time) const {
  if (keys.empty()) return Vec3(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two checks above leave a time strictly between the first and last key, so the key found
  // has one before it. This needs keys sorted by time. With keys at 1 s and 3 s, time 1.5 gives f
  // = 0.25.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const auto previous = next - 1;
  const float span = next->time - previous->time;
  const float f = span > 0.0f ? (time - previous->time) / span : 1.0f;
  return glm::mix(previous->value, next->value, f);
}

void AnimationClip::Sample(Transform& root, float time, float weight) const {
  for (const AnimationTrack& track : tracks) {
    Transform* target = track.path.empty() ? &root : root.Find(track.path);
    // A path that matches no child skips that track alone; the others still pose.
    if (!target || track.keys.empty()) continue;
    const Vec3 value = track.Evaluate(time);
    switch (track.property) {
      case TrackProperty::Position: target->localPosition(glm::mix(target->localPosition(), value, weight)); break;
      case TrackProperty::Rotation:
        target->localRotation(weight >= 1.0f ? EulerToQuat(value)
                                             : glm::slerp(target->localRotation(), EulerToQuat(value), weight));
        break;
      case TrackProperty::Scale: target->localScale(glm::mix(target->localScale(), value, weight)); break;
    }
  }
}

}  // namespace engine
