/*
 * Opens the used leaf first, so it opens even when its own collider lies outside the radius.
 */
#include "game/gameplay/BigDoor.h"

#include "engine/physics/Physics.h"

void BigDoor::OpenNearbyDoor(engine::Vec3 hitPoint) {
  OpenDoor();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(hitPoint, kNearby))
    if (auto* leaf = collider->sceneObject().GetComponent<BigDoor>()) leaf->OpenDoor();
}
