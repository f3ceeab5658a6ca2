#pragma once
// The colours the game's screens share.

#include "engine/core/Math.h"

namespace app::scenes {

inline const engine::Vec4 kPaper{0.86f, 0.82f, 0.72f, 1.0f};  // text
inline const engine::Vec4 kEmber{0.78f, 0.36f, 0.16f, 1.0f};  // what calls for a hand: bars, the main button
inline const engine::Vec4 kInk{0.07f, 0.06f, 0.06f, 0.98f};   // the face of a card
inline const engine::Vec4 kQuiet{0.2f, 0.18f, 0.17f, 0.94f};  // the face of a button that is not the way on

// A colour at another opacity.
inline engine::Vec4 Faded(engine::Vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace app::scenes
