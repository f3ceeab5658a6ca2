// The pickups of the game scene: seven books and the three items, each at a point of its own,
// each seen by the player's reach.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "app/Game.h"
#include "app/scenes/game/ItemIcons.h"
#include "app/scenes/house/HouseLayout.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/Book.h"
#include "game/gameplay/BookManager.h"
#include "game/gameplay/Item.h"
#include "support/TempFolder.h"

namespace {

using app::scenes::ItemIcons;

TEST(PickupsTest, TheHouseHoldsSevenBooksAndThreeItemsWithinReach) {
  // Declared before the game so that it is destroyed after it: the data directory outlives
  // everything that may still write there.
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  auto game = app::MakeGame(options);
  game->scenes().SwitchTo(1);
  game->Step();
  game->Step();

  std::vector<engine::SceneObject*> pickups;
  // Keyed on the exact x and z alone, so two pickups at one spot collapse into one entry even at
  // different heights.
  std::set<std::pair<float, float>> places;
  for (Book* book : engine::FindObjectsOfType<Book>()) pickups.push_back(&book->sceneObject());
  EXPECT_EQ(pickups.size(), 7u);
  std::set<std::shared_ptr<engine::Sprite>> icons;
  for (Item* item : engine::FindObjectsOfType<Item>()) {
    pickups.push_back(&item->sceneObject());
    icons.insert(item->data.render);
  }
  // Shared pointers compare by address, so this holds only while each icon function returns the
  // very sprite the item was given, not an equal copy.
  EXPECT_EQ(icons,
            (std::set<std::shared_ptr<engine::Sprite>>{ItemIcons::Key(), ItemIcons::Fuse(), ItemIcons::Candle()}));

  for (engine::SceneObject* pickup : pickups) {
    SCOPED_TRACE(pickup->name);
    const engine::Vec3 at = pickup->transform().position();
    places.insert({at.x, at.z});
    const auto* collider = pickup->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->isTrigger());
    EXPECT_EQ(pickup->layer, 0);
    // The player's reach test: layer 0 only, no triggers.
    const engine::Vec3 above = at + engine::Vec3(0.0f, collider->size.y + 0.05f, 0.0f);
    // For a collider 0.05 high the ray starts 0.10 above the pickup's position and ends 0.10 below
    // it. The nearest hit must be the pickup itself, not the furniture or floor under it.
    const auto hit = engine::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, 0.2f, 1u, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->sceneObject(), pickup);
  }
  EXPECT_EQ(places.size(), pickups.size()) << "one pickup a point";
  // Each book uses up one point: of 38 book points, 31 remain.
  EXPECT_EQ(BookManager::instance->spawnPoints.size(), app::scenes::HouseLayout::Shipped()->bookPoints.size() - 7)
      << "the book points left for Grandma's patrol";
}

}  // namespace
