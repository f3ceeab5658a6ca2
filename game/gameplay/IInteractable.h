#pragma once
// What the player can act on: a door, a book, an item. The player's reach test looks for a
// component implementing it on the object whose collider the interaction ray hits.

class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual void Interactive() = 0;
};
