#pragma once
// Culling through doorways. Space is cut into zones (the rooms) joined by portals (the openings of
// their doorways). From the zone the eye is in, a zone beyond an open portal is seen only through
// the part of the screen that opening covers, narrowed again at each portal further on; whatever
// lies in zones only where they are not seen is not drawn, and what is drawn is cut to the part of
// the screen its zones are seen through (a scissor). Outside every zone everything is. While
// it is enabled it is the scene's culling beyond the frustum (unless the render server is given
// another).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/DrawItem.h"
#include "engine/render/ScreenRect.h"

namespace engine {

class PortalCulling : public Component, public VisibilityFilter {
 public:
  struct Portal {
    int a = 0, b = 0;            // the zones it joins
    Bounds opening;              // the hole, world space
    std::function<bool()> open;  // whether it can be seen through now; none: always
  };
  std::vector<Bounds> zones;
  std::vector<Portal> portals;

  void BeginCamera(const Camera& camera) override;
  // The union of what the zones the box lies in show of it; the whole screen for a box in no zone.
  ScreenRect Seen(const Bounds& world) const override;

  // Where each zone was seen from the last camera; empty where it was not. All whole when the eye
  // stood outside every zone.
  const std::vector<ScreenRect>& seen() const { return seen_; }
  // The part of the screen a box covers from a camera of this view-projection; the whole screen
  // when it reaches behind the eye, nothing when it lies wholly behind.
  static ScreenRect Project(const Bounds& box, const Mat4& viewProjection);
  // The enabled culling of an active object, if there is one.
  static PortalCulling* active();

 private:
  void Join() final;
  void Leave() final;

  Mat4 viewProjection_{1.0f};
  bool outside_ = true;
  std::vector<ScreenRect> seen_;
};

}  // namespace engine
