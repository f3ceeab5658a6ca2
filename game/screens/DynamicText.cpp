/*
 * Reveals a paragraph over many frames. Enabling the object prepares the code points, clears the
 * display and hides the next button; each update then counts down a pause, appends characters as
 * UTF-8 and shows the button once the end is reached.
 */
#include "game/screens/DynamicText.h"

#include "engine/core/Time.h"
#include "engine/ui/Font.h"
#include "game/gameplay/Calculator.h"
#include "game/screens/Placeholder.h"

namespace {

// The lead byte tells the sequence's length and each later byte carries six bits: U+00E9 becomes
// C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void DynamicText::OnEnable() {
  result = engine::Font::Decode(Placeholder::Replace(text, std::to_string(Calculator::Data::instance().book)));
  paragaphDisplayer().text.clear();
  index = 0;
  maxLength = static_cast<int>(result.size());
  nextBtn().sceneObject().SetActive(false);
}

void DynamicText::OnUpdate() {
  if (index >= maxLength) {
    nextBtn().sceneObject().SetActive(true);
    return;
  }
  // Zero or less holds the text still. The limit below is an equality test on a count that starts
  // at 1, so it would never match such a value.
  if (indexPerFrame <= 0) return;
  int added = 0;
  // A character is due only once wait is below zero. After a comma with a 0.5 pause and frames of
  // 0.2 s, wait ends the frames at 0.3, 0.1 and -0.1, and the next character comes on the frame
  // after.
  while (wait < 0.0f && index < maxLength) {
    const char32_t c = result[static_cast<std::size_t>(index)];
    AppendUtf8(paragaphDisplayer().text, c);
    wait = c == U',' || c == U'.' ? waitCommaAndDot : c == U' ' ? waitSpace : waitTime;
    ++index;
    if (++added == indexPerFrame) return;
  }
  wait -= engine::Time::delta();
}

engine::Text& DynamicText::paragaphDisplayer() {
  if (!_paragaphDisplayer) _paragaphDisplayer = GetComponent<engine::Text>();
  return *_paragaphDisplayer;
}

engine::Button& DynamicText::nextBtn() {
  // Looked up once, while the button is still active; later it may be hidden.
  if (!nextBtnLooked_) {
    nextBtnLooked_ = true;
    _nextBtn = sceneObject().GetComponentInChildren<engine::Button>();
  }
  return *_nextBtn;
}
