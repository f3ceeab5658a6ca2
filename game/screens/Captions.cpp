/*
 * Turns heard sounds into two caption lines, one for footsteps and one for everything else. Hear
 * runs on each event while the component is enabled, sets the line's deadline on the real clock
 * and has Show fill it in. OnUpdate only hides lines, so one hidden early comes back with the next
 * sound, not by itself.
 */
#include "game/screens/Captions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/gameplay/GameSettings.h"

namespace {

using Kind = HeardSound::Kind;

// In front of the camera and on the screen.
bool InView(const engine::Camera& camera, engine::Vec3 at) {
  // The depth test is needed because a point behind the camera can still project inside the
  // screen's bounds. Walls are not considered.
  const engine::Vec3 point = camera.WorldToScreenPoint(at);
  return point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(engine::Screen::width()) &&
         point.y <= static_cast<float>(engine::Screen::height());
}

void Hide(Captions::Line& line) {
  if (line.root) line.root->SetActive(false);
}

}  // namespace

std::string Captions::Wording(const HeardSound& sound) {
  switch (sound.kind) {
    case Kind::Footsteps: return "Footsteps";
    case Kind::DoorOpens: return "Door opens";
    case Kind::DoorCloses: return "Door shuts";
    case Kind::Tick: return "Clock: " + std::to_string(sound.seconds);
    case Kind::BookTaken: return "Book taken";
    case Kind::ItemTaken: return "Item taken";
  }
  return {};
}

int Captions::Eighth(engine::Vec3 at) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return 0;
  const engine::Transform& eye = camera->transform();
  const engine::Vec3 to = at - eye.position();
  const float ahead = glm::dot(to, eye.forward()), right = glm::dot(to, eye.right());
  // The angle from straight ahead in eighths of a turn, positive to the right: a sound directly
  // right gives 2, directly left -2.
  const float turn = std::atan2(right, ahead) / (2.0f * std::numbers::pi_v<float>) * 8.0f;
  // Rounds to the nearest eighth and wraps negatives into 0..7, so -2 becomes 6, and both 4 and -4
  // mean behind.
  return (static_cast<int>(std::lround(turn)) % 8 + 8) % 8;
}

void Captions::OnEnable() {
  heard_ = HeardSound::onHeard.Subscribe([this](const HeardSound& sound) { Hear(sound); }, "captions");
}

void Captions::OnDisable() {
  // The handler captures `this`, so it must not stay subscribed once the component is gone.
  HeardSound::onHeard.Unsubscribe(heard_);
  Hide(steps);
  Hide(news);
}

void Captions::OnUpdate() {
  const double now = engine::Time::realtime();
  const bool on = GameSettings::Data::instance().captions && !(menus && menus->IsGameWaiting());
  if (!on || now >= stepsUntil_) Hide(steps);
  if (!on || now >= newsUntil_) Hide(news);
}

void Captions::Hear(const HeardSound& sound) {
  if (!GameSettings::Data::instance().captions) return;
  const double now = engine::Time::realtime();
  if (sound.kind == Kind::Footsteps) {
    // Each step heard pushes the deadline on, so the line stays up as long as steps arrive within
    // stepsSeconds of each other.
    stepsUntil_ = now + stepsSeconds;
    // Loudness 0 gives the opacity `faintest`, 1 gives full: with 0.35, a loudness of 0.5 shows at
    // 0.675.
    Show(steps, sound, faintest + (1.0f - faintest) * std::clamp(sound.loudness, 0.0f, 1.0f));
    return;
  }
  // A door the player sees needs no words.
  const bool door = sound.kind == Kind::DoorOpens || sound.kind == Kind::DoorCloses;
  const engine::Camera* camera = engine::Camera::main();
  // A door with no known position, or with no main camera to judge by, still gets its caption.
  if (door && sound.at && camera && InView(*camera, *sound.at)) return;
  newsUntil_ = now + newsSeconds;
  Show(news, sound, 1.0f);
}

void Captions::Show(Line& line, const HeardSound& sound, float opacity) {
  if (!line.root) return;
  line.root->SetActive(true);
  if (line.text) {
    line.text->text = Wording(sound);
    line.text->alpha(opacity);
  }
  if (line.arrow) {
    // A sound without a position shows its words alone; the arrow returns with the next one that
    // has a place.
    line.arrow->sceneObject().SetActive(sound.at.has_value());
    if (sound.at) line.arrow->sprite = arrows.at(static_cast<std::size_t>(Eighth(*sound.at)));
    line.arrow->alpha(opacity);
  }
}
