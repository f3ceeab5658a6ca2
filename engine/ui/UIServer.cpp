/*
 * Registers the UI as an overlay of the render server for exactly its own lifetime and passes each
 * step of the frame on to the events, fades and canvases. The fades are static state, so they are
 * cleared at both ends and none carries over to another server.
 */
#include "engine/ui/UIServer.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Graphic.h"

namespace engine {

UIServer::UIServer(RenderServer* render) : render_(render) {
  Fade::Clear();
  if (render_) render_->AddOverlay(*this);
}

UIServer::~UIServer() {
  if (render_) render_->RemoveOverlay(*this);
  Fade::Clear();
}

void UIServer::ReadInput() {
  if (EventSystem* events = EventSystem::current()) events->Process();
}

void UIServer::SceneBuilt(const std::shared_ptr<const LevelData>&) {
  if (!render_) return;
  for (Graphic* graphic : FindObjectsOfType<Graphic>(true))
    graphic->Preload(Canvas::ScreenLayoutOf(graphic->sceneObject()).scale.y);
}
void UIServer::Animate() { Fade::Advance(Time::delta()); }

void UIServer::Paint(Painter& painter) {
  for (const Canvas* canvas : Canvas::ordered())
    canvas->Visit([&](Graphic& graphic, const ScreenLayout& layout) {
      // Either alpha at 0 makes the product 0, and the graphic is skipped.
      if (graphic.color.a * graphic.tint.a > 0.0f) graphic.Paint(painter, layout);
    });
}

}  // namespace engine
