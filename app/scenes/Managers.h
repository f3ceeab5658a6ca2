#pragma once

namespace app::scenes {

// The process-wide managers every scene carries: the first of each registers and survives scene
// loads, and the copy a later scene brings removes itself.
void BuildManagers();

}  // namespace app::scenes
