#pragma once
// Grandma, the pursuer's figure: an old woman of our own, stooped, grey hair in a bun, a long
// black-plum dress and a grey shawl, a pale face and pale hands that show first in the dark, and
// a cane in her right hand; 1.6 m tall. A skinned mesh on a skeleton of 15 bones, moved by an
// animator whose states, trigger and event GrandmaMotion.h lists.

#include "engine/core/SceneObject.h"

namespace app::figures {

// Builds her under `parent`, standing on its origin and facing along its forward axis. Returns
// her root, "Grandma Model", which carries the skinned mesh renderer (materials: dress, shawl,
// skin, hair, wood and leather, eyes), the animator and the gait that feeds it her speed; her
// bones hang under it ("Hips/Spine/Chest/Neck/Head", ".../RightUpperArm/RightForearm/RightHand").
engine::SceneObject& MakeGrandma(engine::SceneObject& parent);

}  // namespace app::figures
