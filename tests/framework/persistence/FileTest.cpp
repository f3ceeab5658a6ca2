// The record store: record files, their exact bytes, damaged files, and saving on pause and quit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Objects.h"
#include "framework/persistence/File.h"
#include "framework/persistence/FileDelegate.h"
#include "framework/persistence/SerializedString.h"
#include "support/RecordStoreFixture.h"

namespace {

using Data = testsupport::SampleRecord;
using engine::LogLevel;

// The file of the record opened under the empty name. A name goes between the closing parenthesis
// and the extension, so opening "slot2" gives (Calculator+Data)slot2.ea.
constexpr const char* kFile = "(Calculator+Data).ea";
// Saved JSON is compared as text, so the field order and the absence of spaces count as much as
// the values.
constexpr const char* kDefaults = R"({"level":0,"book":1,"lastSafeZone":0})";

// A record is read from disk when it is first opened and then lives in memory, so a test plants
// its file before the first Data::instance(). To make the store read again within one test, call
// ForgetRecords() first. Changes reach the disk only through Data::Save(), a pause or a quit.
class RecordStore : public testsupport::RecordStoreFixture {
 protected:
  // Raw file content, unlike SavedJson(), which gives the decoded JSON. Plant() likewise writes
  // its bytes untouched, so JSON meant to be a valid record has to go through RecordFileOf()
  // first.
  std::string Bytes() const { return testsupport::ReadFileBytes(RecordPath(kFile)); }
  void Plant(std::string_view bytes) const { testsupport::WriteFileBytes(RecordPath(kFile), bytes); }
  // Where this process writes a save of the level record before renaming it into place.
  std::filesystem::path TemporaryPath() const {
    // For process 123 this is .(Calculator+Data).ea.123.tmp. It must follow the store's own
    // naming, because tests block this path or plant a leftover there.
    return RecordPath(std::string(".") + kFile + "." + std::to_string(::getpid()) + ".tmp");
  }
};

TEST_F(RecordStore, TheFirstAccessWritesTheDefaultsToTheRecordsFile) {
  Data& data = Data::instance();
  EXPECT_EQ(data.level, 0);
  EXPECT_EQ(data.book, 1);
  EXPECT_EQ(data.path(), RecordPath(kFile).string());
  EXPECT_EQ(SavedJson(kFile), kDefaults);
  // The same address proves that the second access returns the open record instead of reading the
  // file again.
  EXPECT_EQ(&Data::instance(), &data);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
  // Matched letter for letter, "Openned" included, so the text here and in the store have to
  // change together.
  EXPECT_EQ(log_.Count(std::string("File Openned.\n") + data.path()), 1u);
}

TEST_F(RecordStore, TheFirstOpenMakesTheHiddenRelayOnceAndSaysSo) {
  Data::instance();
  // A second open under another name goes through the same relay, so the creation line must still
  // be counted once.
  Pelk::File::Open<Data>("second");
  EXPECT_NE(engine::FindByName("----------FileDelegate----------"), nullptr);
  EXPECT_EQ(log_.Count("----------FileDelegate---------- Initialized."), 1u);
}

TEST_F(RecordStore, ReadsAndWritesTheBytesOfTheIndependentTool) {
  const std::string fixture = testsupport::ReadFileBytes(FixtureFolder() / kFile);
  Plant(fixture);
  Data& data = Data::instance();
  EXPECT_EQ(data.level, 3);
  EXPECT_EQ(data.book, 5);
  EXPECT_EQ(data.lastSafeZone, 2);

  // With the planted file gone, the bytes compared below can only come from the save. They match
  // the fixture only while equal values give equal bytes, so nothing random or time-dependent may
  // enter the format.
  std::filesystem::remove(RecordPath(kFile));
  Data::Save();
  EXPECT_EQ(Bytes(), fixture);
}

TEST_F(RecordStore, ADamagedFileGivesTheDefaultsOneErrorLineAndANewFile) {
  std::string random(200, '\0');
  // A fixed pattern that wraps at 256 and begins 11, 84, 157, 230, 47, so each run plants the same
  // bytes.
  for (std::size_t i = 0; i < random.size(); ++i) random[i] = char(i * 73 + 11);
  const std::string good = RecordFileOf(R"({"level":4,"book":6,"lastSafeZone":1})");
  // The cases go inwards layer by layer: the outer wrapper, Base64, the cipher blocks, the JSON
  // text, its type and then its fields. "AAAA" is valid Base64 but decodes to three bytes, too few
  // for a block. 4294967296 is 2^32, which would become 0 if cut to 32 bits and so pass for the
  // default level; the error line is what tells the two apart.
  const std::pair<const char*, std::string> cases[] = {
      {"plain JSON", R"({"level":4,"book":6,"lastSafeZone":1})"},
      {"random bytes", random},
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 10)},
      {"not Base64", Pelk::SerializedString::Write("this is not base64!!")},
      {"not whole blocks", Pelk::SerializedString::Write("AAAA")},
      {"not JSON", RecordFileOf("level four")},
      {"not an object", RecordFileOf("[4,6,1]")},
      {"a field of another type", RecordFileOf(R"({"level":"four"})")},
      {"a number too large", RecordFileOf(R"({"level":4294967296})")},
      {"a huge number", RecordFileOf(R"({"level":1e20})")},
      {"a fraction for a whole number", RecordFileOf(R"({"level":1.5})")},
      {"values the record refuses", RecordFileOf(R"({"level":4,"book":0,"lastSafeZone":1})")},
      {"nested 60,000 deep", RecordFileOf(std::string(60000, '[') + std::string(60000, ']'))},
      {"nested 60,000 deep in a field",
       RecordFileOf(R"({"level":4,"more":)" + std::string(60000, '[') + std::string(60000, ']') + "}")},
  };
  const std::filesystem::path copy = RecordPath(std::string(kFile) + ".damaged");
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // Forgetting comes before planting, so that the next access opens the new bytes, and the log
    // is cleared last, so that the single error counted belongs to this case.
    testsupport::ForgetRecords();
    Plant(bytes);
    log_.Clear();
    const Data& data = Data::instance();
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(data.book, 1);
    ASSERT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains("Can't deserialize, file format not found.\nAttemping create another file. \n"));
    EXPECT_EQ(SavedJson(kFile), kDefaults);
    // The latest damaged bytes are kept beside the new file.
    EXPECT_TRUE(std::filesystem::is_regular_file(copy));
    // The copy from the case before is still there, so this also proves that newer damaged bytes
    // replace an older copy.
    EXPECT_EQ(testsupport::ReadFileBytes(copy), bytes);
    EXPECT_EQ(log_.Count("the damaged record is kept as " + copy.string()), 1u);
  }
}

TEST_F(RecordStore, AnErrorLineShowsTheBytesItQuotesEscaped) {
  // The content decrypts properly but is a bare JSON string, so the error arises at the JSON stage
  // and quotes the text.
  Plant(RecordFileOf("\"caf\xC3\xA9\xFF\""));  // a string with a byte that is not UTF-8
  Data::instance();
  ASSERT_EQ(log_.Count(LogLevel::Error), 1u);
  const std::string line = log_.lines().at(1).text;  // after the relay's line
  // C3 A9 is a valid UTF-8 pair and passes unchanged, while the lone FF turns into the four
  // characters \xFF. The next check makes sure that the raw byte is not in the line as well.
  EXPECT_NE(line.find("caf\xC3\xA9\\xFF"), std::string::npos) << line;
  EXPECT_EQ(line.find('\xFF'), std::string::npos);
}

TEST_F(RecordStore, WhenTheDamagedBytesCannotBeKeptTheFileStays) {
  Plant("damaged");
  // A folder already holding the copy's name stops the store from keeping the damaged bytes there.
  std::filesystem::create_directory(RecordPath(std::string(kFile) + ".damaged"));
  Data& data = Data::instance();
  EXPECT_EQ(data.level, 0);
  EXPECT_TRUE(log_.Contains("cannot keep the damaged record"));
  // The game goes on with the defaults in memory, but the record is barred from saving, since a
  // save would destroy the only copy of the damaged bytes. The changed level would make such a
  // save visible.
  data.level = 3;
  engine().Quit();
  EXPECT_EQ(Bytes(), "damaged");
  EXPECT_TRUE(log_.Contains("not saving the record " + RecordPath(kFile).string()));
}

TEST_F(RecordStore, AFileThatCannotBeReadIsLeftAloneAndNeverSaved) {
  testsupport::TempFolder elsewhere;
  const std::string record = RecordFileOf(R"({"level":4,"book":6,"lastSafeZone":1})");
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    bool rootReadsIt = false;  // root ignores permission bits
  };
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A store that
  // opened the path without looking at its type would hang this test instead of failing it.
  const Case cases[] = {
      {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
      {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a symlink to a FIFO",
       [&](const auto& path) {
         ASSERT_EQ(::mkfifo((elsewhere.path() / "fifo").c_str(), 0600), 0);
         std::filesystem::create_symlink(elsewhere.path() / "fifo", path);
       }},
      {"a file it may not read",
       [&](const auto& path) {
         testsupport::WriteFileBytes(path, record);
         std::filesystem::permissions(path, std::filesystem::perms::none);
       },
       true},
  };
  const std::filesystem::path path = RecordPath(kFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rootReadsIt && ::geteuid() == 0) continue;
    testsupport::ForgetRecords();
    // The case before may have left a folder, a FIFO or a link. For a link, remove_all takes away
    // the link itself and not its target.
    std::filesystem::remove_all(path);
    c.make(path);
    // symlink_status looks at the link and not through it, so the comparison after the save also
    // notices a link replaced by a regular file.
    const auto type = std::filesystem::symlink_status(path).type();
    log_.Clear();
    Data& data = Data::instance();
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(log_.Count("cannot read the record " + path.string()), 1u);
    data.level = 5;
    Data::Save();
    EXPECT_EQ(log_.Count("not saving the record " + path.string()), 1u);
    // One error is for the failed read and one for the refused save.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));
    if (c.rootReadsIt) {
      // The test itself needs read permission again to compare the content, which it can do only
      // after the store has finished with the file.
      std::filesystem::permissions(path, std::filesystem::perms::owner_read);
      EXPECT_EQ(Bytes(), record);
    }
  }
}

TEST_F(RecordStore, ARecordThatCouldNotBeReadIsNotSavedAtQuitEvenIfItCouldBeNow) {
  std::filesystem::create_directory(RecordPath(kFile));
  Data::instance().level = 5;
  // The path is free again by the time of the quit, so a save would succeed. The refusal has to
  // come from what the store remembered at the open, not from a fresh look at the path.
  std::filesystem::remove(RecordPath(kFile));
  log_.Clear();
  engine().Quit();
  EXPECT_EQ(log_.Count("not saving the record " + RecordPath(kFile).string()), 1u);
  EXPECT_FALSE(std::filesystem::exists(RecordPath(kFile)));
}

TEST_F(RecordStore, ARecordThatIsASymlinkIsSavedToWhereItPointsAndStaysALink) {
  testsupport::TempFolder elsewhere;
  const std::filesystem::path target = elsewhere.path() / "progress.ea";
  testsupport::WriteFileBytes(target, RecordFileOf(R"({"level":4,"book":6,"lastSafeZone":1})"));
  std::filesystem::create_symlink(target, RecordPath(kFile));
  Data& data = Data::instance();
  EXPECT_EQ(data.level, 4);
  data.level = 7;
  Data::Save();
  // Renaming a finished save over the link's own path would turn the link into a regular file, so
  // the save has to replace the target.
  EXPECT_TRUE(std::filesystem::is_symlink(RecordPath(kFile)));
  EXPECT_EQ(Pelk::File::ReadJson(target.string()), R"({"level":7,"book":6,"lastSafeZone":1})");
  // The target must be alone in its folder, which shows that no temporary file stayed behind there
  // either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 1);
}

TEST_F(RecordStore, ALinkToWhatIsNotARecordIsLeftAloneAndNeverSavedThrough) {
  testsupport::TempFolder elsewhere;
  const std::filesystem::path passwd = elsewhere.path() / "passwd", missing = elsewhere.path() / "profile";
  const std::string accounts = "root:x:0:0:root:/root:/bin/sh\nplayer:x:1000:1000::/home/player:/bin/sh\n";
  const std::pair<const char*, std::filesystem::path> cases[] = {
      {"a link to a file that is not a record", passwd},
      {"a link to a record the game refuses", elsewhere.path() / "refused.ea"},
      {"a link to nothing", missing},
  };
  // Files reached through a link get stricter treatment than damaged files in the folder itself:
  // no defaults are written, no copy is kept, and saving is barred for the run.
  for (const auto& [what, target] : cases) {
    SCOPED_TRACE(what);
    testsupport::ForgetRecords();
    std::filesystem::remove(RecordPath(kFile));
    // Both targets are written afresh for each case, so a case that changed one cannot affect the
    // next.
    testsupport::WriteFileBytes(passwd, accounts);
    testsupport::WriteFileBytes(elsewhere.path() / "refused.ea", RecordFileOf(R"({"level":-4})"));
    // A missing target counts as empty text before and after, so a save that created it with
    // content would fail the comparison.
    const std::string before = std::filesystem::exists(target) ? testsupport::ReadFileBytes(target) : "";
    std::filesystem::create_symlink(target, RecordPath(kFile));
    log_.Clear();
    Data& data = Data::instance();
    EXPECT_EQ(data.level, 0);
    EXPECT_EQ(log_.Count("cannot read the record " + RecordPath(kFile).string()), 1u);
    data.level = 5;
    Data::Save();
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u) << "the read, and the save that is not made";
    EXPECT_EQ(std::filesystem::exists(target) ? testsupport::ReadFileBytes(target) : "", before);
    EXPECT_TRUE(std::filesystem::is_symlink(RecordPath(kFile)));
    EXPECT_FALSE(std::filesystem::exists(RecordPath(std::string(kFile) + ".damaged")));
  }
}

TEST_F(RecordStore, AFileWrittenWithOtherKeyMaterialIsReplacedByTheDefaults) {
  Plant(RecordFileOf(R"({"level":4,"book":6,"lastSafeZone":1})"));
  engine::Json device = testsupport::GameDeviceJson();
  // The order matters: the file is made under the first settings, then the settings change, and
  // only then are the records forgotten, so the next open meets a file it cannot decode.
  device["passwordHash"] = "someone else's key!!";
  assets_.Write("resources/Device.json", device.dump());
  testsupport::ForgetRecords();
  EXPECT_EQ(Data::instance().level, 0);
  EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
}

TEST_F(RecordStore, FieldsTheFileLacksKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  Plant(RecordFileOf(R"({"level":7,"coins":12})"));
  const Data& data = Data::instance();
  // Level comes from the file and book stays at its default of 1. A missing or unknown field is no
  // error, unlike a field of the wrong type, which rejects the file.
  EXPECT_EQ(data.level, 7);
  EXPECT_EQ(data.book, 1);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

TEST_F(RecordStore, QuitSavesWhateverTheSaveEvent) {
  UseDevice({}, "OnQuit");
  Data::instance().level = 5;
  engine().Quit();
  EXPECT_EQ(SavedJson(kFile), R"({"level":5,"book":1,"lastSafeZone":0})");
}

TEST_F(RecordStore, GoingToTheBackgroundSavesNothingWithOnQuit) {
  UseDevice({}, "OnQuit");
  Data::instance().level = 5;
  engine().Pause(true);
  // The file still holds the defaults that the first access wrote, not level 5.
  EXPECT_EQ(SavedJson(kFile), kDefaults);
}

TEST_F(RecordStore, WithOnPauseGoingToTheBackgroundSavesAndComingBackDoesNot) {
  UseDevice({}, "OnPause");
  Data::instance().level = 5;
  engine().Pause(true);
  EXPECT_EQ(SavedJson(kFile), R"({"level":5,"book":1,"lastSafeZone":0})");
  // Changing the level while in the background makes a save on return visible: the file would then
  // hold 6 instead of 5.
  Data::instance().level = 6;
  engine().Pause(false);
  EXPECT_EQ(SavedJson(kFile), R"({"level":5,"book":1,"lastSafeZone":0})");
}

TEST_F(RecordStore, EachSwitchToTheBackgroundSavesEachRecordOnce) {
  // The "Info" flag lets the save lines into the log; with no flags there would be nothing to
  // count.
  UseDevice({"Info"}, "OnPause");
  Data::instance();
  Pelk::PlayerPrefs::instance();
  for (int i = 0; i < 2; ++i) {
    engine().Pause(true);
    engine().Pause(false);
  }
  EXPECT_EQ(log_.Count("File saved, event OnPause(bool)\n" + RecordPath(kFile).string()), 2u);
  EXPECT_EQ(log_.Count("File saved, event OnPause(bool)\n" + RecordPath("(Pelk.PlayerPrefs).ea").string()), 2u);
  engine().Quit();
  // One line for each of the two records, where the pause counts above are two switches of a
  // single record.
  EXPECT_EQ(log_.Count("File saved, event OnQuit\n"), 2u);
}

TEST_F(RecordStore, TheSameFileOpenedTwiceGivesTwoRecordsAndOnlyTheFirstIsSaved) {
  auto first = Pelk::File::Open<Data>("");
  auto second = Pelk::File::Open<Data>("");
  ASSERT_NE(first, second);
  first->level = 1;
  second->level = 2;
  // The store registers a path once. The second record is usable in memory but is not hooked to
  // the quit, so its level 2 never reaches the file.
  EXPECT_EQ(Pelk::FileDelegate::instance().openedFiles.size(), 1u);
  EXPECT_EQ(Pelk::FileDelegate::instance().onQuit.size(), 1u);
  engine().Quit();
  EXPECT_EQ(SavedJson(kFile), R"({"level":1,"book":1,"lastSafeZone":0})");
}

TEST_F(RecordStore, AnotherFileNameIsAnotherFile) {
  auto slot = Pelk::File::Open<Data>("slot2");
  slot->level = 9;
  Data::instance();
  engine().Quit();
  EXPECT_EQ(SavedJson("(Calculator+Data)slot2.ea"), R"({"level":9,"book":1,"lastSafeZone":0})");
  EXPECT_EQ(SavedJson(kFile), kDefaults);
  const auto& opened = Pelk::FileDelegate::instance().openedFiles;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].jsonData, kDefaults);
}

TEST_F(RecordStore, AChangeWithoutPauseOrQuitStaysInMemory) {
  Data::instance().level = 8;
  EXPECT_EQ(SavedJson(kFile), kDefaults);
}

TEST_F(RecordStore, WithNoLogFlagsTheStoreWritesNoLines) {
  UseDevice({}, "OnPause");
  Plant("damaged");
  Data::instance();
  engine().Pause(true);
  engine().Quit();
  // A damaged file, a pause and a quit would each log something with flags set. The relay's line
  // does not depend on them.
  ASSERT_EQ(log_.lines().size(), 1u);  // the relay's creation line
  EXPECT_TRUE(log_.Contains("FileDelegate"));
}

TEST_F(RecordStore, AFileThatCannotBeWrittenIsLoggedAndTheRecordStaysInMemory) {
  Data& data = Data::instance();
  std::filesystem::create_directory(TemporaryPath());  // a folder where the new content should go
  data.level = 4;
  log_.Clear();
  engine().Quit();
  EXPECT_EQ(data.level, 4);
  EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log_.Contains("cannot save the record"));
  // The new content goes to the temporary path first, so a failure there leaves the old file as it
  // was.
  EXPECT_EQ(SavedJson(kFile), kDefaults);
}

TEST_F(RecordStore, SavesReplaceTheFileWholeAndLeaveNoTemporaryFile) {
  Data::instance().level = 2;
  Data::Save();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
    names.push_back(entry.path().filename().string());
  // The iterator lists dot files too, so a forgotten temporary file would appear as a second name.
  EXPECT_EQ(names, std::vector<std::string>{kFile});
}

TEST_F(RecordStore, ALeftoverTemporaryFileIsNeitherReadNorInTheWay) {
  // The leftover is a valid record with level 9, so reading 0 below proves that it was ignored. It
  // bears this process's own id, so the save has to write over that very path.
  testsupport::WriteFileBytes(TemporaryPath(), RecordFileOf(R"({"level":9})"));
  EXPECT_EQ(Data::instance().level, 0);
  Data::instance().level = 3;
  Data::Save();
  EXPECT_EQ(SavedJson(kFile), R"({"level":3,"book":1,"lastSafeZone":0})");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPath()));
}

TEST_F(RecordStore, TheFirstOpenRemovesWhatSavesOfEndedProcessesLeftAndNothingElse) {
  // A process that has ended, and whose id is free.
  const pid_t ended = ::fork();
  // _exit ends the child at once, without running the test program's exit handlers or flushing its
  // buffers a second time.
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  // Until it is waited for, an ended child keeps its process id and would still look alive to the
  // store.
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  // The parent of the test process serves as an id that is in use by another running process.
  const std::string gone = std::to_string(ended), running = std::to_string(::getppid());
  struct Case {
    std::string name;
    bool removed;
  };
  const Case cases[] = {
      {"." + std::string(kFile) + "." + gone + ".tmp", true},
      {".(Pelk.Audio+Data).ea.damaged." + gone + ".tmp", true},
      {"." + std::string(kFile) + "." + running + ".tmp", false},  // its save may be under way
      {".notes.txt." + gone + ".tmp", false},                      // not the store's
      {"." + std::string(kFile) + ".x" + gone + ".tmp", false},
      {std::string(kFile) + "." + gone + ".tmp", false},
  };
  for (const Case& c : cases) testsupport::WriteFileBytes(RecordPath(c.name), "an unfinished save");
  Data::instance();
  // EXPECT_NE on two booleans: the file must exist exactly when the case does not expect its
  // removal.
  for (const Case& c : cases) EXPECT_NE(std::filesystem::exists(RecordPath(c.name)), c.removed) << c.name;
  EXPECT_EQ(log_.Count("removed the unfinished save"), 2u);

  // Later opens of the run leave them alone: a save of this run may be under way.
  const std::string own = "." + std::string(kFile) + "." + gone + ".tmp";
  // The first open removed this same name a moment ago, so the file survives only because the
  // cleanup is not repeated.
  testsupport::WriteFileBytes(RecordPath(own), "an unfinished save");
  Pelk::File::Open<Data>("second");
  EXPECT_TRUE(std::filesystem::exists(RecordPath(own)));
}

TEST_F(RecordStore, WithoutTheDeviceSettingsTheFirstOpenFailsWithANullReference) {
  std::filesystem::remove(assets_.path() / "resources" / "Device.json");
  // Forgetting after the removal makes the next open look for the settings again instead of going
  // on with those already loaded.
  testsupport::ForgetRecords();
  EXPECT_THROW(Data::instance(), engine::NullReference);
}

TEST(RecordNames, ARecordFileIsParenthesisedNameThenTheExtension) {
  EXPECT_TRUE(Pelk::File::IsRecordName("(Calculator+Data).ea", ".ea"));
  EXPECT_TRUE(Pelk::File::IsRecordName("(Calculator+Data)slot2.ea", ".ea"));
  EXPECT_FALSE(Pelk::File::IsRecordName(".(Calculator+Data).ea.tmp", ".ea"));
  EXPECT_FALSE(Pelk::File::IsRecordName("(Calculator+Data).ea", ".sav"));
  EXPECT_FALSE(Pelk::File::IsRecordName("game.log", ".ea"));
  // The start and the extension are right, but the closing parenthesis is missing.
  EXPECT_FALSE(Pelk::File::IsRecordName("(.ea", ".ea"));
}

}  // namespace
