// Scratch: renders the house from the views in $VIEWS (name x y z pitch yaw [story]) to $VIEW_DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/Game.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderServer.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Grandma.h"
#include "game/screens/UIManager.h"
#include "support/TempFolder.h"

namespace {
TEST(ScratchView, Render) {
  // VIEWS is the path of a text file with one view to a line. VIEW_DIR must be set along with it,
  // as it is joined into each picture's path.
  const char* views = std::getenv("VIEWS");
  if (!views) GTEST_SKIP();
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  options.screenshot = folder.path() / "x.png";
  auto game = app::MakeGame(options);
  // Set before the switch so that it already holds while the scene loads. It is static and
  // outlives this game, hence the reset at the end.
  Calculator::isStoryMode = true;
  game->scenes().SwitchTo(1);
  game->Step();
  engine::FindObjectOfType<UIManager>()->CloseMainMenu();
  for (int i = 0; i < 2; ++i) game->Step();
  // Moved far off, away from the views around the house.
  engine::FindByName("Grandma")->transform().position({100, 0, 100});
  std::ifstream in(views);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    float x, y, z, pitch, yaw;
    // A blank or incomplete line is skipped, and whatever follows the yaw is left unread.
    if (!(words >> name >> x >> y >> z >> pitch >> yaw)) continue;
    engine::SceneObject& eye = *engine::FindByName("Main Camera");
    eye.transform().position({x, y, z});
    eye.transform().rotation(engine::EulerToQuat({pitch, yaw, 0.0f}));
    // Three steps let the scene catch up with the new eye. The pose is then set again in case
    // those steps moved the camera, and one more step renders the frame that is saved.
    for (int i = 0; i < 3; ++i) game->Step();
    eye.transform().position({x, y, z});
    eye.transform().rotation(engine::EulerToQuat({pitch, yaw, 0.0f}));
    game->Step();
    // The first word names the picture: "hall 12.5 1.6 1.4 0 90" is saved as hall.png.
    game->GetServer<engine::RenderServer>()->lastFrame().SavePng(std::string(std::getenv("VIEW_DIR")) + "/" + name + ".png");
  }
  Calculator::isStoryMode = false;
}
}  // namespace
#include "engine/navigation/NavMesh.h"
#include "app/scenes/house/HouseBuilder.h"
#include "support/SimulationFixture.h"
namespace {
class ScratchNav : public testsupport::SimulationFixture {};
TEST_F(ScratchNav, Probe) {
  // PROBE holds the numbers themselves, six for each pair of points; an incomplete last group ends
  // the loop.
  const char* pts = std::getenv("PROBE");
  if (!pts) GTEST_SKIP();
  LoadScene([] { const auto model = app::scenes::HouseModel::Shipped(); app::scenes::HouseBuilder::Build(*model, model->layout->plan.story); });
  Frames(1);
  std::istringstream in(pts);
  float ax, ay, az, bx, by, bz;
  while (in >> ax >> ay >> az >> bx >> by >> bz) {
    auto a = engine::NavMesh::NearestPoint({ax, ay, az}, 1.0f);
    auto b = engine::NavMesh::NearestPoint({bx, by, bz}, 1.0f);
    std::printf("A %s  B %s\n", a ? "on" : "off", b ? "on" : "off");
    if (a) std::printf("  a %.2f %.2f %.2f\n", a->x, a->y, a->z);
    if (b) std::printf("  b %.2f %.2f %.2f\n", b->x, b->y, b->z);
    // The path is asked for between the points as given, not the snapped ones, so it is printed
    // even when an end is reported off.
    auto path = engine::NavMesh::CalculatePath({ax, ay, az}, {bx, by, bz});
    for (auto& p : path) std::printf("   (%.2f %.2f %.2f)", p.x, p.y, p.z);
    std::printf("\n");
  }
}
}
namespace {
TEST(ScratchLayout, BoxesAt) {
  const char* at = std::getenv("AT");
  if (!at) GTEST_SKIP();
  float x, y, z; std::istringstream(at) >> x >> y >> z;
  const auto& layout = *app::scenes::HouseLayout::Shipped();
  for (const auto& body : layout.bodies)
    for (const auto& box : body.boxes) {
      const engine::Vec3 c = body.pose.ToWorld(box.centre);
      // Half the size plus 5 cm of slack: a box 1 m wide matches up to 0.55 m from its centre.
      const engine::Vec3 h = box.size * 0.5f + 0.05f;
      // A negative y matches boxes at any height.
      if (std::abs(c.x - x) < h.x && std::abs(c.z - z) < h.z && (y < 0 || std::abs(c.y - y) < h.y))
        std::printf("%s room %d nav %d centre %.2f %.2f %.2f size %.2f %.2f %.2f\n", body.name.c_str(), body.room, body.navigation, c.x, c.y, c.z, box.size.x, box.size.y, box.size.z);
    }
}
}
namespace {
TEST_F(ScratchNav, Grid) {
  const char* at = std::getenv("GRID");
  if (!at) GTEST_SKIP();
  float x0, x1, y, z0, z1; std::istringstream(at) >> x0 >> x1 >> y >> z0 >> z1;
  LoadScene([] { const auto model = app::scenes::HouseModel::Shipped(); app::scenes::HouseBuilder::Build(*model, model->layout->plan.story); });
  Frames(1);
  // Rows run from the largest z down, so the print reads like a map with z upward and x to the
  // right. The small slack keeps the last row and column in spite of rounding in the repeated 0.1
  // steps: 0 to 1 gives 11 columns.
  for (float z = z1; z >= z0 - 1e-3f; z -= 0.1f) {
    std::printf("%6.2f ", z);
    for (float x = x0; x <= x1 + 1e-3f; x += 0.1f) {
      // The radius is just over half a step, so a mark stands for mesh close to that very sample;
      // y must be near the mesh's height as well.
      auto p = engine::NavMesh::NearestPoint({x, y, z}, 0.06f);
      std::printf("%c", p ? '#' : '.');
    }
    std::printf("\n");
  }
}
}
namespace {
TEST(ScratchLayout, Vertices) {
  if (!std::getenv("VERTS")) GTEST_SKIP();
  const auto model = app::scenes::HouseModel::Shipped();
  std::size_t total = 0;
  // One index serves the model's rooms and the plan's, which must be in the same order for the
  // names to fit.
  for (std::size_t i = 0; i < model->rooms.size(); ++i) {
    std::size_t n = model->rooms[i].surfaces.mesh->vertices.size();
    for (const auto& s : model->rooms[i].skinned) n += s.drawing.mesh->vertices.size();
    total += n;
    std::printf("%-20s %6zu\n", model->layout->plan.rooms[i].name.c_str(), n);
  }
  // Door leaves are counted apart and are not part of the total.
  std::size_t leaves = 0;
  for (const auto& l : model->leaves) leaves += l.mesh->vertices.size();
  std::printf("total %zu leaves %zu\n", total, leaves);
}
}
