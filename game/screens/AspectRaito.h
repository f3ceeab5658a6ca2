#pragma once
// Fits the orthographic camera on its object to the screen's shape: of the reference shapes in
// `filters`, the one whose aspect is nearest the screen's gives the camera's size, once, on the
// first frame.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"
#include "game/screens/AspectFilter.h"

class AspectRaito : public Pelk::Singleton<AspectRaito> {
 public:
  std::vector<AspectFilter> filters;

 protected:
  void OnStart() override;

 private:
  engine::Camera& Camera();

  engine::Ref<engine::Camera> _Camera;
};
