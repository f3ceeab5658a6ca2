#pragma once
// Hides or destroys its own object a set time of real time after each time it is enabled.

#include <cstdint>

#include "engine/core/Component.h"

namespace Pelk {

class Scheduler : public engine::Component {
 public:
  enum class Event : std::int32_t { Deactive = 0, Destroy = 1 };
  struct Data {
    float time = 0.0f;
    Scheduler::Event Event = Scheduler::Event::Deactive;
  };

  Data scheduler;

 protected:
  void OnEnable() override;

 private:
  void handle();
};

}  // namespace Pelk
