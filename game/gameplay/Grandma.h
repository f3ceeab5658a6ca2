#pragma once
// The pursuer: patrols around the book points on the navigation mesh, opens the doors near her,
// chases the player within 15 units and catches him on contact. Her starts are fair: when the
// mode's first page closes and once a caught player is up again, she stands at the patrol point
// farthest by path from him, out of her chase range where the house allows. A player hidden in a
// wardrobe or under a bed is safe from her, unless she was near and facing him when he went in:
// then she opens the place and catches him there.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavAgent.h"

namespace engine {
class Animator;
class Collider;
class Image;
class RigidBody;
}  // namespace engine
class HidingPlace;

class Grandma : public engine::Component {
 public:
  engine::Vec3 destination{0.0f};              // the current goal; zero: none
  engine::Ref<engine::NavAgent> navMeshAgent;  // looked up at start
  std::vector<engine::Vec3> targetPoints;      // patrol points, built at start
  int standFrame = 0;
  engine::Vec3 lastPos{0.0f};
  static inline bool isOver = false;  // the player is caught
  static constexpr float kChaseRange = 15.0f;
  // She sees him go into hiding from this near, within this many degrees of where she faces.
  static constexpr float kSeesHidingWithin = 4.0f;
  static constexpr float kSeesHidingAngle = 60.0f;
  // Screens under which she neither chases nor catches, as while a sum shows: a mode's first page,
  // read before the player can move.
  std::vector<engine::Ref<engine::SceneObject>> holdingScreens;
  // Game seconds she waits at a fair start before her rounds, unless he comes within her range.
  float restAfterStart = 0.0f;
  // How her rounds draw their next point: any of them alike, or the one nearest where she last
  // heard his steps (within kHearsStepsWithin), once a time.
  enum class Rounds { AnyPoint, TowardHisSteps };
  Rounds rounds = Rounds::AnyPoint;
  static constexpr float kHearsStepsWithin = 20.0f;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  void GetRandomDestination();
  // Whether she goes for him this frame.
  bool Attack();
  void Catch(engine::RigidBody* body);
  // Notes each hiding as it begins: whether she saw him go in.
  void WatchHiding();
  bool SeesFrom(engine::Vec3 at) const;
  void SelfOpenDoor();
  // Notes where he is while he walks or runs near enough to be heard.
  void ListenForHim();
  bool HeldOff() const;
  bool PageShowing() const;
  // Puts her at the patrol point farthest by path from `player` of those he can walk to that are
  // out of her chase range, or of all he can walk to when none is.
  void StandFarFrom(engine::Vec3 player);
  void WarnOfWhatIsMissing() const;

  engine::Ref<engine::Image> bloodOverlay_;  // the image tagged "Finish"
  bool caught_ = false;                      // isOver as she last saw it
  bool pageShowing_ = false;                 // a holding screen showed when she last looked
  double restUntil_ = 0.0;                   // game time her rest at a fair start ends
  engine::Ref<engine::Animator> animator_;   // her figure's
  engine::Ref<HidingPlace> watched_;         // where he hid when she last looked
  engine::Ref<HidingPlace> foundIn_;         // a place she saw him go into
  std::optional<engine::Vec3> heardAt_;      // where she last heard his steps, until her rounds head there
  std::optional<engine::Vec3> hisLast_;      // where he was last frame
  std::vector<engine::Collider*> nearby_;    // what SelfOpenDoor found, kept to spare an allocation a frame
};
