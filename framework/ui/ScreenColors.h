#pragma once
// The colours of the game's screens, the house ads' among them: one table, so a colour has one
// value wherever it shows. The first group is every screen's; the others are grouped by where
// they show.

#include "engine/core/Math.h"

namespace Pelk::ScreenColors {

inline const engine::Vec4 kPaper{0.86f, 0.82f, 0.72f, 1.0f};  // text
inline const engine::Vec4 kEmber{0.78f, 0.36f, 0.16f, 1.0f};  // what calls for a hand: bars, the main button
inline const engine::Vec4 kInk{0.07f, 0.06f, 0.06f, 0.98f};   // the face of a card
inline const engine::Vec4 kQuiet{0.2f, 0.18f, 0.17f, 0.94f};  // the face of a button that is not the way on
inline const engine::Vec4 kSoot{0.1f, 0.08f, 0.07f, 1.0f};    // the darkest marks: Tally's feet, a wick
inline const engine::Vec4 kWhite{1.0f};                       // a sprite painted white, tinted where it is used

// A colour at another opacity.
inline engine::Vec4 Faded(engine::Vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// Menus, panels and the play screen.
inline const engine::Vec4 kCardFace{0.11f, 0.09f, 0.08f, 0.94f};  // a mode's card on the selector
inline const engine::Vec4 kShade{0.05f, 0.04f, 0.04f, 0.6f};      // the dark face of a round button, under its mark
inline const engine::Vec4 kReticle{0.95f, 0.16f, 0.12f, 0.9f};    // the red dot

// The house ads.
inline const engine::Vec4 kAdFace{0.05f, 0.04f, 0.04f, 0.97f};  // the banner strip, darker than a card

// The calculator screen.
inline const engine::Vec4 kBackdrop{0.03f, 0.025f, 0.02f, 0.94f};
inline const engine::Vec4 kLcd{0.1f, 0.13f, 0.09f, 1.0f};
inline const engine::Vec4 kLcdInk{0.74f, 0.86f, 0.55f, 1.0f};
inline const engine::Vec4 kKeyFace{0.2f, 0.16f, 0.13f, 1.0f};
inline const engine::Vec4 kClearFace{0.4f, 0.13f, 0.1f, 1.0f};
inline const engine::Vec4 kWood{0.45f, 0.28f, 0.16f, 1.0f};
inline const engine::Vec4 kRightMark{0.48f, 0.78f, 0.42f, 1.0f};
inline const engine::Vec4 kWrongMark{0.86f, 0.3f, 0.24f, 1.0f};

// The items' icons.
inline const engine::Vec4 kBrass{0.83f, 0.64f, 0.27f, 1.0f};
inline const engine::Vec4 kBrassShade{0.55f, 0.4f, 0.15f, 1.0f};
inline const engine::Vec4 kPorcelain{0.9f, 0.88f, 0.82f, 1.0f};
inline const engine::Vec4 kSteel{0.62f, 0.64f, 0.66f, 1.0f};
inline const engine::Vec4 kWax{0.93f, 0.89f, 0.76f, 1.0f};
inline const engine::Vec4 kFlame{0.98f, 0.58f, 0.16f, 1.0f};
inline const engine::Vec4 kFlameCore{1.0f, 0.9f, 0.55f, 1.0f};

}  // namespace Pelk::ScreenColors
