/*
 * Finds the part of the screen each zone shows through, then uses it to cull boxes. BeginCamera
 * has to run first for each camera: it stores the view-projection and spreads from the eye's zones
 * through open portals, filling seen_. Seen then cuts a box's own screen rectangle to those of the
 * zones it overlaps.
 */
#include "engine/render/PortalCulling.h"

#include <algorithm>
#include <array>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Touching counts as overlapping, so a box flush with a shared wall belongs to the zones on both
// sides.
bool Overlap(const Bounds& a, const Bounds& b) {
  const Vec3 lowA = a.min(), highA = a.max(), lowB = b.min(), highB = b.max();
  return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y && lowA.z <= highB.z &&
         lowB.z <= highA.z;
}

bool Holds(const Bounds& zone, Vec3 point) {
  const Vec3 low = zone.min(), high = zone.max();
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
         point.z <= high.z;
}

}  // namespace

ScreenRect PortalCulling::Project(const Bounds& box, const Mat4& viewProjection) {
  const Vec3 low = box.min(), high = box.max();
  ScreenRect rect;
  int behind = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
    const Vec4 clip = viewProjection * Vec4(at, 1.0f);
    // Dividing by a w near zero or below would throw the corner far off or mirror it, so such
    // corners are only counted.
    if (clip.w <= 1e-4f) {
      ++behind;
      continue;
    }
    const Vec2 ndc = Vec2(clip) / clip.w;
    rect = rect.Union({ndc, ndc + Vec2(1e-6f)});
  }
  if (behind == 8) return {};
  // The corners in front do not bound a box that crosses the eye's plane, as a doorway does while
  // the eye passes through it, so nothing is narrowed.
  if (behind > 0) return ScreenRect::Whole();
  return rect.Intersect(ScreenRect::Whole());
}

void PortalCulling::BeginCamera(const Camera& camera) {
  viewProjection_ = camera.projectionMatrix() * camera.viewMatrix();
  const Vec3 eye = camera.transform().position();
  seen_.assign(zones.size(), ScreenRect{});
  std::vector<int> frontier;
  // Zones may overlap, and every one that holds the eye is a start.
  for (std::size_t i = 0; i < zones.size(); ++i)
    if (Holds(zones[i], eye)) {
      seen_[i] = ScreenRect::Whole();
      frontier.push_back(static_cast<int>(i));
    }
  outside_ = frontier.empty();
  if (outside_) {
    seen_.assign(zones.size(), ScreenRect::Whole());
    return;
  }
  // A zone is seen again when a new way shows more of it; the rectangles only grow within the
  // screen, and the bound on passes keeps a ring of rooms from going round for long.
  std::size_t passes = 4 * (zones.size() + portals.size());
  // Each pass takes one zone: 3 zones and 2 portals allow at most 20.
  while (!frontier.empty() && passes-- > 0) {
    const int at = frontier.back();
    frontier.pop_back();
    for (const Portal& portal : portals) {
      if ((portal.a != at && portal.b != at) || (portal.open && !portal.open())) continue;
      const int next = portal.a == at ? portal.b : portal.a;
      if (next < 0 || static_cast<std::size_t>(next) >= zones.size()) continue;
      const ScreenRect through =
          seen_[static_cast<std::size_t>(at)].Intersect(Project(portal.opening, viewProjection_));
      ScreenRect& there = seen_[static_cast<std::size_t>(next)];
      const ScreenRect grown = there.Union(through);
      // Looking back through the same portal adds nothing to the zone just left, nor does a portal
      // out of view to the next, so the spread stops here.
      if (grown == there) continue;
      there = grown;
      frontier.push_back(next);
    }
  }
}

ScreenRect PortalCulling::Seen(const Bounds& world) const {
  if (outside_) return ScreenRect::Whole();
  const ScreenRect covers = Project(world, viewProjection_);
  ScreenRect seen;
  bool inAZone = false;
  // Zones added since BeginCamera have no entry in seen_ yet and are passed over.
  for (std::size_t i = 0; i < zones.size() && i < seen_.size(); ++i) {
    if (!Overlap(zones[i], world)) continue;
    inAZone = true;
    seen = seen.Union(seen_[i].Intersect(covers));
  }
  // The flag tells a box whose zones are all unseen, which gets an empty rectangle, from one in no
  // zone, which is not culled here.
  return inAZone ? seen : ScreenRect::Whole();
}

PortalCulling* PortalCulling::active() {
  const auto& all = Registry<PortalCulling>::all();
  return all.empty() ? nullptr : all.front();
}

void PortalCulling::Join() { Registry<PortalCulling>::Add(this); }
void PortalCulling::Leave() { Registry<PortalCulling>::Remove(this); }

}  // namespace engine
