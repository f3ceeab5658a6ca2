/*
 * Scans the engine's files for OpenGL words and fails on those that the ES 3.0 header lacks or the
 * forbidden list names. The header goes through the same scanner as the engine, so both sides are
 * cut into words by one rule. It is a plain text search without preprocessing, so a name in a
 * disabled block counts as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for bytes beyond ASCII.
bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The GL calls and enums of a line as whole words: glName or GL_NAME, not SDL_GL_NAME nor glm.
std::vector<std::string> GlWords(const std::string& line) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < line.size();) {
    if (!IdentifierChar(line[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && IdentifierChar(line[end])) ++end;
    const std::string word = line.substr(at, end - at);
    // The length is tested first, so that word[2] exists when it is read.
    const bool call = word.size() > 2 && word.starts_with("gl") && std::isupper(static_cast<unsigned char>(word[2]));
    if (call || (word.size() > 3 && word.starts_with("GL_"))) words.push_back(word);
    at = end;
  }
  return words;
}

struct Use {
  std::string name;
  std::string where;  // file:line
};

// The root serves only to shorten the reported path. A file that can't be opened gives an empty
// list, not an error.
std::vector<Use> NamesIn(const fs::path& file, const fs::path& root) {
  std::vector<Use> uses;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
    for (std::string& word : GlWords(line))
      uses.push_back({std::move(word), fs::relative(file, root).string() + ":" + std::to_string(number)});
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
    // Without a '#', find returns npos and substr keeps the whole line. A line may hold several
    // names.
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
  // Guards against lists that came out empty: with no forbidden names, the loop below would let
  // them through unnoticed.
  ASSERT_TRUE(es3.contains("glDrawElements") && forbidden.contains("GL_TEXTURE_SWIZZLE_R"));
  ASSERT_TRUE(Names(used).contains("glDrawElements"));  // the scan reads the renderer

  std::vector<std::string> outside;
  // The header alone is not enough: GL_TEXTURE_SWIZZLE_R is in ES 3.0 but not in WebGL 2.
  for (const Use& use : used)
    if (forbidden.contains(use.name) || !es3.contains(use.name)) outside.push_back(use.where + ": " + use.name);
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

}  // namespace
