/*
 * Builds the hidden page that asks for the phone to be turned and hands it to the TurnPhonePage
 * component, which switches it on and off.
 */
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "app/scenes/interface/InterfaceSprites.h"
#include "app/scenes/interface/TurnPhonePage.h"
#include "engine/ui/Canvas.h"

namespace app::scenes {

using engine::UIBuilder;
using engine::Vec2;

void BuildTurnPhonePage(engine::SceneObject& canvas) {
  // Laid out for a screen held upright, under the banner that stays at its top.
  canvas.GetComponent<engine::Canvas>()->referenceResolution = {720.0f, 1280.0f};
  engine::SceneObject& page = MakeVeil(canvas, "Turn Phone Page", 0.97f);
  engine::Image& phone = UIBuilder::MakeImage(page, "Phone", kEmber);
  phone.sprite = InterfaceSprites::TurnPhone();
  phone.raycastTarget = false;
  UIBuilder::Place(phone, Vec2(0.5f), {300, 300}, {0, 200});
  UIBuilder::Place(MakeTitle(page, "Title", "TURN YOUR PHONE", 56.0f), Vec2(0.5f), {660, 80}, {0, -20});
  UIBuilder::Place(MakeLabel(page, "Line", "Dark Sums is played with the phone on its side. The game waits for you.",
                             kSmallText, Faded(kPaper, 0.85f)),
                   Vec2(0.5f), {620, 200}, {0, -170});
  page.SetActive(false);
  // The component goes on the canvas, not on the page it switches, so hiding the page does not
  // take the listener down with it. Show does nothing while page is unset.
  canvas.AddComponent<TurnPhonePage>().page = &page;
}

}  // namespace app::scenes
