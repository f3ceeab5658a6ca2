#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/HouseWorld.h"

namespace {

using engine::Vec3;

// The ten-room house of the benchmarks: five rooms along X, two along Z, with doors.
testsupport::HouseWorld TenRooms() { return testsupport::HouseWorld(5, 2, true); }

// A look across a room at eye height, into a wall.
void BM_Raycast(benchmark::State& state) {
  testsupport::HouseWorld world = TenRooms();
  const Vec3 eye = world.house().RoomCenter(2, 0) + Vec3(0.0f, 1.6f, 0.0f);
  const Vec3 direction = glm::normalize(Vec3(1.0f, 0.0f, 0.4f));
  if (!engine::Physics::Raycast(eye, direction, 20.0f)) state.SkipWithError("the ray hit nothing");
  for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(eye, direction, 20.0f));
}
BENCHMARK(BM_Raycast);

// The pursuer's door sense: a sphere of three agent radii beside a doorway.
void BM_OverlapSphere(benchmark::State& state) {
  testsupport::HouseWorld world = TenRooms();
  const Vec3 near = world.house().RoomCenter(2, 0) + Vec3(2.0f, 1.0f, 0.5f);
  std::vector<engine::Collider*> found;
  engine::Physics::OverlapSphere(near, 1.5f, found);
  if (found.empty()) state.SkipWithError("the sphere found nothing");
  for (auto _ : state) {
    engine::Physics::OverlapSphere(near, 1.5f, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK(BM_OverlapSphere);

// One fixed step of the house with two capsule bodies pushed round in circles.
void BM_PhysicsStep(benchmark::State& state) {
  testsupport::HouseWorld world = TenRooms();
  std::vector<engine::RigidBody*> bodies;
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& object = engine::CreateObject("Walker");
    object.transform().position(world.house().RoomCenter(i, 0) + Vec3(0.0f, 0.9f, 0.0f));
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    auto& body = object.AddComponent<engine::RigidBody>();
    body.constraints = engine::RigidBodyConstraints::FreezeRotation;
    bodies.push_back(&body);
  }
  world.physics().Step();
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.02f;
    for (engine::RigidBody* body : bodies) {
      body->velocity({0.0f, body->velocity().y, 0.0f});
      body->AddForce(Vec3(std::cos(angle), 0.0f, std::sin(angle)) * 150.0f);
    }
    world.physics().Step();
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
