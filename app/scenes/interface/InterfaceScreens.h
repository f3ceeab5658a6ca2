#pragma once
// The screens of the persisting interface, each built under the canvas it is drawn on and wired
// to the managers it serves. GameInterface::Ensure calls them once a process.

#include "app/scenes/interface/GameInterface.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/ItemManager.h"
#include "game/screens/UIManager.h"

namespace app::scenes {

// The full-screen image a catch fades in, tagged "Finish", clear and never in the way of a touch.
void BuildBloodOverlay(engine::SceneObject& canvas);
// The joystick, the run and action buttons, the reticle, the book counter, the level, the item
// slots and the home button, with the middle of the top edge left to the banner.
void BuildPlayScreen(engine::SceneObject& canvas, GameInterface& ui, Calculator& calculator, ItemManager& items,
                     UIManager& menus);
// The captions of the sounds a player must act on, along the bottom edge.
void BuildCaptions(engine::SceneObject& canvas, UIManager& menus);
// The revive, out-of-time and victory panels.
void BuildPanels(engine::SceneObject& canvas, Calculator& calculator, UIManager& menus);
// The panel each mode opens with, its paragraph typed out.
void BuildModeTutorials(engine::SceneObject& canvas, UIManager& menus);
void BuildMainMenu(engine::SceneObject& canvas, UIManager& menus);
void BuildSelector(engine::SceneObject& canvas, UIManager& menus);
// The settings, opened from the main menu, and the page that asks before the progress is reset.
void BuildSettings(engine::SceneObject& canvas, UIManager& menus);
// The page over a held game while the screen is taller than wide, on a canvas of its own.
void BuildTurnPhonePage(engine::SceneObject& canvas);
// The general page of how to play, opened from the main menu.
void BuildHowToPlay(engine::SceneObject& canvas, UIManager& menus);

}  // namespace app::scenes
