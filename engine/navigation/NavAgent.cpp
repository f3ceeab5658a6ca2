/*
 * Keeps an agent at a point on the navigation mesh and walks that point along a Detour corridor,
 * writing the transform only at the end of each step. SetDestination stores a goal and Plan turns
 * it into a corridor, which Steer then follows; Place must have put the agent on a polygon before
 * either can work. The transform's change count, kept after the agent's own writes, is how Advance
 * notices that other code moved the object.
 */
#include "engine/navigation/NavAgent.h"

#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// Steer looks only this many corners ahead; a path with more of them is not near its end yet.
constexpr int kMaxCorners = 4;
// Nearer than this, with no stopping distance, the goal counts as reached.
constexpr float kArrival = 0.01f;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

NavMeshData* CurrentMesh() {
  NavigationServer* server = NavigationServer::current();
  return server ? server->mesh() : nullptr;
}

}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(NavMeshData::kMaxPath); }

NavAgent::~NavAgent() = default;

void NavAgent::OnCreate() {
  if (!GetComponent<RigidBody>()) sceneObject().AddComponent<RigidBody>().isKinematic = true;
}

void NavAgent::Join() {
  if (NavigationServer* server = NavigationServer::current()) server->Add(*this);
}

void NavAgent::Leave() {
  if (NavigationServer* server = NavigationServer::current()) server->Remove(*this);
  Unplace();
}

bool NavAgent::SetDestination(Vec3 target) {
  NavMeshData* mesh = CurrentMesh();
  if (!mesh || !isActiveAndEnabled()) return false;
  if (!placed_ && !Place(Feet(), *mesh)) return false;
  if (moving_ && target == goal_) return true;  // the same goal keeps its path
  // Kept as asked, not snapped to the mesh, so that Place can plan to it again from another
  // position.
  goal_ = target;
  return Plan(*mesh);
}

void NavAgent::ResetPath() {
  moving_ = false;
  remaining_ = 0.0f;
}

bool NavAgent::Warp(Vec3 position) {
  NavMeshData* mesh = CurrentMesh();
  // The path goes first, because Place plans again toward the old goal while moving_ is set.
  ResetPath();
  velocity_ = Vec3(0.0f);
  if (!mesh || !Place(position - Vec3(0.0f, baseOffset, 0.0f), *mesh)) return false;
  if (updatePosition) {
    transform().position(nextPosition());
    writtenChange_ = transform().changeCount();
  }
  return true;
}

Vec3 NavAgent::destination() const {
  if (!moving_) return position_;
  const float* target = corridor_->getTarget();
  return {target[0], target[1], target[2]};
}

Vec3 NavAgent::Feet() const { return transform().position() - Vec3(0.0f, baseOffset, 0.0f); }

bool NavAgent::Place(Vec3 feet, NavMeshData& mesh) {
  const auto at = mesh.Locate(feet, NavMeshData::kSearchExtents, NavMeshData::Filter(areaMask));
  if (!at) {
    if (!warnedOffMesh_) Log::Warning("the navigation agent on '" + name() + "' is not near the navigation mesh");
    // Advance tries again each frame while the agent is off the mesh, so without this flag the
    // warning would repeat every frame.
    warnedOffMesh_ = true;
    placed_ = false;
    return false;
  }
  corridor_->reset(at->poly, &at->point.x);
  position_ = at->point;
  placed_ = true;
  writtenChange_ = transform().changeCount();
  // A moved agent keeps its goal, but the old corridor starts at the wrong polygon and has to be
  // replaced.
  if (moving_) Plan(mesh);
  return true;
}

// Needs a placed agent, since the search starts from the corridor's first polygon. On failure the
// corridor is left alone and moving_ turns false.
bool NavAgent::Plan(NavMeshData& mesh) {
  const dtQueryFilter filter = NavMeshData::Filter(areaMask);
  const auto end = mesh.Locate(goal_, NavMeshData::kSearchExtents, filter);
  dtPolyRef path[NavMeshData::kMaxPath];
  Vec3 reached;
  const int count =
      end ? mesh.FindPath({corridor_->getFirstPoly(), position_}, *end, filter, path, NavMeshData::kMaxPath, reached)
          : 0;
  moving_ = count > 0;
  // A straight-line estimate that holds until Steer measures the distance along the corners.
  remaining_ = moving_ ? glm::distance(position_, reached) : 0.0f;
  if (moving_) corridor_->setCorridor(&reached.x, path, count);
  return moving_;
}

void NavAgent::Unplace() {
  placed_ = moving_ = false;
  velocity_ = Vec3(0.0f);
}

void NavAgent::Advance(float dt, NavMeshData& mesh) {
  if (!placed_) {
    if (!Place(Feet(), mesh)) return;
  } else if (updatePosition && transform().changeCount() != writtenChange_) {
    Place(Feet(), mesh);  // code moved the object
  }
  // Placement is still handled while time stands still, but Steer divides by dt and must not run
  // with zero.
  if (dt <= 0.0f) return;
  Steer(dt, mesh);
  if (updateRotation) Turn(dt);
  if (updatePosition && transform().position() != nextPosition()) transform().position(nextPosition());
  // Read after both the rotation and the position are written, or the next frame would take the
  // agent's own change for a move by other code.
  writtenChange_ = transform().changeCount();
}

void NavAgent::Steer(float dt, NavMeshData& mesh) {
  const dtQueryFilter filter = NavMeshData::Filter(areaMask);
  Vec3 desired(0.0f);
  float room = std::numeric_limits<float>::infinity();  // how far it may go before it must stop
  if (moving_) {
    Vec3 corners[kMaxCorners];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count = corridor_->findCorners(&corners[0].x, flags, polys, kMaxCorners, &mesh.query(), &filter);
    // No corners are left when the agent is practically at the target; otherwise the flag tells
    // whether the last corner found is the end of the path.
    const bool nearEnd = count == 0 || (flags[count - 1] & DT_STRAIGHTPATH_END);
    float along = 0.0f;
    Vec3 from = position_;
    for (int i = 0; i < count; ++i) {
      along += glm::distance(from, corners[i]);
      from = corners[i];
    }
    // Beyond the last corner found, the rest of the way is counted as a straight line, so a long
    // winding path reads shorter than it is.
    remaining_ = along + (nearEnd ? 0.0f : glm::distance(from, destination()));
    if (nearEnd && along <= std::max(stoppingDistance, kArrival)) {
      moving_ = false;
      velocity_ = Vec3(0.0f);
      return;
    }
    const Vec3 heading = Flat((count > 0 ? corners[0] : destination()) - position_);
    float wanted = speed;
    if (nearEnd) {
      room = std::max(along - stoppingDistance, 0.0f);
      // From v² = 2·a·d, the highest speed that can still be braked to zero in the room left. With
      // acceleration 8 and 0.5625 m to go it is 3 m/s.
      if (autoBraking) wanted = std::min(speed, std::sqrt(2.0f * std::max(acceleration, 0.0f) * room));
    }
    const float length = glm::length(heading);
    if (length > 1e-6f) desired = heading * (wanted / length);
  }

  Vec3 change = desired - velocity_;
  // Limits the change of velocity, so speeding up, braking and cornering share one budget: at
  // acceleration 8, a 0.02 s frame changes it by at most 0.16 m/s. With no path, desired is zero
  // and the agent coasts to rest the same way.
  const float most = std::max(acceleration, 0.0f) * dt;
  if (const float length = glm::length(change); length > most) change *= most / length;
  velocity_ += change;
  Vec3 step = velocity_ * dt;
  const float stepLength = glm::length(step);
  if (stepLength < 1e-7f) return;
  // Without autoBraking the agent arrives at full speed, and this alone keeps the step from
  // passing the stopping point.
  if (stepLength > room) step *= room / stepLength;

  const Vec3 wish = position_ + step;
  // The corridor slides the move along the mesh boundary and updates its polygons, so the position
  // reached may differ from the wish.
  corridor_->movePosition(&wish.x, &mesh.query(), &filter);
  const float* at = corridor_->getPos();
  Vec3 moved(at[0], at[1], at[2]);
  moved.y = mesh.HeightAt(corridor_->getFirstPoly(), moved);
  velocity_ = Flat(moved - position_) / dt;  // what it really made: walls slow it
  position_ = moved;
}

void NavAgent::Turn(float dt) {
  const Vec3 heading = Flat(velocity_);
  // Under about 1 mm/s the direction is noise, so the agent keeps facing as it was.
  if (glm::dot(heading, heading) < 1e-6f) return;
  const Vec3 forward = Flat(transform().forward());
  const float wanted = glm::degrees(std::atan2(heading.x, heading.z));
  const float current = glm::dot(forward, forward) > 1e-8f ? glm::degrees(std::atan2(forward.x, forward.z)) : wanted;
  const float most = std::max(angularSpeed, 0.0f) * dt;
  // The shift by 180 picks the short way round, given a wrap to 0..360: from 170 to -170 the
  // difference -340 becomes -160, wraps to 200 and ends as a turn of 20 degrees.
  const float turn = std::clamp(WrapDegrees(wanted - current + 180.0f) - 180.0f, -most, most);
  // Only the yaw is kept; pitch and roll are set to zero.
  transform().rotation(EulerToQuat({0.0f, current + turn, 0.0f}));
}

}  // namespace engine
