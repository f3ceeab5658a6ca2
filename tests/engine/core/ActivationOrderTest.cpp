/*
 * Checks that when a parent is activated, its active children already count as active by the time
 * the parent's own OnEnable runs, so a child lookup made there succeeds.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace {

class Leaf : public engine::Component {};

// Looks for a leaf among its object's active children as it wakes.
class Seeker : public engine::Component {
 public:
  bool found = false;

 protected:
  void OnEnable() override { found = sceneObject().GetComponentInChildren<Leaf>() != nullptr; }
};

class ActivationOrderTest : public testsupport::EngineFixture {};

TEST_F(ActivationOrderTest, AParentWakingSeesItsActiveChildrenAlreadyActive) {
  engine::SceneObject& parent = engine::CreateObject("Panel");
  parent.SetActive(false);
  engine::CreateObject("Button", &parent).AddComponent<Leaf>();
  engine::SceneObject& hidden = engine::CreateObject("Hidden", &parent);
  hidden.SetActive(false);
  // Added while the parent is inactive, so its OnEnable waits for SetActive(true) below; on an
  // active parent it would run inside this call.
  Seeker& seeker = parent.AddComponent<Seeker>();

  parent.SetActive(true);
  EXPECT_TRUE(seeker.found);
  EXPECT_FALSE(hidden.activeInHierarchy());
}

}  // namespace
