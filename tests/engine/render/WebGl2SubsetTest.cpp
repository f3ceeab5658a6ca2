#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A GL call or enum as a whole word: glName or GL_NAME, not SDL_GL_NAME nor glm.
const std::regex kGlName(R"((?:^|[^A-Za-z0-9_])(gl[A-Z][A-Za-z0-9]*|GL_[A-Z0-9_]+))");

struct Use {
  std::string name;
  std::string where;  // file:line
};

std::vector<Use> NamesIn(const fs::path& file, const fs::path& root) {
  std::vector<Use> uses;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    for (std::sregex_iterator it(line.begin(), line.end(), kGlName), end; it != end; ++it)
      uses.push_back({(*it)[1].str(), fs::relative(file, root).string() + ":" + std::to_string(number)});
  return uses;
}

std::set<std::string> Names(const std::vector<Use>& uses) {
  std::set<std::string> names;
  for (const Use& use : uses) names.insert(use.name);
  return names;
}

// Every name the engine's files hold, comments and shader sources included.
std::vector<Use> EngineNames() {
  const fs::path root = fs::path(DARKSUMS_TESTS_FOLDER).parent_path();
  std::vector<Use> uses;
  for (const auto& entry : fs::recursive_directory_iterator(root / "engine"))
    if (entry.is_regular_file())
      for (Use& use : NamesIn(entry.path(), root)) uses.push_back(std::move(use));
  return uses;
}

std::set<std::string> Forbidden() {
  std::ifstream in(fs::path(DARKSUMS_TESTS_FOLDER) / "engine/render/webgl2-forbidden.txt");
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) names.insert(word);
  }
  return names;
}

// The web build draws with WebGL 2: the engine keeps to the part of OpenGL ES 3.0 that it keeps.
TEST(WebGl2SubsetTest, TheEngineUsesOnlyTheGlNamesWebGl2Keeps) {
  const std::vector<Use> used = EngineNames();
  const std::set<std::string> es3 =
      Names(NamesIn(DARKSUMS_GLES3_HEADER, fs::path(DARKSUMS_GLES3_HEADER).parent_path()));
  const std::set<std::string> forbidden = Forbidden();
  ASSERT_TRUE(es3.contains("glDrawElements") && forbidden.contains("GL_TEXTURE_SWIZZLE_R"));
  ASSERT_TRUE(Names(used).contains("glDrawElements"));  // the scan reads the renderer

  std::vector<std::string> outside;
  for (const Use& use : used)
    if (forbidden.contains(use.name) || !es3.contains(use.name)) outside.push_back(use.where + ": " + use.name);
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

}  // namespace
