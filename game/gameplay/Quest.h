#pragma once
// One question of the bank: the text shown and the exact text the player must type.

#include <string>

struct Quest {
  std::string question;
  std::string answer;
};
