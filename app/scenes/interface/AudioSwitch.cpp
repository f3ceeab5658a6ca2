/*
 * A click only asks the audio settings to toggle; the picture is redrawn from the matching change
 * event, not from the click.
 */
#include "app/scenes/interface/AudioSwitch.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/media/Audio.h"

namespace app::scenes {
namespace {

engine::Event<bool>& ChangesOf(AudioSwitch::Kind kind) {
  return kind == AudioSwitch::Kind::Sound ? Pelk::Audio::onSoundStateChanged : Pelk::Audio::onMusicStateChanged;
}

}  // namespace

void AudioSwitch::OnCreate() {
  GetComponent<engine::Button>()->onClick.Subscribe([this] {
    if (kind == Kind::Sound)
      Pelk::Audio::settings().ToggleSound();
    else
      Pelk::Audio::settings().ToggleMusic();
  });
}

void AudioSwitch::OnEnable() {
  // Changes made while disabled were not heard, so the saved state is read again before listening.
  Show(saved());
  subscription_ = ChangesOf(kind).Subscribe([this](bool enabled) { Show(enabled); });
}

// `kind` must be the same as at OnEnable, or the id goes to the wrong event.
void AudioSwitch::OnDisable() { ChangesOf(kind).Unsubscribe(subscription_); }

bool AudioSwitch::saved() const {
  const Pelk::Audio::Data& record = Pelk::Audio::Data::instance();
  return kind == Kind::Sound ? record.enableSound : record.enableMusic;
}

void AudioSwitch::Show(bool enabled) { GetComponent<engine::Image>()->sprite = enabled ? on : off; }

}  // namespace app::scenes
