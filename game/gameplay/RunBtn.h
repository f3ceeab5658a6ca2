#pragma once
// The run toggle: a button on the play screen and the process-wide run flag it flips.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/core/ManagerSingleton.h"

class RunBtn : public Pelk::ManagerSingleton<RunBtn> {
 public:
  std::shared_ptr<engine::Sprite> on, off;
  engine::Ref<engine::Button> runBtn;  // looked up at start
  static inline bool isRun = false;

  void ToggleRun();
  void ResetRun();
  void LoadState();

 protected:
  void OnStart() override;
};
