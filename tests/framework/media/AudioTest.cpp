/*
 * Runs the audio service against a small Audio.json and clips of constant level, so a recorded
 * sample tells which clips were mixed and at what volume. A test writes the settings, starts the
 * service through an AudioInitiator, then plays identifiers or flips the music and sound switches
 * and looks at the sources, the events, the log and the saved record. Audio keeps its sources,
 * settings and events in static members, which is why the fixtures forget them around each test.
 * The last suite checks the game's own sound list instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "framework/media/Audio.h"
#include "framework/media/AudioInitiator.h"
#include "framework/media/AudioState.h"
#include "framework/media/MusicState.h"
#include "support/AudioFixture.h"
#include "support/AudioService.h"
#include "support/RecordStoreFixture.h"

namespace {

using Pelk::Audio;
using Pelk::AudioList;

using testsupport::ForgetAudio;

// The service on clips of known levels: Door 0.5, Collect 0.25 (and a later Collect of 0.5),
// and a lower-case "door" entry that must never match.
class AudioServiceTest : public testsupport::RecordStoreFixture {
 protected:
  // The clips are registered before anything loads the settings, because the file refers to them
  // by name. The levels differ so that sums stay readable: the wrong door would add 0.125 where
  // the right one adds 0.5.
  AudioServiceTest() {
    ForgetAudio();
    engine::Assets::Register<engine::AudioClip>("Door.wav", tap_.Constant(0.5f, 4000, "Door.wav"));
    engine::Assets::Register<engine::AudioClip>("Collect.wav", tap_.Constant(0.25f, 4000, "Collect.wav"));
    engine::Assets::Register<engine::AudioClip>("Loud.wav", tap_.Constant(0.5f, 4000, "Loud.wav"));
    engine::Assets::Register<engine::AudioClip>("Wrong.wav", tap_.Constant(0.125f, 4000, "Wrong.wav"));
    engine::Assets::Register<engine::AudioClip>("Tune.wav", tap_.Constant(0.5f, 1000, "Tune.wav"));
    WriteAudio(R"([{"key": "door", "clip": "Wrong.wav"}, {"key": "Door", "clip": "Door.wav"},
                   {"key": "Collect", "clip": "Collect.wav"}, {"key": "Collect", "clip": "Loud.wav"}])");
  }
  // The static audio state outlives the fixture object, so it is cleared here as well as in the
  // constructor.
  ~AudioServiceTest() override { ForgetAudio(); }

  void WriteAudio(
      const std::string& audioList, const std::string& soundSetting = R"({"playOnAwake": false})",
      const std::string& musicSetting = R"({"audioClip": "Tune.wav", "loop": true, "playOnAwake": false})") {
    assets_.Write("resources/Audio.json", R"({"audioList": )" + audioList + R"(, "soundSetting": )" + soundSetting +
                                              R"(, "musicSetting": )" + musicSetting + "}");
    // Dropping the instance makes the next access read the file just written; without it a test
    // would go on with the settings loaded earlier.
    Audio::_instance.reset();
  }

  // The tests read Audio::soundEffect and Audio::backgroundMusic right after this call, so they
  // rely on the component starting the service at once, without a frame in between.
  void StartService() { engine::CreateObject("Audio").AddComponent<Pelk::AudioInitiator>(); }

  // An object with a playing, looping source of its own.
  engine::AudioSource& Speaker(const char* name = "Radio") {
    auto& source = engine::CreateObject(name).AddComponent<engine::AudioSource>();
    source.clip = tap_.Constant(0.5f, 1000);
    source.loop = true;
    return source;
  }

  // As a member it is built after the base fixture, whose engine() it needs, and before the
  // constructor body, which makes the clips with it.
  testsupport::AudioTap tap_{engine()};
};

TEST_F(AudioServiceTest, PlayByIdentifierReachesTheMixer) {
  StartService();
  Audio::Play(AudioList::Door);
  EXPECT_FLOAT_EQ(tap_.Record(1).at(100), 0.5f);

  // Ends the first one-shot so that its level can't add to the next recording.
  Audio::soundEffect->Stop();
  Audio::soundEffect->volume = 0.5f;
  Audio::Play(AudioList::Door, 0.5f);  // the volume scales the source's own
  // Clip 0.5 times source 0.5 times call 0.5 gives 0.125.
  EXPECT_FLOAT_EQ(tap_.Record(1).at(100), 0.125f);
}

TEST_F(AudioServiceTest, TheFirstExactlyMatchingEntryPlaysAndOneShotsOverlap) {
  StartService();
  Audio::Play(AudioList::Collect);
  Audio::Play(AudioList::Door);  // not the lower-case "door" entry listed before it
  // The sum of 0.75 rules out the other entries: the later Collect would make it 1.0, and the
  // lower-case door 0.375.
  EXPECT_FLOAT_EQ(tap_.Record(1).at(100), 0.25f + 0.5f);
  EXPECT_EQ(Audio::soundEffect->voiceCount(), 2u);
}

TEST_F(AudioServiceTest, AnIdentifierWithoutAnEntryPlaysNothingAndSaysNothing) {
  StartService();
  // Cleared after the start, so that only lines caused by Play are counted.
  log_.Clear();
  int raised = 0;
  Audio::onSoundStateChanged.Subscribe([&](bool) { ++raised; });
  Audio::Play(AudioList::Die);
  EXPECT_FLOAT_EQ(tap_.Record(1).at(100), 0.0f);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(log_.lines().empty());
}

// Play has to cope with there being no effects source yet, since game code may call it before an
// initiator exists.
TEST_F(AudioServiceTest, PlayBeforeTheServiceStartsIsSilent) {
  EXPECT_NO_THROW(Audio::Play(AudioList::Door));
  EXPECT_FLOAT_EQ(tap_.Record(1).at(100), 0.0f);
}

TEST_F(AudioServiceTest, StartingMakesTwoKeptSourcesWithTheirSettingsOnce) {
  // The file's key preverbZoneMix fills the source's reverbZoneMix, so the two spellings belong
  // together and the key can't be changed on one side alone.
  WriteAudio(R"([])", R"({"volume": 0.75, "priority": 10, "preverbZoneMix": 0.5, "playOnAwake": false})",
             R"({"audioClip": "Tune.wav", "loop": true, "output": null, "stereoPan": -0.5})");
  StartService();
  ASSERT_NE(Audio::soundEffect, nullptr);
  ASSERT_NE(Audio::backgroundMusic, nullptr);
  EXPECT_EQ(Audio::soundEffect->sceneObject().name, "SOUND EFFECT");
  EXPECT_EQ(Audio::backgroundMusic->sceneObject().name, "BACKGROUND MUSIC");
  EXPECT_TRUE(Audio::soundEffect->sceneObject().keptAcrossScenes());
  EXPECT_TRUE(Audio::backgroundMusic->sceneObject().keptAcrossScenes());
  EXPECT_FLOAT_EQ(Audio::soundEffect->volume, 0.75f);
  EXPECT_EQ(Audio::soundEffect->priority, 10);
  EXPECT_FLOAT_EQ(Audio::soundEffect->reverbZoneMix, 0.5f);
  EXPECT_EQ(Audio::backgroundMusic->clip, engine::Assets::Get<engine::AudioClip>("Tune.wav"));
  EXPECT_TRUE(Audio::backgroundMusic->loop);
  EXPECT_FLOAT_EQ(Audio::backgroundMusic->stereoPan, -0.5f);
  EXPECT_FALSE(Audio::backgroundMusic->isPlaying());  // the service never starts the music itself

  // A second initiator finds the service running and destroys its own object, which keeps the
  // number of sources at two instead of doubling it with each scene that holds an initiator.
  engine::SceneObject& second = engine::CreateObject("Audio again");
  second.AddComponent<Pelk::AudioInitiator>();
  EXPECT_TRUE(second.destroyed());
  EXPECT_EQ(world().FindObjectsOfType<engine::AudioSource>().size(), 2u);
}

TEST_F(AudioServiceTest, StartingCopiesEverySettingToItsSource) {
  engine::Assets::Register<engine::AudioMixerGroup>("Effects", std::make_shared<engine::AudioMixerGroup>());
  WriteAudio(R"([])", R"({"volume": 0.25, "pitch": 2.0})",
             R"({"audioClip": "Tune.wav", "output": "Effects", "mute": true, "bypassEffects": true,
                 "bypassListenerEffects": true, "bypassReverbZones": true, "playOnAwake": false, "loop": true,
                 "priority": 7, "volume": 0.75, "pitch": 0.5, "stereoPan": -0.25, "spatialBlend": 0.5,
                 "preverbZoneMix": 0.125})");
  StartService();
  const engine::AudioSource& music = *Audio::backgroundMusic;
  // Each row pairs a field's name with its comparison, so one run names every field that was not
  // copied. Exact == works on the floats because values such as 0.75 and 0.125 have exact binary
  // forms. The music switch is on here, so mute can only come from the file.
  const std::pair<const char*, bool> copied[] = {
      {"audioClip", music.clip == engine::Assets::Get<engine::AudioClip>("Tune.wav")},
      {"output", music.output == engine::Assets::Get<engine::AudioMixerGroup>("Effects")},
      {"mute", music.mute},
      {"bypassEffects", music.bypassEffects},
      {"bypassListenerEffects", music.bypassListenerEffects},
      {"bypassReverbZones", music.bypassReverbZones},
      {"playOnAwake", !music.playOnAwake},
      {"loop", music.loop},
      {"priority", music.priority == 7},
      {"volume", music.volume == 0.75f},
      {"pitch", music.pitch == 0.5f},
      {"stereoPan", music.stereoPan == -0.25f},
      {"spatialBlend", music.spatialBlend == 0.5f},
      {"preverbZoneMix", music.reverbZoneMix == 0.125f},
  };
  for (const auto& [field, ok] : copied) EXPECT_TRUE(ok) << field;
  // Each source has its own settings; the effects' mute is the sound switch's.
  EXPECT_EQ(Audio::soundEffect->volume, 0.25f);
  EXPECT_EQ(Audio::soundEffect->pitch, 2.0f);
  EXPECT_FALSE(Audio::soundEffect->loop);
}

TEST_F(AudioServiceTest, ThereAreNoRecordFileSoBothSwitchesStartOn) {
  EXPECT_TRUE(Audio::Data::instance().enableMusic);
  EXPECT_TRUE(Audio::Data::instance().enableSound);
}

// A toggle flips the stored switch, sets mute to its opposite and raises the event with the new
// state, hence false and then true.
TEST_F(AudioServiceTest, TogglingMusicTwiceComesBackAndTellsEachTime) {
  StartService();
  std::vector<bool> told;
  Audio::onMusicStateChanged.Subscribe([&](bool enabled) { told.push_back(enabled); });
  Audio::settings().ToggleMusic();
  EXPECT_TRUE(Audio::backgroundMusic->mute);
  EXPECT_FALSE(Audio::Data::instance().enableMusic);
  Audio::settings().ToggleMusic();
  EXPECT_FALSE(Audio::backgroundMusic->mute);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(AudioServiceTest, TheSoundSwitchMutesTheEffectsAndEveryAudioState) {
  StartService();
  engine::AudioSource& radio = Speaker();
  // AudioState is what ties a source outside the service to the sound switch; it mutes the source
  // on its own object.
  radio.sceneObject().AddComponent<AudioState>();
  radio.Play();
  Audio::settings().ChangeSound(false);
  EXPECT_TRUE(Audio::soundEffect->mute);
  EXPECT_TRUE(radio.mute);
  Audio::Play(AudioList::Door);
  // The door clip and the looping radio would both be heard here, so zero shows that both are
  // muted.
  EXPECT_FLOAT_EQ(tap_.Record(2).at(2 * 800 + 100), 0.0f);
  Audio::settings().ToggleSound();
  EXPECT_FALSE(radio.mute);
  EXPECT_FALSE(Audio::soundEffect->mute);

  radio.GetComponent<AudioState>()->enabled(false);  // a disabled listener hears nothing more
  Audio::settings().ChangeSound(false);
  EXPECT_FALSE(radio.mute);
}

// One listener without a source logs its failure, and the notification still reaches the others.
// The bare object is made first, so if listeners run in that order, a failure that ended the whole
// round would leave the radio unmuted.
TEST_F(AudioServiceTest, AnAudioStateWithoutASourceFailsOnlyItsOwnCall) {
  StartService();
  engine::CreateObject("Bare").AddComponent<AudioState>();
  engine::AudioSource& radio = Speaker();
  radio.sceneObject().AddComponent<AudioState>();
  Audio::settings().ChangeSound(false);
  EXPECT_TRUE(radio.mute);
  EXPECT_TRUE(log_.Contains("AudioSource"));
}

TEST_F(AudioServiceTest, TheSwitchesPersistThroughTheirRecord) {
  StartService();
  Audio::settings().ChangeMusic(false);
  Audio::settings().ChangeSound(false);
  engine().Quit();  // the record store writes its records
  // Drops the copy in memory, so the checks below read what was saved. Without this they would
  // only see the object that was just changed.
  Audio::Data::_instance.reset();
  EXPECT_FALSE(Audio::Data::instance().enableMusic);
  EXPECT_FALSE(Audio::Data::instance().enableSound);
  // The search text has no space after the colon, so it also depends on the record being written
  // in compact form.
  EXPECT_NE(SavedJson("(Pelk.Audio+Data).ea").find(R"("enableMusic":false)"), std::string::npos)
      << SavedJson("(Pelk.Audio+Data).ea");
}

TEST_F(AudioServiceTest, AMusicStateMutesOnItsFirstFrameWhenTheSavedSwitchIsOff) {
  Audio::Data::instance().enableMusic = false;
  Audio::Data::Save();
  // Save and then reset stand in for an earlier session: the switch is off in the record, and the
  // next access has to load it from there.
  Audio::Data::_instance.reset();

  StartService();
  engine::AudioSource& ambience = Speaker("Ambience");
  auto& state = ambience.sceneObject().AddComponent<MusicState>();
  ambience.Play();
  // Adding the component changes nothing yet; it looks up its source and applies the switch during
  // the first frame.
  EXPECT_FALSE(ambience.mute);
  // The frame that mutes the source is also the one recorded, so the component has to act before
  // that frame's sound is mixed. Otherwise a short burst would be heard.
  const std::vector<float> first = tap_.Record(1);
  EXPECT_EQ(state.src.get(), &ambience);
  EXPECT_TRUE(ambience.mute);
  EXPECT_TRUE(Audio::backgroundMusic->mute);
  EXPECT_FLOAT_EQ(first.at(2 * 400), 0.0f);  // silent from the first frame on
  EXPECT_TRUE(ambience.isPlaying());         // muted, not stopped

  Audio::settings().ChangeMusic(true);
  EXPECT_FALSE(ambience.mute);
}

// Unlike AudioState, which logs an error when its source is missing, MusicState puts up with it
// both on its first frame and when the switch changes.
TEST_F(AudioServiceTest, AMusicStateWithoutASourceDoesNothing) {
  StartService();
  engine::CreateObject("Quiet").AddComponent<MusicState>();
  log_.Clear();
  tap_.Record(1);
  Audio::settings().ToggleMusic();
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AudioServiceTest, KeysAndTitlesOfEntries) {
  EXPECT_EQ(Audio::GetKey("Timer Normal"), "TimerNormal");
  EXPECT_EQ(Audio::GetKey("Enemy's Attack!"), "EnemyAttack");
  EXPECT_EQ(Audio::GetKey("1 Up"), "_1Up");
  Pelk::AudioInfo entry;
  EXPECT_EQ(entry.Title(), "");
  entry.clip = engine::Assets::Get<engine::AudioClip>("Door.wav");
  // The key comes from the clip, without its extension, and not from the argument. Title is then
  // built from the key: TimerFast is split before its second capital.
  EXPECT_TRUE(entry.AutoSetName("anything"));
  EXPECT_EQ(entry.key, "Door");
  entry.key = "TimerFast";
  EXPECT_EQ(entry.Title(), "Timer Fast");
}

// A value that can't be used is logged and skipped while loading goes on. Each case therefore
// pairs one bad value with a good pitch of 0.5 and a good music clip, which must both arrive.
TEST_F(AudioServiceTest, ABadValueKeepsItsDefaultAndTheRestOfTheFileLoads) {
  struct Case {
    const char* audioList;
    const char* soundSetting;
    const char* line;
    std::function<bool(const Audio&)> keptDefault;
  };
  const Case cases[] = {
      {R"([])", R"({"volume": 1.01, "pitch": 0.5})", "soundSetting.volume: 1.01 is outside 0.0..1.0; ignored",
       [](const Audio& audio) { return audio.soundSetting.volume == 1.0f; }},
      {R"([])", R"({"priority": 300, "pitch": 0.5})", "soundSetting.priority: 300 is outside 0..256; ignored",
       [](const Audio& audio) { return audio.soundSetting.priority == 128; }},
      {R"([])", R"({"loop": "yes", "pitch": 0.5})", "soundSetting.loop: \"yes\" is not true or false; ignored",
       [](const Audio& audio) { return !audio.soundSetting.loop; }},
      {R"([])", R"({"output": "Nowhere", "pitch": 0.5})", "no mixer group named 'Nowhere'; ignored",
       [](const Audio& audio) { return audio.soundSetting.output == nullptr; }},
      {R"([{"key": "Door", "clip": "Missing.wav"}, {"key": "Collect", "clip": "Collect.wav"}])", R"({"pitch": 0.5})",
       "no sound under assets/sounds/ named 'Missing.wav'; ignored",
       [](const Audio& audio) {
         // An entry whose sound is missing stays in the list with a null clip, so the entries
         // after it keep their positions.
         return audio.audioList.size() == 2 && audio.audioList[0].clip == nullptr && audio.audioList[1].clip != nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundSetting);
    // Writing also drops the loaded settings, so instance() below loads the file anew for each
    // case. The log is cleared in between and holds that load's lines alone.
    WriteAudio(c.audioList, c.soundSetting);
    log_.Clear();
    const Audio* audio = Audio::instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(c.keptDefault(*audio));
    EXPECT_FLOAT_EQ(audio->soundSetting.pitch, 0.5f);
    EXPECT_EQ(audio->musicSetting.audioClip, engine::Assets::Get<engine::AudioClip>("Tune.wav"));
    // An assertion and not an expectation, because the messages below take the first log line, and
    // front() needs at least one.
    ASSERT_EQ(log_.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("Audio.json: ")) << log_.lines().front().text;
    EXPECT_TRUE(log_.Contains(c.line)) << log_.lines().front().text;
  }
}

TEST_F(AudioServiceTest, ASavedSoundOffSilencesTheEffectsFromTheStart) {
  Audio::Data::instance().enableSound = false;
  Audio::Data::Save();
  Audio::Data::_instance.reset();

  // The radio is there before the service starts, so the saved switch has to reach existing
  // listeners as well as the effects source.
  engine::AudioSource& radio = Speaker();
  radio.sceneObject().AddComponent<AudioState>();
  radio.Play();
  StartService();
  EXPECT_TRUE(Audio::soundEffect->mute);
  EXPECT_TRUE(radio.mute);
  Audio::Play(AudioList::Door);
  EXPECT_FLOAT_EQ(tap_.Record(1).at(100), 0.0f);
}

// The game's own Audio.json against the sounds under assets/sounds/.
class GameAudioTest : public testsupport::AudioFixture {
 protected:
  GameAudioTest() { ForgetAudio(); }
  ~GameAudioTest() override { ForgetAudio(); }
};

TEST_F(GameAudioTest, EveryIdentifierHasASound) {
  const Audio& audio = Audio::settings();
  // The loop runs from 0 to Collect, so it covers the whole enumeration only while Collect is the
  // last identifier and the values have no gaps. One added after Collect needs a new bound here.
  for (int id = 0; id <= static_cast<int>(AudioList::Collect); ++id) {
    const std::string_view key = Pelk::name(static_cast<AudioList>(id));
    const auto entry = std::find_if(audio.audioList.begin(), audio.audioList.end(),
                                    [&](const Pelk::AudioInfo& info) { return info.key == key; });
    // Stops the test at a missing entry, because the next line reads through the iterator.
    ASSERT_NE(entry, audio.audioList.end()) << key;
    EXPECT_NE(entry->clip, nullptr) << key;
  }
  ASSERT_NE(audio.musicSetting.output, nullptr);
  EXPECT_EQ(audio.musicSetting.output->name, "Music");
}

}  // namespace
