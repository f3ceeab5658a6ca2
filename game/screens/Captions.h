#pragma once
// The captions: the sounds a player must act on, shown at the bottom edge of the screen for one
// who cannot hear them. Grandma's steps show while they are heard, with an arrow that points to
// her from where the view looks, fainter the farther she is; a door that opens or shuts out of
// view shows with its arrow; the countdown's last ticks and a book or an item taken show a while.
// The settings' captions switch turns them off, and a game waiting under the menus shows none.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/HeardSound.h"
#include "game/screens/UIManager.h"

class Captions : public engine::Component {
 public:
  struct Line {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Image> arrow;
    engine::Ref<engine::Text> text;
  };
  Line steps;  // Grandma's steps, while they are heard
  Line news;   // the latest of the other sounds
  // Pointing ahead, then each eighth of a turn further to the right.
  std::array<std::shared_ptr<engine::Sprite>, 8> arrows;
  float newsSeconds = 2.0f;    // real seconds a caption of the other sounds stays
  float stepsSeconds = 0.25f;  // real seconds the steps stay once they are no longer heard
  float faintest = 0.35f;      // the steps' opacity at the far end of their range
  engine::Ref<UIManager> menus;  // none show over a game that waits under the menus

  // The caption of a sound, as its line reads.
  static std::string Wording(const HeardSound& sound);
  // Which of `arrows` points from the main camera's view to `at`: 0 ahead, 2 right, 4 behind.
  static int Eighth(engine::Vec3 at);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Hear(const HeardSound& sound);
  void Show(Line& line, const HeardSound& sound, float opacity);

  engine::SubscriptionId heard_ = 0;
  double stepsUntil_ = 0.0, newsUntil_ = 0.0;  // real time
};
