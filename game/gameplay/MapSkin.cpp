/*
 * Picks a look from the game mode at start and puts that one shared material on the object's
 * renderers.
 */
#include "game/gameplay/MapSkin.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/Calculator.h"

void MapSkin::OnStart() { LoadSkin(Calculator::isStoryMode ? 0 : 1); }

void MapSkin::LoadSkin(int skinId) {
  if (skinId < 0 || static_cast<std::size_t>(skinId) >= skins.size())
    throw std::out_of_range("skin " + std::to_string(skinId) + " of '" + sceneObject().name + "', which has " +
                            std::to_string(skins.size()));
  const std::shared_ptr<engine::Material>& skin = skins[static_cast<std::size_t>(skinId)];
  for (engine::Renderer* renderer : sceneObject().GetComponents<engine::Renderer>()) {
    // Overwrites the slots already there, so each renderer keeps its number of materials; they all
    // point to the same material object.
    std::fill(renderer->materials.begin(), renderer->materials.end(), skin);
  }
}
