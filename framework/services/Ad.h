#pragma once
// An ad network wrapper that starts itself: the framework's hook for a network of its own.

namespace Pelk {

class Ad {
 public:
  virtual ~Ad() = default;
  virtual void Init() = 0;
};

}  // namespace Pelk
