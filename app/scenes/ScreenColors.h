#pragma once
// The colours the game's screens share.

#include "engine/core/Math.h"

namespace app::scenes {

inline const engine::Vec4 kPaper{0.86f, 0.82f, 0.72f, 1.0f};  // text
inline const engine::Vec4 kEmber{0.78f, 0.36f, 0.16f, 1.0f};  // what calls for a hand: bars, the main button

}  // namespace app::scenes
