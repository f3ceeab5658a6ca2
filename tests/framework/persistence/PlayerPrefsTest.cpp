/*
 * Exercises a preference store made of ten tables, where a table keeps its keys and its values in
 * two lists matched by index. One group of tests goes through the static getters and setters and
 * then looks at the lists of the shared instance; another builds a table on the stack and breaks
 * its lists on purpose. The persistence tests save, check the JSON in the record file, drop what
 * is in memory and read again, so the compared values have to come from the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "framework/persistence/PlayerPrefs.h"
#include "support/RecordStoreFixture.h"

namespace {

using Pelk::PlayerPrefs;

class PlayerPrefsTest : public testsupport::RecordStoreFixture {
 protected:
  // The static calls work on this same object, so a test can act through them and then check the
  // lists directly.
  PlayerPrefs& prefs() { return PlayerPrefs::instance(); }
};

TEST_F(PlayerPrefsTest, AGetterStoresItsDefaultUnderAMissingKey) {
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 5), 5);
  EXPECT_EQ(prefs().Int.Keys, std::vector<std::string>{"coins"});
  EXPECT_EQ(prefs().Int.Values, std::vector<std::int32_t>{5});
  // The default 7 is ignored because the first call already stored 5 under the key. A getter is
  // therefore also a write, and the first default given for a key wins.
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 5);
}

TEST_F(PlayerPrefsTest, ASetterCreatesTheKeyThenAssignsIt) {
  PlayerPrefs::SetString("name", "Mara");
  EXPECT_EQ(PlayerPrefs::GetString("name", "nobody"), "Mara");
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetBool("tutorial", true);
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::SetInt("coins", 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_TRUE(PlayerPrefs::GetBool("tutorial"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
  // Four setters ran on three other tables or keys, but the two SetInt calls share one key, so the
  // second assigned 4 in place and added no entry.
  EXPECT_EQ(prefs().Int.Keys.size(), 1u);
}

TEST_F(PlayerPrefsTest, OnlyTheFirstUseOfAKeyIsLogged) {
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::SetInt("coins", 4);
  PlayerPrefs::GetInt("coins");
  EXPECT_EQ(log_.Count("[PlayerPrefs]Created key [coins]"), 1u);
}

// One key in each of the ten tables; each row says whether HasKey and DeleteAll reach that table.
struct TableCase {
  const char* table;
  std::function<void(PlayerPrefs&)> put;
  std::function<bool(const PlayerPrefs&)> has;
  bool seenByHasKey;
  bool clearedByDeleteAll;
};

std::vector<TableCase> EveryTable() {
  // The table comes in as a pointer to member, so one lambda serves tables of different value
  // types and std::function hides the type from the test loop. Captures are copies, since the rows
  // outlive this call.
  const auto row = [](const char* name, auto member, auto value, bool seen, bool cleared) {
    return TableCase{name, [=](PlayerPrefs& prefs) { (prefs.*member).InitKey("key", value); },
                     [=](const PlayerPrefs& prefs) { return (prefs.*member).HasKey("key"); }, seen, cleared};
  };
  return {
      row("Int", &PlayerPrefs::Int, std::int32_t{1}, true, true),
      row("String", &PlayerPrefs::String, std::string("one"), true, true),
      row("Float", &PlayerPrefs::Float, 1.0f, true, true),
      row("Bool", &PlayerPrefs::Bool, true, true, true),
      row("Quaternion", &PlayerPrefs::Quaternion, engine::kIdentity, false, false),
      row("Vector2", &PlayerPrefs::Vector2, engine::Vec2(1.0f), true, true),
      row("Vector3", &PlayerPrefs::Vector3, engine::Vec3(1.0f), true, true),
      row("Sprite", &PlayerPrefs::Sprite, std::string("star"), true, true),
      row("Color", &PlayerPrefs::Color, engine::Vec4(1.0f), true, true),
      row("Color32", &PlayerPrefs::Color32, engine::Color32{1, 2, 3, 4}, false, true),
  };
}

TEST_F(PlayerPrefsTest, HasKeyAndDeleteAllReachTheirTablesAndNoOthers) {
  for (const TableCase& c : EveryTable()) {
    SCOPED_TRACE(c.table);
    c.put(prefs());
    // The key is in one table at this moment, so a true answer can come from no other table.
    EXPECT_EQ(PlayerPrefs::HasKey("key"), c.seenByHasKey);
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(c.has(prefs()), !c.clearedByDeleteAll);
    // DeleteAll leaves the Quaternion table alone, so it is emptied by hand to let the next row
    // start with the key in no table.
    prefs().Quaternion.Clear();
  }
}

TEST_F(PlayerPrefsTest, DeleteKeySkipsTheQuaternionTable) {
  prefs().Quaternion.InitKey("turn", engine::kIdentity);
  prefs().Color32.InitKey("lamp", engine::Color32{255, 200, 0, 255});
  PlayerPrefs::DeleteKey("lamp");
  PlayerPrefs::DeleteKey("turn");
  // The tables are asked directly because PlayerPrefs::HasKey looks into neither of these two and
  // would answer false in both cases.
  EXPECT_FALSE(prefs().Color32.HasKey("lamp"));
  EXPECT_TRUE(prefs().Quaternion.HasKey("turn"));
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesAKeyFromEveryTableThatHasIt) {
  PlayerPrefs::SetInt("best", 10);
  PlayerPrefs::SetString("best", "ten");
  PlayerPrefs::SetFloat("best", 10.0f);
  PlayerPrefs::DeleteKey("best");
  // HasKey covers Int, String and Float, so a single false shows that all three entries are gone.
  EXPECT_FALSE(PlayerPrefs::HasKey("best"));
}

TEST(PrefsTable, DuplicateKeysGetTheFirstSetAllAndDeleteTheLast) {
  Pelk::PrefsType::IntPrefs table;
  // Nothing in a table stops a key from appearing twice when the lists are filled directly. Here
  // "a" sits at indexes 0 and 2: reading gives 1 from index 0, while Set writes both and gives 9,
  // 2, 9.
  table.Keys = {"a", "b", "a"};
  table.Values = {1, 2, 3};
  EXPECT_EQ(table["a"], 1);
  table.Set("a", 9);
  EXPECT_EQ(table.Values, (std::vector<std::int32_t>{9, 2, 9}));
  // Distinct values are put back so that the result tells which "a" was deleted: 3 is gone, so it
  // was index 2.
  table.Values = {1, 2, 3};
  table.Delete("a");
  EXPECT_EQ(table.Keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(table.Values, (std::vector<std::int32_t>{1, 2}));
}

TEST(PrefsTable, DeletingFromListsOutOfStepIsAnErrorThatChangesNothing) {
  Pelk::PrefsType::IntPrefs table;
  table.Keys = {"a", "b"};
  table.Values = {1};
  // "b" is at index 1 but Values ends at index 0. The check has to come before either list is
  // touched, or Keys would lose an entry while the call fails.
  EXPECT_THROW(table.Delete("b"), std::out_of_range);
  EXPECT_EQ(table.Keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(table.Values, std::vector<std::int32_t>{1});
  // "a" has an entry at index 0 in both lists, so it can be deleted although the lengths differ.
  // They stay out of step afterwards, with one key and no value.
  table.Delete("a");
  EXPECT_EQ(table.Keys, std::vector<std::string>{"b"});
  EXPECT_TRUE(table.Values.empty());
}

TEST(PrefsTable, TheIndexerNeverAddsAndAMissingKeyIsAnError) {
  Pelk::PrefsType::StringPrefs table;
  // Set assigns to keys that exist and does nothing for others; adding is the job of InitKey.
  table.Set("name", "Mara");
  EXPECT_TRUE(table.Keys.empty());
  EXPECT_THROW(table["name"], std::out_of_range);
  table.Keys = {"name"};  // lists edited out of step
  // The key is now found at index 0, but Values is empty, so the value lookup has to check its own
  // range too.
  EXPECT_THROW(table["name"], std::out_of_range);
}

TEST_F(PlayerPrefsTest, TheFileOfTheIndependentToolReadsBackAndIsWrittenTheSame) {
  const std::string fixture = testsupport::ReadFileBytes(FixtureFolder() / "(Pelk.PlayerPrefs).ea");
  // The bytes must be in place before the first preference call of the test, because that call
  // reads the record.
  testsupport::WriteFileBytes(RecordPath("(Pelk.PlayerPrefs).ea"), fixture);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Mara");
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_TRUE(PlayerPrefs::GetBool("tutorial"));
  EXPECT_EQ(prefs().Vector3["spawn"], engine::Vec3(1.5f, 0.0f, -2.0f));
  EXPECT_EQ(prefs().Sprite["badge"], "star");
  EXPECT_EQ(prefs().Color32["lamp"].g, 200);
  // A file that cannot be read would log an error and leave empty tables, so this rules out a
  // partly accepted one.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);

  // With the file removed, the bytes compared below can only be the ones Save wrote. The getters
  // above added nothing, since the keys they asked for were all in the file.
  std::filesystem::remove(RecordPath("(Pelk.PlayerPrefs).ea"));
  PlayerPrefs::Save();
  EXPECT_EQ(testsupport::ReadFileBytes(RecordPath("(Pelk.PlayerPrefs).ea")), fixture);
}

TEST_F(PlayerPrefsTest, EveryTableSurvivesARestartWithFloatsInTheirShortForm) {
  PlayerPrefs::SetFloat("volume", 0.1f);
  // The constructor takes w first: the third argument, -0.5, is the one that appears as y in the
  // JSON below.
  prefs().Quaternion.InitKey("turn", engine::Quat(0.5f, 0.5f, -0.5f, 0.5f));
  prefs().Vector2.InitKey("stick", engine::Vec2(0.3f, -0.7f));
  prefs().Color.InitKey("tint", engine::Vec4(0.2f, 0.4f, 0.6f, 1.0f));
  PlayerPrefs::Save();
  const std::string json = SavedJson("(Pelk.PlayerPrefs).ea");
  // 0.1f widened to double would print as 0.10000000149011612. The text must be the shortest one
  // that reads back as the same float.
  EXPECT_NE(json.find(R"("Float":{"Keys":["volume"],"Values":[0.1]})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"({"x":0.5,"y":-0.5,"z":0.5,"w":0.5})"), std::string::npos) << json;

  // This acts as the restart. Without it the getters could answer from memory and the file would
  // not be tested.
  testsupport::ForgetRecords();
  UseDevice({"Error"}, "OnQuit");
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs().Quaternion["turn"], engine::Quat(0.5f, 0.5f, -0.5f, 0.5f));
  EXPECT_EQ(prefs().Vector2["stick"], engine::Vec2(0.3f, -0.7f));
  EXPECT_EQ(prefs().Color["tint"], engine::Vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(PlayerPrefsTest, InfinitiesSurviveARestart) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  PlayerPrefs::SetFloat("far", kInfinity);
  PlayerPrefs::SetFloat("near", -kInfinity);
  PlayerPrefs::SetFloat("unknown", std::numeric_limits<float>::quiet_NaN());
  prefs().Vector3.InitKey("edge", engine::Vec3(kInfinity, 0.5f, -kInfinity));
  PlayerPrefs::Save();
  const std::string json = SavedJson("(Pelk.PlayerPrefs).ea");
  // JSON has no number for infinity or NaN, so infinities are written as strings and NaN as null.
  // The values stand in the order in which the keys were set.
  EXPECT_NE(json.find(R"("Values":["Infinity","-Infinity",null])"), std::string::npos) << json;

  testsupport::ForgetRecords();
  UseDevice({"Error"}, "OnQuit");
  EXPECT_EQ(PlayerPrefs::GetFloat("far"), kInfinity);
  EXPECT_EQ(PlayerPrefs::GetFloat("near"), -kInfinity);
  // NaN is unequal to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("unknown")));
  EXPECT_EQ(prefs().Vector3["edge"], engine::Vec3(kInfinity, 0.5f, -kInfinity));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PlayerPrefsTest, TheTenTablesAreSavedInOrder) {
  PlayerPrefs::Save();
  const engine::Json json = engine::Json::parse(SavedJson("(Pelk.PlayerPrefs).ea"));
  std::vector<std::string> members;
  // The order compared is that of the file, so the Json type must keep members as they were read.
  // Empty tables are written too, with both lists present.
  for (const auto& [name, table] : json.items()) {
    members.push_back(name);
    EXPECT_EQ(table.dump(), R"({"Keys":[],"Values":[]})");
  }
  EXPECT_EQ(members, (std::vector<std::string>{"Int", "String", "Float", "Bool", "Quaternion", "Vector2", "Vector3",
                                               "Sprite", "Color", "Color32"}));
}

TEST_F(PlayerPrefsTest, ATableWhoseListsDifferInLengthIsADamagedFile) {
  testsupport::WriteFileBytes(RecordPath("(Pelk.PlayerPrefs).ea"),
                              RecordFileOf(R"({"Int":{"Keys":["a","b"],"Values":[1]}})"));
  // "a" does have a value at its index, yet the damaged file as a whole is refused and no entry of
  // it is used.
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
