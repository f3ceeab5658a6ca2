/*
 * Checks how touches find their element and which handlers hear of them. Listeners on the elements
 * write to one journal, so a test compares the whole sequence of events, including those that must
 * not occur. Input is queued through Tap or the Finger calls and takes effect when a frame runs,
 * which is why the tests step a frame between the phases of a touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/UIRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/UIFixture.h"

namespace {

using engine::Vec2;

// Writes every pointer event it hears into a shared journal.
class Listener : public engine::Component, public engine::PointerHandler {
 public:
  // Must be set before any event arrives, as Listen does; the handlers write through it without a
  // check.
  std::vector<std::string>* journal = nullptr;
  void OnPointerDown(const engine::PointerEventData&) override { journal->push_back(name() + ".down"); }
  void OnPointerUp(const engine::PointerEventData&) override { journal->push_back(name() + ".up"); }
  void OnPointerClick(const engine::PointerEventData&) override { journal->push_back(name() + ".click"); }
  void OnDrag(const engine::PointerEventData& data) override {
    // The cast cuts off the fraction, so the journal holds whole numbers such as "Pad.drag 450".
    journal->push_back(name() + ".drag " + std::to_string(static_cast<int>(data.delta.x)));
  }
};

class EventSystemTest : public testsupport::UIFixture {
 protected:
  // The listener goes on the element's own object, so its journal entries carry that element's
  // name.
  Listener& Listen(engine::Component& element) {
    Listener& listener = element.sceneObject().AddComponent<Listener>();
    listener.journal = &journal_;
    return listener;
  }
  std::vector<std::string> Names(const std::vector<engine::Component*>& hits) {
    std::vector<std::string> names;
    for (const engine::Component* hit : hits) names.push_back(hit->name());
    return names;
  }
  engine::EventSystem& events() { return *canvas().GetComponent<engine::EventSystem>(); }

  std::vector<std::string> journal_;
};

TEST_F(EventSystemTest, HitTestCollectsEveryTargetUnderThePointInDrawingOrder) {
  // The point (120, 120) lies in Back, Child and Front; (350, 350) is past Child and Front and
  // leaves only Back of the three. The remaining images here cover neither point, or are no
  // target, or are inactive.
  engine::Image& back = ImageAt("Back", {0, 0}, {400, 400});
  ImageAt("Child", {50, 50}, {150, 150}, &back.sceneObject());
  ImageAt("Front", {100, 100}, {300, 300});
  ImageAt("Elsewhere", {500, 500}, {600, 600});
  ImageAt("Not a target", {0, 0}, {400, 400}).raycastTarget = false;
  ImageAt("Hidden", {0, 0}, {400, 400}).sceneObject().SetActive(false);
  engine::Canvas& overlay = engine::UIBuilder::MakeCanvas("Overlay", false);
  // The sorting order outranks the order of creation: Under is made last, yet its -1 puts it first
  // in the list.
  overlay.sortingOrder = 1;
  engine::UIBuilder::MakeImage(overlay.sceneObject(), "Overlay Image");
  engine::Canvas& under = engine::UIBuilder::MakeCanvas("Under", false);
  under.sortingOrder = -1;
  engine::UIBuilder::MakeImage(under.sceneObject(), "Under Image");

  EXPECT_EQ(Names(events().RaycastAll({120, 120})),
            (std::vector<std::string>{"Under Image", "Back", "Child", "Front", "Overlay Image"}));
  EXPECT_EQ(Names(events().RaycastAll({350, 350})), (std::vector<std::string>{"Under Image", "Back", "Overlay Image"}));
  engine::Destroy(&overlay.sceneObject());
  engine::Destroy(&under.sceneObject());
  // No image of the main canvas covers (450, 50): Back ends at 400 and Elsewhere begins at 500.
  // Only the two destroyed canvases could still answer.
  EXPECT_TRUE(events().RaycastAll({450, 50}).empty());
}

TEST_F(EventSystemTest, IsTheEngineRaycasterWhileEnabled) {
  ImageAt("Panel", {0, 0}, {100, 100});
  EXPECT_EQ(engine::UIRaycaster::current(), &events());
  EXPECT_EQ(engine::UIRaycaster::current()->RaycastAll({50, 50}).size(), 1u);
  // Disabling also withdraws it as the current raycaster, so callers of current() have to expect
  // null.
  events().enabled(false);
  EXPECT_EQ(engine::UIRaycaster::current(), nullptr);
}

TEST_F(EventSystemTest, DownGoesToTheTopmostUpToThePressedAndAClickNeedsTheReleaseOverIt) {
  Listen(ImageAt("Back", {0, 0}, {400, 400}));
  Listen(ImageAt("Front", {100, 100}, {300, 300}));

  Tap({150, 150});
  EXPECT_EQ(journal_, (std::vector<std::string>{"Front.down", "Front.up", "Front.click"}));
  journal_.clear();

  // Front was pressed, so Front gets the up even though the finger is over Back by then.
  Tap({150, 150}, {350, 350});  // released over Back: no click for anyone
  EXPECT_EQ(journal_, (std::vector<std::string>{"Front.down", "Front.up"}));
  journal_.clear();

  // Here the release is over no element at all, and the pressed one still hears its up.
  Tap({350, 350}, {1000, 700});
  EXPECT_EQ(journal_, (std::vector<std::string>{"Back.down", "Back.up"}));
}

TEST_F(EventSystemTest, ACancelledTouchLiftsWithoutAClickAndDragsGoToThePressedElement) {
  Listen(ImageAt("Pad", {0, 0}, {100, 100}));
  engine::Input::FingerDown(3, {50, 50});
  Frames(1);
  // The delta is 500 - 50 = 450 on x.
  engine::Input::FingerMove(3, {500, 50});  // dragged far off: the drag still belongs to the pad
  Frames(1);
  engine::Input::FingerCancel(3);
  Frames(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"Pad.down", "Pad.drag 450", "Pad.up"}));
}

TEST_F(EventSystemTest, TheHandlerMayBeOnAParentOfTheElementHit) {
  // The group has no image and can't be hit itself. The icon is hit but has no handler, so the
  // event climbs to its parent.
  engine::RectTransform& group = engine::UIBuilder::MakeRect(canvas().sceneObject(), "Group");
  Listen(group);
  ImageAt("Icon", {10, 10}, {60, 60}, &group.sceneObject());
  Tap({20, 20});
  EXPECT_EQ(journal_, (std::vector<std::string>{"Group.down", "Group.up", "Group.click"}));
}

TEST_F(EventSystemTest, AnElementDestroyedWhileHeldHearsNothingMore) {
  Listener& listener = Listen(ImageAt("Gone", {0, 0}, {100, 100}));
  engine::Input::FingerDown(1, {50, 50});
  Frames(1);
  // Destroyed between down and up: the event system must let go of the pressed element instead of
  // sending it the release.
  engine::Destroy(&listener.sceneObject());
  engine::Input::FingerUp(1, {50, 50});
  Frames(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"Gone.down"}));
}

}  // namespace
