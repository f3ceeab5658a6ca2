#pragma once
// Sets its object's text each time it is shown: `input` with every "#" replaced by the
// application's product name.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class DynamicTitle : public engine::Component {
 public:
  std::string input;

 protected:
  void OnEnable() override;

 private:
  engine::Text& text() const;
};
