/*
 * Pushes the current settings into the objects that use them, once on enable and again at each
 * change. Apply reads everything afresh instead of asking what changed, so it can be repeated at
 * will.
 */
#include "app/scenes/interface/SettingsInEffect.h"

#include <memory>

#include "app/scenes/game/GrandmaRig.h"
#include "app/scenes/game/PlayerRig.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderServer.h"
#include "game/gameplay/GameSettings.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Player.h"

namespace app::scenes {
namespace {

// A group that is not among the assets is passed over.
void ApplyLevel(const char* groupName, float level) {
  if (const std::shared_ptr<engine::AudioMixerGroup> group = engine::Assets::Get<engine::AudioMixerGroup>(groupName))
    group->level = level;
}

}  // namespace

// Each target may be absent, for instance with no player in the scene; it is then skipped and the
// rest still apply.
void SettingsInEffect::Apply() {
  if (Player::instance)
    if (auto* input = Player::instance->GetComponent<InputManager>()) ApplyLook(*input);
  if (Grandma* grandma = engine::FindObjectOfType<Grandma>())
    if (auto* agent = grandma->GetComponent<engine::NavAgent>()) PaceGrandma(*agent, *grandma);
  const GameSettings::Data& settings = GameSettings::Data::instance();
  ApplyLevel("Effects", settings.soundVolume);
  ApplyLevel("Music", settings.musicVolume);
  if (engine::Engine::exists())
    if (auto* render = engine::Engine::current().GetServer<engine::RenderServer>())
      render->renderScale(GameSettings::renderScale());
}

void SettingsInEffect::OnEnable() {
  // Applying first covers changes made while this was disabled, when nothing was subscribed.
  Apply();
  changes_ = GameSettings::onChanged.Subscribe([] { Apply(); }, "settings in effect");
}

void SettingsInEffect::OnDisable() { GameSettings::onChanged.Unsubscribe(changes_); }

}  // namespace app::scenes
