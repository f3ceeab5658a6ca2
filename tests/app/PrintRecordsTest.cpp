/*
 * Runs app::PrintRecords on a data folder that each test fills through the game's records, raw
 * bytes or a copied fixture, then compares the text of both streams and the status. Print empties
 * the streams it shares with the tests before each call, so they hold the last run only. A record
 * that cannot be read is a line of the normal output with status 0; status 1 is expected only when
 * the device settings are gone. Snapshot backs the rule that printing leaves the folder as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/PrintRecords.h"
#include "support/GameRecords.h"

namespace {

class PrintRecords : public testsupport::GameRecordStoreFixture {
 protected:
  // Every entry of the data folder with its bytes and time of change.
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Snapshot() const {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> entries;
    // Folders get empty bytes, so they are compared by path and time of change alone.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder()))
      entries[entry.path().string()] = {entry.is_regular_file() ? testsupport::ReadFileBytes(entry.path()) : "",
                                        entry.last_write_time()};
    return entries;
  }

  int Print(const std::filesystem::path& folder) {
    out_.str("");
    error_.str("");
    return app::PrintRecords(folder, out_, error_);
  }

  std::ostringstream out_;
  std::ostringstream error_;
};

TEST_F(PrintRecords, PrintsEachRecordFileByNameAndSaysWhichCannotBeRead) {
  Calculator::Data::instance().level = 2;
  Calculator::Data::Save();
  Pelk::PlayerPrefs::SetInt("coins", 3);
  Pelk::PlayerPrefs::Save();
  testsupport::WriteFileBytes(RecordPath("(Broken).ea"), "not a record");
  // This file and the next two entries must stay out of the output: one name ends in .tmp, one in
  // .txt, and the last has a record's name but is a folder.
  testsupport::WriteFileBytes(RecordPath(".(Calculator+Data).ea.tmp"), "left by a crash");
  testsupport::WriteFileBytes(RecordPath("notes.txt"), "not a record file");
  std::filesystem::create_directory(RecordPath("(Folder).ea"));
  // Taken after the last write, so any difference later comes from Print itself.
  const auto before = Snapshot();

  EXPECT_EQ(Print(dataFolder()), 0);
  EXPECT_EQ(
      out_.str(),
      "(Broken).ea unreadable: not a serialization stream: no header record\n"
      "(Calculator+Data).ea {\"level\":2,\"book\":1,\"lastSafeZone\":0}\n"
      "(Pelk.PlayerPrefs).ea {\"Int\":{\"Keys\":[\"coins\"],\"Values\":[3]},\"String\":{\"Keys\":[],\"Values\":[]},"
      "\"Float\":{\"Keys\":[],\"Values\":[]},\"Bool\":{\"Keys\":[],\"Values\":[]},\"Quaternion\":{\"Keys\":[],"
      "\"Values\":[]},\"Vector2\":{\"Keys\":[],\"Values\":[]},\"Vector3\":{\"Keys\":[],\"Values\":[]},\"Sprite\":"
      "{\"Keys\":[],\"Values\":[]},\"Color\":{\"Keys\":[],\"Values\":[]},\"Color32\":{\"Keys\":[],\"Values\":[]}}\n");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(PrintRecords, ARecordNestedTooDeepOrHoldingRawBytesIsUnreadableAndShownEscaped) {
  testsupport::WriteFileBytes(RecordPath("(Deep).ea"), RecordFileOf(std::string(60000, '[') + std::string(60000, ']')));
  // The bytes are the terminal's clear-screen sequence and 0xFF, which never occurs in UTF-8.
  // Neither may reach the output raw, even inside the error text.
  testsupport::WriteFileBytes(RecordPath("(Raw).ea"), RecordFileOf("\"\x1B[2J\xFF\""));
  EXPECT_EQ(Print(dataFolder()), 0);
  const std::string out = out_.str();
  EXPECT_NE(out.find("(Deep).ea unreadable: the JSON nests deeper than 64 levels\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(Raw).ea unreadable: "), std::string::npos) << out;
  EXPECT_EQ(out.find_first_of("\x1B\xFF"), std::string::npos) << out;
}

TEST_F(PrintRecords, AFreshFolderShowsTheRecordsDefaultsAfterTheirFirstAccess) {
  // Nothing is saved here: the access alone must leave a file for Print to find.
  Calculator::Data::instance();
  GameSettings::Data::instance();
  EXPECT_EQ(Print(dataFolder()), 0);
  EXPECT_EQ(out_.str(),
            "(Calculator+Data).ea {\"level\":0,\"book\":1,\"lastSafeZone\":0}\n"
            "(GameSettings+Data).ea {\"difficulty\":\"normal\"}\n");
}

TEST_F(PrintRecords, ReadsTheFileOfTheIndependentTool) {
  // The values 3, 5 and 2 all differ from the defaults 0, 1 and 0, so falling back to defaults
  // would fail the test.
  std::filesystem::copy_file(FixtureFolder() / "(Calculator+Data).ea", RecordPath("(Calculator+Data).ea"));
  EXPECT_EQ(Print(dataFolder()), 0);
  EXPECT_EQ(out_.str(), "(Calculator+Data).ea {\"level\":3,\"book\":5,\"lastSafeZone\":2}\n");
}

TEST_F(PrintRecords, AMissingDataFolderIsNotMade) {
  const auto folder = dataFolder() / "nobody-played-yet";
  EXPECT_EQ(Print(folder), 0);
  EXPECT_EQ(out_.str(), "");
  EXPECT_NE(error_.str().find("no data folder"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(PrintRecords, WithoutTheDeviceSettingsNothingCanBeRead) {
  std::filesystem::remove(assets_.path() / "resources" / "Device.json");
  testsupport::ForgetGameRecords();
  EXPECT_EQ(Print(dataFolder()), 1);
  EXPECT_NE(error_.str().find("Device.json"), std::string::npos);
}

}  // namespace
