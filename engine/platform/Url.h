#pragma once
// Opens an address in the platform's browser or store application, which leaves the game.

#include <string_view>

namespace engine {

class Url {
 public:
  // Logs "url: ADDRESS". With a window it then hands the address, as one argument and never
  // through a shell, to the desktop's opener; a failure is a warning. Headless it only logs.
  static void Open(std::string_view address);
};

}  // namespace engine
