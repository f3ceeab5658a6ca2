/*
 * Shows the current item's picture in the slot on each update, looking the image component up once
 * and keeping it.
 */
#include "game/gameplay/ItemSlot.h"

#include "game/gameplay/ItemManager.h"

void ItemSlot::OnUpdate() { render().sprite = itemData.render ? itemData.render : ItemManager::instance->emptyItem; }

engine::Image& ItemSlot::render() {
  if (!_render) _render = GetComponent<engine::Image>();
  return *_render;
}
