#include <benchmark/benchmark.h>

#include <memory>

#include "app/figures/Grandma.h"
#include "app/figures/GrandmaMotion.h"
#include "engine/animation/AnimationServer.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/platform/PlatformServer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSettings.h"

namespace {

using engine::Vec3;
using engine::Vec4;

void Solid(std::shared_ptr<engine::Mesh> mesh, Vec3 at, const std::shared_ptr<engine::Material>& material) {
  engine::SceneObject& object = engine::CreateObject("Solid");
  object.transform().localPosition(at);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = {material};
}

// Grandma walking toward the camera down a hall of 20 m by 16 m under twenty lamps on a 4 m grid,
// with a table and a chair under each lamp: at 1280x720 headless on Mesa's software renderer,
// every thing lit by the lamps that reach it, her skin posed in the shader. Each frame is waited
// for until drawn, as in BM_RoomFrame.
void BM_FigureFrame(benchmark::State& state) {
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  engine::Engine game(std::move(options));
  engine::WindowOptions window;
  window.headless = true;
  auto& platform = game.AddServer<engine::PlatformServer>(window);
  auto& render = game.AddServer<engine::RenderServer>(platform.window());
  game.AddServer<engine::AnimationServer>();
  engine::RenderSettings::current = {};
  engine::RenderSettings::current.ambientLight = Vec3(0.1f);
  engine::RenderSettings::current.fog = true;
  engine::RenderSettings::current.fogEndDistance = 14.0f;

  const auto wood = engine::Material::Make(Vec4(0.35f, 0.25f, 0.18f, 1.0f));
  Solid(engine::Primitives::Plane({20, 16}), Vec3(0.0f), wood);
  for (int x = 0; x < 5; ++x)
    for (int z = 0; z < 4; ++z) {
      const Vec3 at{-8.0f + 4.0f * static_cast<float>(x), 0.0f, -6.0f + 4.0f * static_cast<float>(z)};
      engine::SceneObject& lamp = engine::CreateObject("Lamp");
      lamp.transform().localPosition(at + Vec3(0.0f, 2.4f, 0.0f));
      auto& light = lamp.AddComponent<engine::Light>();
      light.color = Vec3(1.0f, 0.85f, 0.65f);
      light.range = 4.5f;
      Solid(engine::Primitives::Box({1.2f, 0.05f, 0.7f}), at + Vec3(1.0f, 0.75f, 1.0f), wood);
      Solid(engine::Primitives::Box({0.45f, 0.9f, 0.45f}), at + Vec3(1.0f, 0.45f, 0.2f), wood);
    }
  engine::SceneObject& eye = engine::CreateObject("Eye");
  eye.transform().localPosition({0.0f, 1.6f, -7.5f});
  eye.AddComponent<engine::Camera>().fieldOfView = 62.0f;
  engine::SceneObject& pursuer = engine::CreateObject("Pursuer");
  pursuer.transform().localEulerAngles({0.0f, 180.0f, 0.0f});
  app::figures::MakeGrandma(pursuer);

  float z = 6.0f;
  const auto frame = [&] {
    z = z < -5.0f ? 6.0f : z - app::figures::kWalkSpeed / 60.0f;
    pursuer.transform().localPosition({0.5f, 0.0f, z});
    game.Step();
    render.Finish();
  };
  for (int i = 0; i < 10; ++i) frame();  // shaders compiled, buffers uploaded
  for (auto _ : state) frame();
  state.counters["draws"] = render.drawCalls();
  engine::RenderSettings::current = {};
}
BENCHMARK(BM_FigureFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
