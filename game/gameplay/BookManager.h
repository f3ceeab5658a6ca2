#pragma once
// Places the books at random book points when the game scene starts, and hands the points it
// did not use to the item spawner.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "framework/core/Singleton.h"

class BookManager : public Pelk::Singleton<BookManager> {
 public:
  int spawnLength = 7;
  engine::Template book;
  std::vector<engine::Ref<engine::SceneObject>> spawnPoints;

 protected:
  void OnStart() override;
};
