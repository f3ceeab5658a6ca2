/*
 * Loads mixer groups from a JSON file in a test assets folder, registers them and checks how
 * volumes combine down the parent chain. It also checks that bad lists are refused with a message
 * naming file and field, and that clips and groups are turned to and from their names in JSON. A
 * name resolves only once its asset is registered, so registration comes first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "support/ScopedAssetsFolder.h"

namespace {

class AudioMixerGroupTest : public testing::Test {
 protected:
  testsupport::ScopedAssetsFolder assets_;
};

TEST_F(AudioMixerGroupTest, GroupsAreRegisteredUnderTheirParents) {
  assets_.Write("resources/AudioMixer.json", R"({"groups": [
      {"name": "Master", "volume": 0.5},
      {"name": "Music", "volume": 0.5, "parent": "Master"}]})");
  const auto settings = engine::Assets::Load<engine::AudioMixerSettings>("AudioMixer");
  ASSERT_NE(settings, nullptr);
  // Loading alone gives the settings; this makes each group available by name.
  settings->Register();
  const auto music = engine::Assets::Get<engine::AudioMixerGroup>("Music");
  ASSERT_NE(music, nullptr);
  // Its own 0.5 times the parent's 0.5.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.25f);
  music->level = 0.5f;
  music->parent->level = 0.4f;
  // Volumes and levels multiply along the chain: 0.5 * 0.5 for Music, 0.5 * 0.4 for Master, so
  // 0.25 * 0.2 = 0.05.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.05f) << "the player's levels scale the mix's volumes";
  music->parent->mute = true;
  // Muting the parent silences the child, whose own settings are untouched.
  EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.0f);
}

TEST_F(AudioMixerGroupTest, BadGroupListsAreRefusedNamingTheField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // In the second case B does exist, but after A: a parent must be listed before its children.
  const Case cases[] = {
      {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "groups[1].name: 'A' is listed twice"},
      {R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B"}]})", "groups[0].parent: 'B' must be a group"},
      {R"({"groups": [{"name": "A", "volume": 3}]})", "groups[0].volume"},
      {R"({"groups": [{"volume": 1}]})", "groups[0].name: a group needs a name"},
  };
  for (const Case& c : cases) {
    assets_.Write("resources/AudioMixer.json", c.json);
    engine::LogCapture log;
    EXPECT_EQ(engine::Assets::Load<engine::AudioMixerSettings>("AudioMixer"), nullptr) << c.json;
    EXPECT_TRUE(log.Contains(c.message)) << c.json;
    EXPECT_TRUE(log.Contains("AudioMixer.json")) << c.json;
  }
}

TEST_F(AudioMixerGroupTest, SettingsReferToClipsAndGroupsByName) {
  engine::Assets::Register<engine::AudioClip>("Door.wav", engine::AudioClip::Create("Door.wav", 1, {0.0f}));
  std::shared_ptr<engine::AudioClip> clip;
  from_json(engine::Json("Door.wav"), clip);
  EXPECT_EQ(clip, engine::Assets::Get<engine::AudioClip>("Door.wav"));
  from_json(engine::Json(""), clip);
  EXPECT_EQ(clip, nullptr);
  engine::Json written;
  // Writing is the reverse of reading: the clip becomes its name again.
  to_json(written, engine::Assets::Get<engine::AudioClip>("Door.wav"));
  EXPECT_EQ(written, "Door.wav");

  const engine::Json settings = {{"output", "Nowhere"}};
  std::shared_ptr<engine::AudioMixerGroup> group;
  try {
    // The value is read in place inside its object, which lets the error tell where it stood,
    // "/output".
    from_json(settings.at("output"), group);
    FAIL() << "an unknown group was accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("/output"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("no mixer group named 'Nowhere'"), std::string::npos) << e.what();
  }
}

}  // namespace
