#pragma once
// A channel of the mixer that sources send their sound through ("Music", "Effects"): a volume and a
// mute switch, under an optional parent group. Groups are named assets, listed in
// assets/resources/AudioMixer.json and registered when the audio server starts.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetNameJson.h"
#include "engine/core/Assets.h"

namespace engine {

class AudioMixerGroup {
 public:
  std::string name;
  float volume = 1.0f;
  // The player's own level for the group, over the mix's volume (a settings screen's slider).
  float level = 1.0f;
  bool mute = false;
  std::shared_ptr<AudioMixerGroup> parent;

  // This group's volume and level times its parents'; 0 when any of them is muted.
  float EffectiveVolume() const;
};

// The AudioMixer settings asset: the groups in order, a parent before its children.
class AudioMixerSettings : public SettingsAsset {
 public:
  struct Group {
    std::string name;
    float volume = 1.0f;
    std::string parent;  // empty: a top group
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Group, name, volume, parent)
  };
  std::vector<Group> groups;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AudioMixerSettings, groups)

  std::vector<std::string> Validate() const override;
  // Makes the groups and registers each under its name.
  void Register() const;
};

// Settings files name a group by its registered name; an empty name or null is none.
template <class BasicJson>
void to_json(BasicJson& json, const std::shared_ptr<AudioMixerGroup>& group) {
  WriteAssetName(json, group);
}
template <class BasicJson>
void from_json(const BasicJson& json, std::shared_ptr<AudioMixerGroup>& group) {
  ReadAssetName(json, group, "mixer group");
}

}  // namespace engine
