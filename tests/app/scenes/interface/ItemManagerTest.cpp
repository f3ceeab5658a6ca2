// The inventory: what a level asks for and the counter that shows it, picking items up, emptying
// the slots, and the victory that the last needed item brings.
#include <gtest/gtest.h>

#include "game/gameplay/Item.h"
#include "support/QuestScreen.h"

namespace {

using app::scenes::ItemIcons;

// Checks how the inventory combines the level record in Calculator::Data, the items held and the
// count of books. Tests put items in directly with AddItem or take them from the house through an
// Item's Interactive, then run a frame where the counter or a slot's picture has to catch up. The
// last three tests bring books and items together, since a victory needs both.
class ItemManagerTest : public testsupport::QuestScreen {
 protected:
  // An item lying in the house, showing `icon` once taken.
  Item& MakeItem(std::shared_ptr<engine::Sprite> icon) {
    Item& item = engine::CreateObject("Item").AddComponent<Item>();
    item.data.render = std::move(icon);
    return item;
  }
  engine::Text& Counter() { return *engine::FindByName("Item Counter")->GetComponent<engine::Text>(); }

  engine::LogCapture log_;
};

TEST_F(ItemManagerTest, TheLevelSaysHowManyItemsAreNeededAndTheCounterShowsThem) {
  struct Case {
    int level, items;
    const char* counter;
    bool shown, full;
  };
  // The columns are level, items added, counter text, whether the counter shows, and whether the
  // need is met. Level 5 needs three, so two items give "2/3" and not full.
  const Case cases[] = {
      {0, 0, "0/0", false, true},  // nothing needed: the counter hides
      {5, 2, "2/3", true, false}, {5, 3, "3/3", true, true}, {1, 2, "1/1", true, true},  // more than needed counts as
                                                                                         // what is needed
      {2, 1, "1/2", true, false}, {3, 1, "1/1", true, true}, {8, 0, "0/3", true, false}, {9, 2, "2/2", true, true},
  };
  for (const Case& c : cases) {
    Calculator::Data::instance().level = c.level;
    // The slots have to be emptied between cases: without this, the two items of the {5, 2} case
    // would still be held when {5, 3} adds its own.
    items().ResetItem();
    for (int i = 0; i < c.items; ++i) items().AddItem({ItemIcons::Key()});
    Frames(1);
    EXPECT_EQ(Counter().text, c.counter) << "level " << c.level;
    EXPECT_EQ(Counter().enabled(), c.shown) << "level " << c.level;
    EXPECT_EQ(items().IsFullItem(), c.full) << "level " << c.level;
  }
}

TEST_F(ItemManagerTest, AnItemBeyondTheSlotsIsTakenAndNotKept) {
  testsupport::EffectSounds collect({Pelk::AudioList::Collect});
  const std::shared_ptr<engine::Sprite> icons[] = {ItemIcons::Key(), ItemIcons::Fuse(), ItemIcons::Candle(),
                                                   ItemIcons::Key()};
  for (const auto& icon : icons) {
    Item& item = MakeItem(icon);
    // Taken before the pick-up, because Interactive destroys the object and leaves `item`
    // dangling. The Ref compares equal to null from then on.
    const engine::Ref<engine::SceneObject> object = &item.sceneObject();
    item.Interactive();
    EXPECT_EQ(object, nullptr) << "taken";
  }
  EXPECT_EQ(collect.played(), 4u);
  // Four sounds but three log lines: the fourth item is heard and leaves the house like the
  // others, but finds no free slot.
  EXPECT_EQ(log_.Count("Add item successfully!"), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items().itemSlots[i]->itemData.render, icons[i]);
}

TEST_F(ItemManagerTest, EmptiedSlotsShowTheEmptyPictureFromTheNextFrame) {
  items().AddItem({ItemIcons::Fuse()});
  Frames(1);
  // This reference is kept across the reset, so the last check reads the same Image again.
  const engine::Image& first = *items().itemSlots[0]->GetComponent<engine::Image>();
  EXPECT_EQ(first.sprite, ItemIcons::Fuse());
  EXPECT_EQ(items().itemSlots[1]->GetComponent<engine::Image>()->sprite, ItemIcons::Empty());
  items().ResetItem();
  EXPECT_EQ(log_.Count("RESET ITEM"), 1u);
  // The slot's data is cleared at once; its picture follows in the next frame.
  EXPECT_EQ(items().itemSlots[0]->itemData.render, nullptr);
  Frames(1);
  EXPECT_EQ(first.sprite, ItemIcons::Empty());
}

TEST_F(ItemManagerTest, TheLastNeededItemWinsAtOnceWhenTheBooksAreDone) {
  Calculator::isStoryMode = true;
  Calculator::Data::instance().level = 1;
  // Eight books are all a story game asks for, so the one item of level 1 is what still holds the
  // victory back.
  calculator().currentBook(8);
  EXPECT_FALSE(Shown("Victory")) << "an item is still needed";
  // The pick-up itself brings the victory: no frame runs and CheckGame is not called from here.
  MakeItem(ItemIcons::Candle()).Interactive();
  EXPECT_TRUE(Shown("Victory"));
  EXPECT_EQ(engine::Time::scale(), 0.0f);
}

TEST_F(ItemManagerTest, TheInventorysOwnCheckWinsInAnyMode) {
  calculator().currentBook(8);
  MakeItem(ItemIcons::Key()).Interactive();
  EXPECT_FALSE(Shown("Victory")) << "the free modes win nothing by books";
  // The books and the item are the same as a line ago; the direct call alone makes the difference,
  // as it does not ask for story mode.
  items().CheckGame();
  EXPECT_TRUE(Shown("Victory"));
}

TEST_F(ItemManagerTest, TheInventorysOwnCheckWinsNothingWithoutTheItemsOrTheBooks) {
  Calculator::Data::instance().level = 1;  // one item needed
  calculator().currentBook(8);
  items().CheckGame();
  EXPECT_FALSE(Shown("Victory")) << "no item yet";
  MakeItem(ItemIcons::Key()).Interactive();
  // The item is held now, so setting the count back to seven leaves the books as the one thing
  // missing.
  calculator().currentBook(7);
  items().CheckGame();
  EXPECT_FALSE(Shown("Victory")) << "a book short";
}

}  // namespace
