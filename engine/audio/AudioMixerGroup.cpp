/*
 * Computes the loudness of a mixer group through its parents and builds the groups from their
 * settings. Validate demands that a parent is listed before its children, and Register relies on
 * that order to find each parent already in Assets.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <set>

namespace engine {

float AudioMixerGroup::EffectiveVolume() const {
  float total = 1.0f;
  // A group at volume 0.5 and level 0.8 under a parent at 0.5 and 1 gives 0.2.
  for (const AudioMixerGroup* group = this; group; group = group->parent.get()) {
    if (group->mute) return 0.0f;
    total *= group->volume * group->level;
  }
  return total;
}

std::vector<std::string> AudioMixerSettings::Validate() const {
  std::vector<std::string> problems;
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& group = groups[i];
    const std::string field = "groups[" + std::to_string(i) + "]";
    if (group.name.empty()) problems.push_back(field + ".name: a group needs a name");
    if (!seen.insert(group.name).second) problems.push_back(field + ".name: '" + group.name + "' is listed twice");
    // Written as a negated range test so that NaN, which fails every comparison, is reported too.
    if (!(group.volume >= 0.0f && group.volume <= 1.0f))
      problems.push_back(field + ".volume: " + std::to_string(group.volume) + " is outside 0..1");
    // The group's own name is in `seen` by now, so naming itself as parent needs its own test.
    if (!group.parent.empty() && (group.parent == group.name || !seen.contains(group.parent)))
      problems.push_back(field + ".parent: '" + group.parent + "' must be a group listed before it");
  }
  return problems;
}

void AudioMixerSettings::Register() const {
  for (const Group& entry : groups) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->name = entry.name;
    group->volume = entry.volume;
    if (!entry.parent.empty()) group->parent = Assets::Get<AudioMixerGroup>(entry.parent);
    Assets::Register<AudioMixerGroup>(entry.name, group);
  }
}

}  // namespace engine
