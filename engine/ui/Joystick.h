#pragma once
// An on-screen joystick: a pad (this object's rectangle) with a handle that follows the finger
// within the pad's radius. Registered under `axisName` while enabled, so code reads its axes
// by name; both read 0 when no joystick of that name exists. While no finger holds it,
// `idleInput` drives it when set (the game gives it its keys and a controller's stick).

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick : public Component, public PointerHandler {
 public:
  std::string axisName = "Player";
  Ref<RectTransform> handle;  // moved to show the deflection; optional
  float handleTravel = 1.0f;  // how far the handle goes, in pad radii
  // Read every frame that no finger holds it; the pad keeps it within length 1.
  std::function<Vec2()> idleInput;

  // Deflection, each axis -1..1, length at most 1.
  Vec2 input() const { return input_; }
  float horizontal() const { return input_.x; }
  float vertical() const { return input_.y; }

  static Joystick* Find(std::string_view axisName);
  static float Horizontal(std::string_view axisName);
  static float Vertical(std::string_view axisName);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void OnUpdate() override;

 private:
  void Join() final;
  void Leave() final;
  void Follow(Vec2 screenPosition);
  void Show();

  Vec2 input_{0.0f};
  int finger_ = -1;  // the finger holding it, -1 for none
};

}  // namespace engine
