/*
 * Steps the game's difficulty on a press and redraws the name and hint from a table indexed by the
 * current setting.
 */
#include "app/scenes/interface/DifficultySwitch.h"

#include "engine/ui/Button.h"
#include "game/gameplay/GameSettings.h"

namespace app::scenes {
namespace {

struct DifficultyText {
  const char* name;
  const char* hint;
};

// By GameSettings::Difficulty.
constexpr DifficultyText kFaces[] = {{"EASY", "Difficulty: Grandma is slow on her feet."},
                           {"NORMAL", "Difficulty: a brisk walk keeps you ahead of her."},
                           {"HARD", "Difficulty: she outwalks you. Run."}};

}  // namespace

// Subscribed at creation and not in OnEnable, which would add another handler at each showing and
// skip difficulties.
void DifficultySwitch::OnCreate() {
  GetComponent<engine::Button>()->onClick.Subscribe([this] {
    GameSettings::NextDifficulty();
    Show();
  });
}

// The command line may have chosen this run's since the switch last showed.
void DifficultySwitch::OnEnable() { Show(); }

// kFaces must keep the order and length of the enum, as its value is the index; a text that is not
// set is skipped.
void DifficultySwitch::Show() {
  const DifficultyText& face = kFaces[static_cast<std::size_t>(GameSettings::difficulty())];
  if (name) name->text = face.name;
  if (hint) hint->text = face.hint;
}

}  // namespace app::scenes
