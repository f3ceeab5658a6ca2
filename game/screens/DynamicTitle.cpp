/*
 * Fills the product name into the title on each enable, and throws an error naming the object when
 * it has no text component.
 */
#include "game/screens/DynamicTitle.h"

#include "engine/core/App.h"
#include "game/screens/Placeholder.h"

void DynamicTitle::OnEnable() { text().text = Placeholder::Replace(input, engine::App::productName); }

engine::Text& DynamicTitle::text() const {
  engine::Text* found = GetComponent<engine::Text>();
  if (!found) throw engine::NullReference("DynamicTitle on '" + name() + "' has no Text on its object");
  return *found;
}
