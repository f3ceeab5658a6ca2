// Input and the lists the servers walk belong to an engine: a second engine starts with none of
// the first one's, and an engine that goes while another runs tears down in its own world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/core/Registry.h"

namespace {

class Member final : public engine::Component {
 public:
  std::size_t* membersAtLeave = nullptr;  // how many its world listed as it left
  bool* wHeldAtLeave = nullptr;           // whether its engine's input held W then

 private:
  void Join() override { engine::Registry<Member>::Add(this); }
  void Leave() override {
    if (membersAtLeave) *membersAtLeave = engine::Registry<Member>::all().size();
    if (wHeldAtLeave) *wHeldAtLeave = engine::Input::GetKey(engine::Key::W);
    engine::Registry<Member>::Remove(this);
  }
};

std::unique_ptr<engine::Engine> MakeEngine() {
  return std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
}

TEST(EngineState, EachEngineHasItsOwnInputAndMembers) {
  auto first = MakeEngine();
  std::size_t firstAtLeave = 0;
  bool wHeldAtLeave = false;
  Member& member = engine::CreateObject("Member").AddComponent<Member>();
  member.membersAtLeave = &firstAtLeave;
  member.wHeldAtLeave = &wHeldAtLeave;
  engine::Input::KeyDown(engine::Key::W);
  engine::Input::Update();
  ASSERT_TRUE(engine::Input::GetKey(engine::Key::W));
  ASSERT_EQ(engine::Registry<Member>::all().size(), 1u);

  auto second = MakeEngine();
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
  EXPECT_TRUE(engine::Registry<Member>::all().empty());
  engine::CreateObject("Member").AddComponent<Member>();
  engine::CreateObject("Member").AddComponent<Member>();

  first.reset();  // the older one goes first
  EXPECT_EQ(firstAtLeave, 1u) << "its member left its own world";
  EXPECT_TRUE(wHeldAtLeave) << "and read its own input";
  EXPECT_EQ(engine::Registry<Member>::all().size(), 2u);
}

}  // namespace
