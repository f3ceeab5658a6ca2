// Engine components belong to their server while they are enabled on an active object, even when
// a subclass overrides OnEnable and OnDisable without calling the base.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsServer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "support/AudioFixture.h"

namespace {

// Game code that forgets the base: each of these has hooks of its own and calls none.
template <class Base>
class Forgetful : public Base {
 protected:
  void OnEnable() override {}
  void OnDisable() override {}
};

class Crate : public engine::Collider {
 protected:
  // A box around the object's own position, which the small OverlapSphere probe at the world
  // origin touches.
  engine::Shape MakeShape(engine::Vec3) const override { return engine::Shape::Box(engine::Vec3(0.5f)); }
  void OnEnable() override {}
  void OnDisable() override {}
};

template <class T>
bool Listed(const std::vector<T*>& all, engine::Component& member) {
  // The cast turns the component into the type the list holds. It reads the object's runtime type,
  // so the component's memory must still exist, even if it has been destroyed.
  return std::find(all.begin(), all.end(), dynamic_cast<T*>(&member)) != all.end();
}

// One kind of component to test: add attaches it to an object and returns it, and member asks the
// matching server, through its list, lookup, query or sound, whether it counts the component right
// now.
struct Row {
  const char* name;
  std::function<engine::Component&(engine::SceneObject&, testsupport::AudioTap&)> add;
  std::function<bool(engine::Component&, testsupport::AudioTap&)> member;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// A source has no list to look in here, so its membership is judged by ear: one non-zero sample is
// enough, and silence must be exactly zero.
bool Heard(testsupport::AudioTap& tap) {
  const std::vector<float> mix = tap.Record(1);
  return std::any_of(mix.begin(), mix.end(), [](float sample) { return sample != 0.0f; });
}

const Row kRows[] = {
    {"MeshRenderer",
     [](engine::SceneObject& o, auto&) -> engine::Component& {
       return o.AddComponent<Forgetful<engine::MeshRenderer>>();
     },
     [](engine::Component& c, auto&) { return Listed(engine::Renderer::all(), c); }},
    {"Light",
     [](engine::SceneObject& o, auto&) -> engine::Component& { return o.AddComponent<Forgetful<engine::Light>>(); },
     [](engine::Component& c, auto&) { return Listed(engine::Light::all(), c); }},
    {"Camera",
     [](engine::SceneObject& o, auto&) -> engine::Component& { return o.AddComponent<Forgetful<engine::Camera>>(); },
     [](engine::Component& c, auto&) { return Listed(engine::Camera::all(), c); }},
    {"Canvas",
     [](engine::SceneObject& o, auto&) -> engine::Component& { return o.AddComponent<Forgetful<engine::Canvas>>(); },
     [](engine::Component& c, auto&) { return Listed(engine::Canvas::ordered(), c); }},
    {"Animator",
     [](engine::SceneObject& o, auto&) -> engine::Component& { return o.AddComponent<Forgetful<engine::Animator>>(); },
     [](engine::Component& c, auto&) { return Listed(engine::Animator::all(), c); }},
    {"EventSystem",
     [](engine::SceneObject& o, auto&) -> engine::Component& {
       return o.AddComponent<Forgetful<engine::EventSystem>>();
     },
     [](engine::Component& c, auto&) { return engine::EventSystem::current() == &c; }},
    {"Joystick",
     [](engine::SceneObject& o, auto&) -> engine::Component& { return o.AddComponent<Forgetful<engine::Joystick>>(); },
     [](engine::Component& c, auto&) { return engine::Joystick::Find("Player") == &c; }},
    {"Collider", [](engine::SceneObject& o, auto&) -> engine::Component& { return o.AddComponent<Crate>(); },
     [](engine::Component& c, auto&) {
       // Colliders are checked through a physics query, so the row also shows that a collider
       // which has left is no longer hit.
       const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(engine::Vec3(0.0f), 0.1f);
       return Listed(found, c);
     }},
    {"AudioSource",
     [](engine::SceneObject& o, testsupport::AudioTap&) -> engine::Component& {
       auto& source = o.AddComponent<Forgetful<engine::AudioSource>>();
       // A constant 0.5 never crosses zero, so even a short recording shows it, and looping keeps
       // the clip from running out between checks.
       source.clip = testsupport::AudioTap::Constant(0.5f, 48000);
       source.loop = true;
       // Played just once, so the checks after reactivating and re-enabling also require the sound
       // to return without another Play.
       source.Play();
       return source;
     },
     [](engine::Component&, testsupport::AudioTap& tap) { return Heard(tap); }},
};

class ServerMembershipTest : public testsupport::EngineFixture, public testing::WithParamInterface<Row> {
 protected:
  ServerMembershipTest() { engine().AddServer<engine::PhysicsServer>(); }
  testsupport::AudioTap tap{engine()};
};

TEST_P(ServerMembershipTest, FollowsTheLifeNotTheHooks) {
  const Row& row = GetParam();
  engine::SceneObject& object = engine::CreateObject(row.name);
  engine::Component& component = row.add(object, tap);
  Frames(1);
  EXPECT_TRUE(row.member(component, tap)) << "enabled";
  // From here on no Frames call separates a change from its check, so membership has to follow
  // inside SetActive, enabled and Destroy themselves. Both ways of leaving, an inactive object and
  // a disabled component, are tried along with the way back.
  object.SetActive(false);
  EXPECT_FALSE(row.member(component, tap)) << "on an inactive object";
  object.SetActive(true);
  EXPECT_TRUE(row.member(component, tap)) << "active again";
  component.enabled(false);
  EXPECT_FALSE(row.member(component, tap)) << "disabled";
  component.enabled(true);
  EXPECT_TRUE(row.member(component, tap)) << "enabled again";
  // Step no frame between this and the last check: a destroyed component's memory goes at the end
  // of the frame, and member still receives a reference to it.
  engine::Destroy(&object);
  EXPECT_FALSE(row.member(component, tap)) << "destroyed";
}

// The row names become the test name suffixes, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Servers, ServerMembershipTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
