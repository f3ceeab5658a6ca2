#pragma once

namespace app::scenes {

// What stands for the phone's services, built once in the start-up scene so the ads load while
// the loader runs, and kept from there: the two ad initiators and the Zobu banner, the house
// ads' view, the notification toasts, and the rating prompt with its panel.
void BuildServices();

}  // namespace app::scenes
