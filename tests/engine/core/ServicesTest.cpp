// The small process-wide services: events, the log, the random generator, settings assets.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/ScopedAssetsFolder.h"
#include "support/TempFolder.h"

namespace {

// With 1, the first listener logs 1, takes out the second and adds a late one, and the third logs
// 100 and takes itself out. With 2, the first logs 2 and the late one logs 2000.
TEST(Event, ListenersUnsubscribedDuringARaiseAreNotCalledLaterInIt) {
  engine::Event<int> event;
  std::vector<int> calls;
  // Declared ahead of the listeners, which capture the ids by reference and read them only when
  // the event is raised.
  engine::SubscriptionId second = 0, third = 0;
  event.Subscribe([&](int v) {
    calls.push_back(v);
    // Runs again in the second raise with an id that is already gone, and that must do no harm.
    event.Unsubscribe(second);
    // Only on the first raise, otherwise each raise would add another listener.
    if (v == 1) event.Subscribe([&](int late) { calls.push_back(late * 1000); });
  });
  second = event.Subscribe([&](int v) { calls.push_back(v * 10); });
  third = event.Subscribe([&](int v) {
    calls.push_back(v * 100);
    event.Unsubscribe(third);
  });
  event(1);  // the first takes the second out; one subscribed now hears from the next raise on
  event(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 100, 2, 2000}));
}

// Eight threads subscribe 100 listeners each, and a lost one would leave the count below 800. The
// event is raised only after all the threads are joined, so just the subscribing runs side by
// side.
TEST(Event, SubscribingFromManyThreadsLosesNone) {
  engine::Event<> event;
  std::atomic<int> calls = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) event.Subscribe([&] { ++calls; });
    });
  for (auto& thread : threads) thread.join();
  event();
  EXPECT_EQ(calls, 800);
}

TEST(Event, AThrowingCallbackIsLoggedByItsLabelAndTheOthersStillRun) {
  engine::LogCapture log;
  engine::Event<> event;
  int after = 0;
  event.Subscribe([] { throw std::runtime_error("listener broke"); });
  // The label given here replaces the general wording in the log message, which tells the failing
  // listener from others. Neither exception reaches the code that raises the event.
  event.Subscribe([] { throw std::out_of_range("no such door"); }, "door sensor");
  event.Subscribe([&] { ++after; });
  event();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains("exception in an event callback: listener broke"));
  EXPECT_TRUE(log.Contains("exception in event listener 'door sensor': no such door"));
}

TEST(Log, WritesLevelsToTheCaptureAndToAFile) {
  testsupport::TempFolder folder;
  const auto path = folder.path() / "game.log";
  // The file and the capture below both receive the same lines.
  ASSERT_TRUE(engine::Log::ToFile(path));
  {
    engine::LogCapture log;
    engine::Log::Info("door opened");
    engine::Log::Warning("door stuck");
    engine::Log::Error("door gone");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // The capture keeps the bare text with the level apart, while the file has the level in
    // brackets in front of each line.
    EXPECT_EQ(log.lines().front().text, "door opened");
  }
  engine::Log::ToFile({});
  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "[info] door opened\n[warning] door stuck\n[error] door gone\n");
}

// Works byte by byte: each byte of a broken or unprintable sequence becomes \x and two capital hex
// digits, while valid characters of several bytes pass unchanged. A newline is escaped too, so a
// printed value cannot start a new line.
TEST(Log, PrintableEscapesEveryByteThatIsNotPartOfAPrintableCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2",
       "plain text, caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
      {"\x1B[2J\n\x7F", "\\x1B[2J\\x0A\\x7F"},
      {"\xFF\xC3", "\\xFF\\xC3"},                             // not UTF-8, cut short
      {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},  // overlong, a surrogate
      {"\xC2\x9B", "\\xC2\\x9B"},                             // a C1 control
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(engine::Log::Printable(text), shown);
}

TEST(Random, SeededStreamsRepeatAndRangesHoldTheirBounds) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(0, 8));
  engine::Random::Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 8), first[i]);

  // The upper bound of a whole-number range is left out, so this draws -1, 0 or 1, shifted to the
  // indices 0 to 2. Drawing a 2 would make at() throw. About 1000 of each are expected, and 800
  // leaves room for chance.
  std::vector<int> seen(3);
  for (int i = 0; i < 3000; ++i) ++seen.at(engine::Random::Range(-1, 2) + 1);
  for (int count : seen) EXPECT_GT(count, 800);
  // An empty or reversed range gives its lower bound and does not fail.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    // Unlike the whole-number version, the checks here allow the upper bound itself.
    const float f = engine::Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
    EXPECT_LE(glm::length(engine::Random::InUnitSphere()), 1.0f);
  }
}

struct Tuning : engine::SettingsAsset {
  float speed = 2.0f;
  std::string label = "none";
  // An empty list accepts the asset. Any message refuses it, so Load returns null and logs the
  // text.
  std::vector<std::string> Validate() const override {
    if (speed < 0) return {"speed must not be negative"};
    return {};
  }
  // The variant with defaults lets a field missing from the JSON keep the initial value given
  // above; the plain macro would throw.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Tuning, speed, label)
};

TEST(Assets, SettingsLoadIntoFieldsWithDefaultsForTheMissingOnes) {
  testsupport::ScopedAssetsFolder assets;
  assets.Write("resources/Tuning.json", R"({"speed": 3.5})");
  auto tuning = engine::Assets::Load<Tuning>("Tuning");
  ASSERT_NE(tuning, nullptr);
  EXPECT_FLOAT_EQ(tuning->speed, 3.5f);
  EXPECT_EQ(tuning->label, "none");
  // Not taken from the JSON, which has no such field: the loader fills it with the name the asset
  // was asked for.
  EXPECT_EQ(tuning->name, "Tuning");
  EXPECT_EQ(engine::Assets::Load<Tuning>("Missing"), nullptr);
}

TEST(Assets, BadSettingsGiveOneMessageNamingTheFileAndField) {
  testsupport::ScopedAssetsFolder assets;
  struct Case {
    const char* text;
    // Only a part of the expected message, so the rest of its wording is left open.
    const char* fragment;
  };
  // Nests 60,000 arrays, far past the limit of 64, so it must be refused for its depth. It is kept
  // in a variable because the case below holds only a pointer to its text.
  const std::string deep = R"({"speed": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
  for (const Case c :
       {Case{R"({"speed": "fast"})", "Tuning.json: speed: type must be number, but is string"},
        Case{R"({"speed": )", "Tuning.json: speed: parse error"},
        Case{R"({"speed": 1e999})", "Tuning.json: speed: number overflow parsing '1e999'"},
        Case{R"({"speed": -1})", "speed must not be negative"}, Case{deep.c_str(), "nests deeper than 64 levels"}}) {
    assets.Write("resources/Tuning.json", c.text);
    // A new capture for each case, so the count of one error belongs to this text alone.
    engine::LogCapture log;
    EXPECT_EQ(engine::Assets::Load<Tuning>("Tuning"), nullptr) << c.text;
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u) << c.text;
    EXPECT_TRUE(log.Contains("Tuning.json")) << c.text;
    EXPECT_TRUE(log.Contains(c.fragment)) << log.lines().front().text;
  }
}

// The path joins members with dots and gives elements by their index from 0, so rooms[1].at[1] is
// the second entry of "at" in the second room. When reading stops between members, there is no
// entry to name and the message starts with the error itself.
TEST(Assets, JsonFromOutsideThatCannotBeReadNamesTheEntryWhereItStopped) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"storey": {"height": 1e999}})", "storey.height: number overflow parsing '1e999'"},
      {R"([1, 2, -1e400])", "[2]: number overflow parsing '-1e400'"},
      {R"({"rooms": [{"name": "hall"}, {"name": "attic", "at": [1, x]}]})", "rooms[1].at[1]: parse error at line 1"},
      {R"({"a": 1, })", "parse error at line 1"},  // between members: the object itself
      {R"({"a": {"b": 1}, "c": tru})", "c: parse error"},
      {"", "parse error at line 1, column 1"},
  };
  for (const auto& [text, message] : cases) {
    try {
      engine::Assets::ParseJson(text);
      // Reached only if the text was read without an exception. It marks the test as failed, but
      // the remaining cases still run.
      ADD_FAILURE() << text << ": read";
    } catch (const std::invalid_argument& e) {
      // Compares just the start of the message, so what the parser adds after it may vary.
      EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << text;
    }
  }
  // For JSON that parses well but is then used as the wrong type. It returns the message made from
  // the exception, or "read" if nothing was thrown, which none of the cases expect.
  const auto problem = [](const char* text, auto read) {
    try {
      read(engine::Assets::ParseJson(text));
    } catch (const std::exception& e) {
      return engine::Assets::Problem(e);
    }
    return std::string("read");
  };
  EXPECT_EQ(problem(R"({"rooms": [{}, {"at": "x"}]})", [](const engine::Json& j) { j.at("rooms").at(1).at("at").get<float>(); }),
            "rooms[1].at: type must be number, but is string");
  // Both special characters in this key are escaped in a JSON Pointer, but the message must show
  // the key as it was written.
  EXPECT_EQ(problem(R"({"a~b/c": true})", [](const engine::Json& j) { j.at("a~b/c").get<std::string>(); }),
            "a~b/c: type must be string, but is boolean");
  // The fault lies with the root itself, so no path stands in front of the message.
  EXPECT_EQ(problem("[]", [](const engine::Json& j) { j.at("x"); }), "cannot use at() with array");
}

TEST(Assets, NamedAssetsAreFoundByTypeAndName) {
  engine::Assets::Register("door", std::make_shared<int>(6));
  EXPECT_EQ(*engine::Assets::Get<int>("door"), 6);
  // The type is part of the lookup: asking for a known name as another type gives null, just as an
  // unknown name does.
  EXPECT_EQ(engine::Assets::Get<float>("door"), nullptr);
  EXPECT_EQ(engine::Assets::Get<int>("window"), nullptr);
}

}  // namespace
