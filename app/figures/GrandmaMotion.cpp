#include "app/figures/GrandmaMotion.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "app/figures/GrandmaBody.h"

namespace app::figures {
namespace {

using engine::AnimationClip;
using engine::Keyframe;
using engine::TrackProperty;
using engine::Vec2;
using engine::Vec3;

// One walking cycle, a step of each foot: quick short steps, 0.73 m each at kWalkSpeed.
constexpr float kCycle = 0.44f;

// Values at fractions of a period.
using Keys = std::vector<std::pair<float, Vec3>>;

class ClipWriter {
 public:
  ClipWriter(std::string name, float length, bool loop) {
    clip_ = std::make_shared<AnimationClip>();
    clip_->name = std::move(name);
    clip_->length = length;
    clip_->loop = loop;
  }
  // Turns of `bone` (Euler degrees) at fractions of `period` seconds, repeated over the clip.
  ClipWriter& Turn(GrandmaBone bone, Keys keys, float period = 0.0f) {
    return Track(bone, TrackProperty::Rotation, std::move(keys), period);
  }
  ClipWriter& Move(GrandmaBone bone, Keys keys, float period = 0.0f) {
    return Track(bone, TrackProperty::Position, std::move(keys), period);
  }
  ClipWriter& Event(float time, std::string function) {
    clip_->events.push_back({time, std::move(function)});
    return *this;
  }
  std::shared_ptr<AnimationClip> Done() { return clip_; }

 private:
  ClipWriter& Track(GrandmaBone bone, TrackProperty property, Keys keys, float period) {
    const float span = period > 0.0f ? period : clip_->length;
    engine::AnimationTrack track{GrandmaBody::Get().paths[bone], property, {}};
    for (float start = 0.0f; start < clip_->length - 1e-4f; start += span)
      for (const auto& [f, value] : keys) {
        const float time = start + f * span;
        if (!track.keys.empty() && time <= track.keys.back().time + 1e-5f)
          continue;  // a cycle's end is the next's start
        track.keys.push_back(Keyframe{time, value});
      }
    clip_->tracks.push_back(std::move(track));
    return *this;
  }

  std::shared_ptr<AnimationClip> clip_;
};

Vec3 Pitch(float degrees) { return {degrees, 0.0f, 0.0f}; }
Keys Hold(Vec3 value) { return Keys{{0.0f, value}}; }

// The legs and hips of the walk, shared by the attack so she keeps coming on as she strikes,
// worked out backwards from where the feet go. Each foot stands on the floor for kStance of the
// cycle while she passes over it, then swings ahead, leaving and landing at the floor's speed so
// it never skates; the hips ride on the standing leg, so they rise as it comes upright. At the
// start of a cycle the left foot lands.
ClipWriter& Stride(ClipWriter& clip) {
  constexpr float kStance = 0.4f;     // of the cycle, each foot: a short flight between steps
  constexpr float kLift = 0.07f;      // how high a swinging foot clears the floor
  constexpr float kStandLeg = 0.75f;  // hip to ankle of the standing leg, a little bent
  constexpr int kSamples = 24;
  const GrandmaBody& body = GrandmaBody::Get();
  const auto& bones = body.skeleton.bones();
  const Vec3 hip = bones[kRightThigh].head, knee = bones[kRightShin].head;
  const float thigh = glm::length(knee - hip), shin = glm::length(body.ankle - knee);
  const float hipsAboveHip = bones[kHips].head.y - hip.y;
  const float stride = kWalkSpeed * kStance * kCycle;  // how far she passes over a standing foot
  const float swingTime = (1.0f - kStance) * kCycle;

  // A foot's place from under the hip (forward, up) and its height at `phase` of its own cycle.
  const auto foot = [&](float phase) {
    if (phase < kStance) return Vec2(stride * (0.5f - phase / kStance), 0.0f);
    // A Hermite curve from behind to ahead whose ends move back at her speed: still on the floor.
    const float s = (phase - kStance) / (1.0f - kStance), s2 = s * s, s3 = s2 * s;
    const float back = -kWalkSpeed * swingTime;
    const float forward = (2 * s3 - 3 * s2 + 1) * (-stride / 2) + (s3 - 2 * s2 + s) * back +
                          (-2 * s3 + 3 * s2) * (stride / 2) + (s3 - s2) * back;
    return Vec2(forward, kLift * std::sin(std::numbers::pi_v<float> * s));
  };
  // The hip's height over the floor: set by whichever foot stands, level while neither does.
  const auto hipHeight = [&](float phase) {
    const float lowest = std::sqrt(kStandLeg * kStandLeg - stride * stride / 4);
    for (const float own : {phase, std::fmod(phase + 0.5f, 1.0f)})
      if (own < kStance) return std::sqrt(kStandLeg * kStandLeg - std::pow(foot(own).x, 2.0f));
    return lowest;
  };
  // The thigh's and the shin's pitch that put the ankle at `target` from the hip (two-bone IK).
  const auto leg = [&](Vec2 target) {
    const float d = glm::clamp(glm::length(target), std::abs(thigh - shin) + 1e-3f, thigh + shin - 1e-4f);
    const float toFoot = std::atan2(target.x, -target.y);
    const float atHip = std::acos(glm::clamp((thigh * thigh + d * d - shin * shin) / (2 * thigh * d), -1.0f, 1.0f));
    const float atKnee = std::acos(glm::clamp((thigh * thigh + shin * shin - d * d) / (2 * thigh * shin), -1.0f, 1.0f));
    return std::pair{Pitch(-glm::degrees(toFoot + atHip)), Pitch(180.0f - glm::degrees(atKnee))};
  };

  Keys hips, leftThigh, leftShin, rightThigh, rightShin;
  for (int i = 0; i <= kSamples; ++i) {
    const float phase = static_cast<float>(i) / kSamples;
    const float height = hipHeight(std::fmod(phase, 1.0f));
    hips.emplace_back(phase, Vec3(bones[kHips].head.x, body.ankle.y + height + hipsAboveHip, bones[kHips].head.z));
    for (const bool left : {true, false}) {
      const Vec2 at = foot(std::fmod(phase + (left ? 0.0f : 0.5f), 1.0f));
      const auto [upper, lower] = leg(Vec2(at.x, at.y - height));
      (left ? leftThigh : rightThigh).emplace_back(phase, upper);
      (left ? leftShin : rightShin).emplace_back(phase, lower);
    }
  }
  return clip.Move(kHips, hips, kCycle)
      .Turn(kHips, Hold(Vec3(0.0f)))
      .Turn(kLeftThigh, leftThigh, kCycle)
      .Turn(kLeftShin, leftShin, kCycle)
      .Turn(kRightThigh, rightThigh, kCycle)
      .Turn(kRightShin, rightShin, kCycle);
}

std::shared_ptr<AnimationClip> Idle() {
  const Vec3 hips = GrandmaBody::Get().skeleton.bones()[kHips].head;
  ClipWriter clip("Idle", 3.0f, true);
  return clip.Move(kHips, {{0.0f, hips}, {0.5f, hips + Vec3(0.0f, -0.006f, 0.0f)}, {1.0f, hips}})
      .Turn(kHips, Hold(Vec3(0.0f)))
      .Turn(kSpine, {{0.0f, Pitch(6)}, {0.5f, Pitch(8)}, {1.0f, Pitch(6)}})
      .Turn(kChest, {{0.0f, Pitch(3)}, {0.5f, Pitch(5.5f)}, {1.0f, Pitch(3)}})
      .Turn(kNeck, Hold(Vec3(0.0f)))
      // She looks slowly about her.
      .Turn(kHead, {{0.0f, Vec3(8, 0, 0)}, {0.4f, Vec3(4, -14, 0)}, {0.73f, Vec3(10, 8, 2)}, {1.0f, Vec3(8, 0, 0)}})
      .Turn(kLeftUpperArm, Hold(Pitch(-8)))
      .Turn(kLeftForearm, Hold(Pitch(-48)))
      .Turn(kLeftHand, Hold(Pitch(12)))
      // The cane stands upright: the hand undoes the bend of the arm.
      .Turn(kRightUpperArm, Hold(Pitch(-10)))
      .Turn(kRightForearm, Hold(Pitch(-30)))
      .Turn(kRightHand, Hold(Pitch(40)))
      .Turn(kLeftThigh, Hold(Pitch(-3)))
      .Turn(kLeftShin, Hold(Pitch(4)))
      .Turn(kRightThigh, Hold(Pitch(3)))
      .Turn(kRightShin, Hold(Pitch(3)))
      .Done();
}

std::shared_ptr<AnimationClip> Walk() {
  ClipWriter clip("Walk", kCycle, true);
  return Stride(clip)
      .Turn(kSpine, {{0.0f, Pitch(12)}, {0.25f, Pitch(10)}, {0.5f, Pitch(12)}, {0.75f, Pitch(10)}, {1.0f, Pitch(12)}})
      .Turn(kChest, {{0.0f, Vec3(4, -5, 0)}, {0.5f, Vec3(4, 5, 0)}, {1.0f, Vec3(4, -5, 0)}})
      .Turn(kNeck, Hold(Pitch(-6)))
      .Turn(kHead, {{0.0f, Vec3(-12, 3, 0)}, {0.5f, Vec3(-12, -3, 0)}, {1.0f, Vec3(-12, 3, 0)}})
      // The free arm swings against the legs; the cane hand swings less and keeps the cane down.
      .Turn(kLeftUpperArm, {{0.0f, Pitch(22)}, {0.5f, Pitch(-22)}, {1.0f, Pitch(22)}})
      .Turn(kLeftForearm, {{0.0f, Pitch(-25)}, {0.5f, Pitch(-45)}, {1.0f, Pitch(-25)}})
      .Turn(kLeftHand, Hold(Vec3(0.0f)))
      .Turn(kRightUpperArm, {{0.0f, Pitch(-18)}, {0.5f, Pitch(14)}, {1.0f, Pitch(-18)}})
      .Turn(kRightForearm, Hold(Pitch(-30)))
      .Turn(kRightHand, {{0.0f, Pitch(40)}, {0.5f, Pitch(16)}, {1.0f, Pitch(40)}})
      .Done();
}

std::shared_ptr<AnimationClip> Attack() {
  ClipWriter clip("Attack", 2.0f * kCycle, false);
  // Wound up by 0.3, the cane comes down at 0.55; by the end she is back in her walk's first pose.
  return Stride(clip)
      .Turn(kSpine, {{0.0f, Pitch(12)}, {0.3f, Pitch(0)}, {0.55f, Pitch(28)}, {0.8f, Pitch(18)}, {1.0f, Pitch(12)}})
      .Turn(kChest,
            {{0.0f, Vec3(4, -5, 0)}, {0.3f, Vec3(-6, 15, 0)}, {0.55f, Vec3(10, -10, 0)}, {1.0f, Vec3(4, -5, 0)}})
      .Turn(kNeck, Hold(Pitch(-6)))
      .Turn(kHead, {{0.0f, Vec3(-12, 3, 0)}, {0.3f, Vec3(-22, 0, 0)}, {0.55f, Vec3(-8, 0, 0)}, {1.0f, Vec3(-12, 3, 0)}})
      .Turn(kRightUpperArm, {{0.0f, Pitch(-18)},
                             {0.3f, Pitch(-165)},
                             {0.42f, Pitch(-165)},
                             {0.55f, Pitch(-40)},
                             {0.75f, Pitch(-30)},
                             {1.0f, Pitch(-18)}})
      .Turn(kRightForearm, {{0.0f, Pitch(-30)}, {0.3f, Pitch(-30)}, {0.55f, Pitch(-5)}, {1.0f, Pitch(-30)}})
      .Turn(kRightHand,
            {{0.0f, Pitch(40)}, {0.3f, Pitch(-20)}, {0.42f, Pitch(-35)}, {0.55f, Pitch(25)}, {1.0f, Pitch(40)}})
      .Turn(kLeftUpperArm,
            {{0.0f, Pitch(22)}, {0.25f, Pitch(-80)}, {0.55f, Pitch(-95)}, {0.8f, Pitch(-60)}, {1.0f, Pitch(22)}})
      .Turn(kLeftForearm,
            {{0.0f, Pitch(-25)}, {0.25f, Pitch(-20)}, {0.55f, Pitch(-5)}, {0.8f, Pitch(-20)}, {1.0f, Pitch(-25)}})
      .Turn(kLeftHand, {{0.0f, Pitch(0)}, {0.55f, Pitch(-25)}, {1.0f, Pitch(0)}})
      .Event(0.55f * 2.0f * kCycle, "AttackCallback")
      .Done();
}

}  // namespace

std::shared_ptr<engine::AnimatorController> GrandmaController() {
  using Test = engine::AnimatorCondition::Test;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "Grandma";
  controller->triggers = {"Attack"};
  controller->floats = {"Speed", "Pace"};
  controller->states = {{"Idle", Idle()}, {"Walk", Walk(), 1.0f, "Pace"}, {"Attack", Attack()}};
  controller->transitions = {
      {"", "Attack", "Attack", -1.0f, 0.12f},
      {"Idle", "Walk", "", -1.0f, 0.25f, {{"Speed", Test::Greater, 0.4f}}},
      {"Walk", "Idle", "", -1.0f, 0.3f, {{"Speed", Test::Less, 0.25f}}},
      {"Attack", "Walk", "", 1.0f, 0.15f, {{"Speed", Test::Greater, 0.25f}}},
      {"Attack", "Idle", "", 1.0f, 0.3f},
  };
  return controller;
}

}  // namespace app::figures
