#pragma once
// Types a paragraph out on its object's text each time it is shown, a character at a time with
// longer pauses after commas and full stops, then shows the next button. "#" in the paragraph
// stands for the level mode's book target.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DynamicText : public engine::Component {
 public:
  int indexPerFrame = 5;         // most characters added in one frame
  float waitTime = 0.02f;        // pause after an ordinary character
  float waitCommaAndDot = 0.5f;  // after "," or "."
  float waitSpace = 0.02f;       // after " "
  std::string text;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Text& paragaphDisplayer();
  engine::Button& nextBtn();

  std::u32string result;  // code points, so a character is never split
  int index = 0;
  int maxLength = 0;
  float wait = 0.0f;  // carried over when the screen is shown again
  engine::Ref<engine::Text> _paragaphDisplayer;
  engine::Ref<engine::Button> _nextBtn;
  bool nextBtnLooked_ = false;
};
