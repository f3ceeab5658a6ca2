/*
 * Loads Device.json with one member changed at a time and checks whether the settings are
 * accepted, what is logged when they are not, and how accepted values read back. A single bad
 * member refuses the whole asset, so Device::instance() is then null. Loaded settings are kept, so
 * each change is followed by ForgetRecords before the next access.
 */
#include <gtest/gtest.h>

#include "framework/persistence/Device.h"
#include "support/RecordStoreFixture.h"

namespace {

using Pelk::Device;

class DeviceTest : public testsupport::RecordStoreFixture {
 protected:
  // Loads Device.json with one member replaced; returns whether an asset came of it.
  bool LoadWith(const std::string& member, const engine::Json& value) {
    // Starts from the complete settings on each call, so changes don't add up and a refusal can
    // only come from this member.
    engine::Json device = testsupport::GameDeviceJson();
    device[member] = value;
    assets_.Write("resources/Device.json", device.dump());
    testsupport::ForgetRecords();
    return Device::instance() != nullptr;
  }
};

// A plain TEST, so no fixture puts its own Device.json in front of the game's. Forgetting at both
// ends keeps these settings apart from the other tests' ones.
TEST(DeviceAsset, TheGameShipsValidSettings) {
  testsupport::ForgetRecords();
  engine::LogCapture log;
  const Device* device = Device::instance();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(device->encrypt());
  EXPECT_EQ(device->fileType, ".ea");
  testsupport::ForgetRecords();
}

// The lengths are exact: 19 and 21 characters both fail where 20 are needed.
TEST_F(DeviceTest, KeyMaterialOfTheWrongLengthIsRefusedWithTheEditorsMessage) {
  const struct {
    const char* member;
    const char* value;
    const char* message;
  } cases[] = {
      {"passwordHash", "nineteen characters", "Password hash size must equal 20"},
      {"passwordHash", "twenty-one characters", "Password hash size must equal 20"},
      {"saltKey", "seventeen chars..", "Salt key size must equal 18"},
      {"viKey", "", "VI key size must equal 16"},
  };
  for (const auto& c : cases) {
    log_.Clear();
    EXPECT_FALSE(LoadWith(c.member, c.value)) << c.member;
    ASSERT_EQ(log_.Count(engine::LogLevel::Error), 1u) << c.member;
    EXPECT_TRUE(log_.Contains(c.message));
    EXPECT_TRUE(log_.Contains("Device.json"));
  }
}

// Each é takes two bytes, so this value has 22 bytes but 20 characters and is accepted.
TEST_F(DeviceTest, KeyLengthsCountCharactersNotBytes) {
  EXPECT_TRUE(LoadWith("passwordHash", "\xc3\xa9t\xc3\xa9 password-sixteen"));  // "été" and 17 more: 20 characters
}

TEST_F(DeviceTest, BadValuesNameTheirField) {
  const std::pair<const char*, engine::Json> cases[] = {
      {"logType", engine::Json::array({"Info", "Debug"})},
      {"logType", engine::Json::array({3})},
      {"saveEvent", "OnSleep"},
      {"fileType", "/../escape"},
      {"viKey", 16},
  };
  // Each value fails differently, by an unknown name, a wrong type or path parts in the extension,
  // but gives one error that names the member.
  for (const auto& [member, value] : cases) {
    log_.Clear();
    EXPECT_FALSE(LoadWith(member, value)) << member;
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains(member)) << member;
  }
}

TEST_F(DeviceTest, ReadsFlagsAndSaveEventByName) {
  ASSERT_TRUE(LoadWith("logType", engine::Json::array({"Error", "Info"})));
  EXPECT_EQ(Device::instance()->logType, Pelk::LogType::Info | Pelk::LogType::Error);
  // The names come out in the flags' own order, not in that of the JSON array, which listed Error
  // first.
  EXPECT_EQ(Pelk::name(Device::instance()->logType), "Info, Error");
  ASSERT_TRUE(LoadWith("saveEvent", "OnPause"));
  EXPECT_EQ(Device::instance()->saveEvent, Pelk::SaveEvent::OnPause);
  EXPECT_EQ(Pelk::name(Pelk::LogType{}), "None");
}

TEST_F(DeviceTest, FilePathJoinsTheDataFolderAndTheName) {
  EXPECT_EQ(Device::settings().filePath("(Calculator+Data).ea"), (dataFolder() / "(Calculator+Data).ea").string());
}

}  // namespace
