#pragma once
// How Grandma moves: her animator's states, clips and ways between them.
//
//   "Idle"    standing, leaning on her cane and looking about (the state she starts in)
//   "Walk"    a hurried, stooping walk whose steps match kWalkSpeed; its pace follows the
//             float "Pace" (1 at kWalkSpeed), and it is taken while the float "Speed" (metres
//             a second over the ground) is above 0.4, left again below 0.25
//   "Attack"  the cane raised and brought down, the free hand clawing, while her legs keep
//             striding; the trigger "Attack" takes it from any state, and at its end she goes
//             back to walking or standing as "Speed" says. As the cane comes down the clip's
//             event calls "AttackCallback" on the figure's object (AnimationCallback's sound).

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace app::figures {

inline constexpr float kWalkSpeed = 3.3f;  // metres a second at which the walk's feet stay planted

std::shared_ptr<engine::AnimatorController> GrandmaController();

}  // namespace app::figures
