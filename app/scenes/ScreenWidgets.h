#pragma once
// The pieces the game's screens are made of, in their shared look: labels, titles, buttons, the
// veil that covers the game under a screen, and the cards that hold a panel. Positions and sizes
// are canvas units, placed about an anchor of the parent (its middle unless told).

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "framework/ui/ScreenColors.h"

namespace app::scenes {

// The screens speak in the one colour table.
using namespace Pelk::ScreenColors;

engine::Text& MakeLabel(engine::SceneObject& parent, std::string name, std::string text, float fontSize,
                        engine::Vec4 color = kPaper, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label in the bold face of the buttons and the counters.
engine::Text& MakeBoldLabel(engine::SceneObject& parent, std::string name, std::string text, float fontSize,
                            engine::Vec4 color = kPaper,
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label in the serif face of the titles.
engine::Text& MakeTitle(engine::SceneObject& parent, std::string name, std::string text, float fontSize);

// A flat button with its label. 100 units or more across keeps it over 9 mm on a 6-inch phone.
engine::Button& MakeButton(engine::SceneObject& parent, std::string name, std::string label, engine::Vec4 color,
                           engine::Vec2 size, engine::Vec2 position, engine::Vec2 anchor = engine::Vec2(0.5f));
// A button that is its picture alone, tinted paper.
engine::Button& MakeIconButton(engine::SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> icon,
                               engine::Vec2 size, engine::Vec2 position, engine::Vec2 anchor = engine::Vec2(0.5f));

// Covers the whole canvas and takes every touch, so nothing underneath answers.
engine::SceneObject& MakeVeil(engine::SceneObject& parent, std::string name, float alpha);
// The face of a panel, with an ember rule along its top.
engine::SceneObject& MakeCard(engine::SceneObject& parent, std::string name, engine::Vec2 size,
                              engine::Vec2 position = engine::Vec2(0.0f));

}  // namespace app::scenes
