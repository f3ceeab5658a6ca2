/*
 * Builds the furniture and the lamps in code, as lists of sized parts. A Designer gathers parts,
 * standing surfaces and an optional hiding eye through chained calls, then gives the finished
 * design up in Done. MakeCatalogue writes out one chain after another, with Table, Bed and
 * Shelving making the shapes that more than one piece shares. The catalogue and the lamps are each
 * made on first request and then kept as constant data, so the pointers and references handed out
 * stay good. Heights are worked out by hand so that parts meet: change one and its neighbours have
 * to follow.
 */
#include "app/scenes/house/Furniture.h"

#include <algorithm>
#include <cmath>

namespace app::scenes {
namespace {

using engine::Vec2;
using engine::Vec3;
using Shape = FurniturePart::Shape;

// Writes one design: parts at their centres in the piece's frame, sizes in metres.
class Designer {
 public:
  explicit Designer(std::string name) { design_.name = std::move(name); }

  // The material is stored as a view, not a copy, so it must be a literal or other text that
  // outlives the design. A part is solid unless the call says otherwise.
  Designer& Box(Vec3 size, Vec3 centre, std::string_view material, bool solid = true) {
    design_.parts.push_back({Shape::Box, size, centre, Vec3(0.0f), material, solid});
    return *this;
  }
  // Tilted parts are stored as not solid, because the tilt is only drawn. A piece that must block
  // a body there needs an upright Box as well.
  Designer& Tilted(Vec3 size, Vec3 centre, Vec3 euler, std::string_view material) {
    design_.parts.push_back({Shape::Box, size, centre, euler, material, false});
    return *this;
  }
  // A cylinder standing on `base`.
  Designer& Post(float diameter, float height, Vec3 base, std::string_view material, bool solid = true) {
    // Parts are stored by their centre, so the base is raised by half the height: a post 0.63 tall
    // on a base at 0.035 is centred at 0.35 and ends at 0.665. The diameter serves as both x and z
    // extent.
    design_.parts.push_back({Shape::Cylinder, Vec3(diameter, height, diameter), base + Vec3(0.0f, height * 0.5f, 0.0f),
                             Vec3(0.0f), material, solid});
    return *this;
  }
  Designer& Ball(float diameter, Vec3 centre, std::string_view material) {
    design_.parts.push_back({Shape::Sphere, Vec3(diameter), centre, Vec3(0.0f), material, false});
    return *this;
  }
  Designer& Rug(Vec2 size) {
    // The slab is 12 mm thick and centred 6 mm up, so its underside lies on the floor. It is not
    // solid, so it stops nobody, and the last flag stretches one picture over the whole rug.
    design_.parts.push_back(
        {Shape::Box, Vec3(size.x, 0.012f, size.y), Vec3(0.0f, 0.006f, 0.0f), Vec3(0.0f), "Rug", false, true});
    return *this;
  }
  // Four square legs under the corners of a top `span` wide and deep, `height` tall.
  Designer& Legs(Vec2 span, float height, float thickness, std::string_view material) {
    // The low bit of i picks the side in x and the next one the side in z, which gives the four
    // corners. The thickness is taken off the span first, so the legs' outer faces end flush with
    // it: a span of 1.52 with legs of 0.07 puts their centres at 0.725 and their outer faces at
    // 0.76.
    for (int i = 0; i < 4; ++i) {
      const float x = (i % 2 ? 0.5f : -0.5f) * (span.x - thickness), z = (i / 2 ? 0.5f : -0.5f) * (span.y - thickness);
      Box({thickness, height, thickness}, {x, height * 0.5f, z}, material);
    }
    return *this;
  }
  // A flat top of `size` whose upper face is at `height`, with a surface on it.
  Designer& Top(Vec3 size, float height, std::string_view material, float inset = 0.05f) {
    // The box hangs down from `height`, so what carries it must end at height minus thickness:
    // 0.71 for a top at 0.76 that is 0.05 thick. The inset is taken off on both sides, so a top
    // 1.6 wide leaves 1.5 to stand things on.
    Box(size, {0.0f, height - size.y * 0.5f, 0.0f}, material);
    return Surface({0.0f, height, 0.0f}, {size.x - 2 * inset, size.z - 2 * inset});
  }
  Designer& Surface(Vec3 centre, Vec2 size) {
    // Surfaces keep the order of the calls, and the index has a meaning: the piece's top has to be
    // added first and its shelves after it, from the top down.
    design_.surfaces.push_back({centre, size});
    return *this;
  }
  Designer& HideEye(Vec3 eye) {
    design_.hideEye = eye;
    return *this;
  }
  // Spines standing on a shelf from `left` along +x for `length`, backs against the shelf's back.
  Designer& BookRow(Vec3 left, float length, float depth, int seed) {
    static constexpr std::string_view kCovers[] = {"BookRed", "BookGreen", "BookBrown", "BookBlue", "BookBrown"};
    float x = 0.0f;
    for (int i = 0; x < length; ++i) {
      // A hash made from the seed and the book's number stands in for a random generator, so the
      // same shelf gets the same books on every run. The remainder keeps the sign of the sine,
      // hence the absolute value below, which brings it into 0 to 1.
      const float hash = std::fmod(std::sin(static_cast<float>(seed * 31 + i) * 12.9898f) * 43758.5453f, 1.0f);
      const float h = std::abs(hash);
      // Spines are 25 to 55 mm wide. The last one is cut to the length that is left, so the row
      // does not run into the part of the board kept free.
      const float width = std::min(0.025f + 0.03f * h, length - x);
      const float height = 0.19f + 0.1f * std::abs(std::fmod(h * 7.0f, 1.0f));
      // Books are not solid; the shelf's own sides, back and boards do the blocking. The seed also
      // shifts the first cover, so rows with different seeds need not start in the same colour.
      Box({width - 0.003f, height, depth}, left + Vec3(x + width * 0.5f, height * 0.5f, 0.0f),
          kCovers[static_cast<std::size_t>(seed + i) % std::size(kCovers)], false);
      x += width;
    }
    return *this;
  }
  // Drawer or cupboard fronts: thin panels on the piece's front face at z, in a column.
  Designer& Fronts(float x, float width, float z, float bottom, float top, int count, std::string_view material,
                   bool knobs = true) {
    // The column is split evenly, and each panel is 3 cm smaller than its share, which leaves the
    // gaps between drawers. The desk's three drawers from 0.04 to 0.7 get 0.22 each: centres at
    // 0.15, 0.37 and 0.59, panels 0.19 tall.
    const float height = (top - bottom) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      const float y = bottom + height * (static_cast<float>(i) + 0.5f);
      // `z` is the piece's front face. The 15 mm panel is centred half its thickness before it, so
      // its back touches the face, and the knob, 3 cm across, begins where the panel ends.
      Box({width - 0.03f, height - 0.03f, 0.015f}, {x, y, z + 0.0075f}, material, false);
      if (knobs) Ball(0.03f, {x, y, z + 0.03f}, "Brass");
    }
    return *this;
  }

  // Moves the design out, so the Designer is spent afterwards: call this last and once.
  FurnitureDesign Done() { return std::move(design_); }

 private:
  FurnitureDesign design_;
};

// The top's underside is at 0.71, where both the legs and the apron end. The apron is drawn only;
// the top and the legs are solid. Legs stand 4 cm in from the edge on each side.
FurnitureDesign Table(std::string name, Vec2 top, std::string_view wood) {
  return Designer(std::move(name))
      .Top({top.x, 0.05f, top.y}, 0.76f, wood)
      .Box({top.x - 0.14f, 0.1f, top.y - 0.14f}, {0.0f, 0.66f, 0.0f}, "Trim", false)
      .Legs(top - Vec2(0.08f), 0.71f, 0.07f, "Trim")
      .Done();
}

FurnitureDesign Bed(std::string name, Vec2 size) {
  // The head of the bed is at -z, against the wall, and the foot at +z. `l` is half the length, so
  // -l and l are the two ends.
  const float l = size.y * 0.5f;
  Designer bed(std::move(name));
  // The layers overlap slightly on the way up: the frame ends at 0.405, the mattress runs from
  // 0.40 to 0.58 and the blanket from 0.575 to 0.625, which is the height of the surface. The
  // surface lies wholly on the blanket, clear of the pillows.
  bed.Box({size.x, 0.25f, size.y}, {0.0f, 0.28f, 0.0f}, "DarkWood")
      .Legs({size.x, size.y}, 0.16f, 0.08f, "DarkWood")
      .Box({size.x - 0.1f, 0.18f, size.y - 0.1f}, {0.0f, 0.49f, 0.0f}, "Linen")
      .Box({size.x - 0.04f, 0.05f, size.y * 0.62f}, {0.0f, 0.6f, l - size.y * 0.31f - 0.02f}, "Blanket")
      .Box({size.x + 0.08f, 1.1f, 0.07f}, {0.0f, 0.55f, -l + 0.035f}, "DarkWood")
      .Box({size.x + 0.08f, 0.62f, 0.06f}, {0.0f, 0.31f, l - 0.03f}, "DarkWood")
      .Surface({0.0f, 0.625f, l * 0.3f}, {size.x - 0.4f, size.y * 0.35f})
      .HideEye({0.0f, 0.09f, 0.0f});  // lying under it, below the frame
  // The double bed, 1.6 wide, gets two pillows at 0.36 to either side, 10 cm apart; the single
  // one, 0.95 wide, gets one in the middle.
  const int pillows = size.x > 1.2f ? 2 : 1;
  for (int i = 0; i < pillows; ++i) {
    const float x = pillows == 1 ? 0.0f : (i ? 0.36f : -0.36f);
    bed.Tilted({0.62f, 0.12f, 0.36f}, {x, 0.64f, -l + 0.3f}, {-12.0f, 0.0f, 0.0f}, "Linen");
  }
  return bed.Done();
}

// Open shelving: two sides, a back, boards at `shelves` (heights of their upper faces, bottom
// up), books or jars on the left part of each board and the right third kept free for a point.
FurnitureDesign Shelving(std::string name, Vec3 size, const std::vector<float>& shelves, std::string_view wood,
                         bool books) {
  const float w = size.x, h = size.y, d = size.z;
  Designer shelf(std::move(name));
  // The top goes in before any board, which makes its surface number 0.
  shelf.Box({0.03f, h, d}, {-w * 0.5f + 0.015f, h * 0.5f, 0.0f}, wood)
      .Box({0.03f, h, d}, {w * 0.5f - 0.015f, h * 0.5f, 0.0f}, wood)
      .Box({w, h, 0.02f}, {0.0f, h * 0.5f, -d * 0.5f + 0.01f}, wood)
      .Top({w + 0.04f, 0.04f, d + 0.02f}, h, wood);
  // `inner` is the width between the two sides, each 3 cm thick. For the bookshelf, 1.0 wide, it
  // is 0.94: about 0.63 for books and 0.31 kept free.
  const float inner = w - 0.06f, free = inner / 3.0f;
  // The heights are given bottom up but walked backwards, so the surfaces follow the top from the
  // highest board down. Counting down with the test before the decrement also ends correctly at
  // zero and copes with an empty list, though the index is unsigned.
  for (std::size_t i = shelves.size(); i-- > 0;) {
    const float y = shelves[i];
    // The board's upper face is at y, and it is moved 1 cm forward and made 2 cm shallower so that
    // it starts at the front of the back panel and ends level with the sides.
    shelf.Box({inner, 0.025f, d - 0.02f}, {0.0f, y - 0.0125f, 0.01f}, wood);
    shelf.Surface({inner * 0.5f - free * 0.5f, y, 0.01f}, {free - 0.04f, d - 0.06f});
    const Vec3 left(-inner * 0.5f, y, -0.01f);
    if (books) {
      // Each board has its own seed, so the rows differ. On the bookshelf's five boards the seeds
      // are 3, 10, 17, 24 and 31, and each of the rows starts with a different entry of the cover
      // list.
      shelf.BookRow(left, inner - free, d - 0.1f, static_cast<int>(i) * 7 + 3);
    } else {
      // Three jars at 0.1, 0.26 and 0.42 from the left, the middle one taller and of earthenware.
      // The last one ends at 0.475, well inside the two thirds of the pantry shelf's 1.14 that
      // they may use.
      for (int j = 0; j < 3; ++j)
        shelf.Post(0.11f, 0.16f + 0.04f * static_cast<float>(j % 2),
                   left + Vec3(0.1f + 0.16f * static_cast<float>(j), 0, 0), j % 2 ? "Earthenware" : "Glass", false);
    }
  }
  return shelf.Done();
}

// Names are what Find compares, so they must match the plan's spelling and stay unique: of two
// equal names only the first would be found. A piece without a surface offers no place for books,
// items or lamps, and one without a hiding eye cannot be hidden in.
std::vector<FurnitureDesign> MakeCatalogue() {
  std::vector<FurnitureDesign> all;
  all.push_back(Table("table", {1.6f, 0.9f}, "DarkWood"));
  all.push_back(Table("kitchentable", {1.4f, 0.8f}, "Oak"));
  all.push_back(Designer("console")
                    .Top({1.2f, 0.04f, 0.4f}, 0.8f, "DarkWood", 0.04f)
                    .Box({1.1f, 0.12f, 0.34f}, {0.0f, 0.72f, 0.0f}, "Trim", false)
                    .Legs({1.14f, 0.34f}, 0.66f, 0.045f, "Trim")
                    .Done());
  // A round table of three stacked posts: foot to 0.035, stem to 0.665, top to 0.7. Surfaces are
  // rectangles, so this one is a square of 0.36 whose corners, 0.25 from the middle, stay inside
  // the top's radius of 0.3.
  all.push_back(Designer("smalltable")
                    .Post(0.6f, 0.035f, {0.0f, 0.665f, 0.0f}, "DarkWood")
                    .Post(0.07f, 0.63f, {0.0f, 0.035f, 0.0f}, "Trim")
                    .Post(0.42f, 0.035f, {0.0f, 0.0f, 0.0f}, "Trim")
                    .Surface({0.0f, 0.7f, 0.0f}, {0.36f, 0.36f})
                    .Done());
  // The two pedestals leave a kneehole 0.46 wide, which the back panel fills exactly. Their front
  // faces are at 0.3, half their depth, and that is the z given to the drawers.
  all.push_back(Designer("desk")
                    .Top({1.3f, 0.05f, 0.65f}, 0.76f, "DarkWood")
                    .Box({0.4f, 0.71f, 0.6f}, {-0.43f, 0.355f, 0.0f}, "DarkWood")
                    .Box({0.4f, 0.71f, 0.6f}, {0.43f, 0.355f, 0.0f}, "DarkWood")
                    .Box({0.46f, 0.45f, 0.02f}, {0.0f, 0.48f, -0.28f}, "Trim", false)
                    .Fronts(-0.43f, 0.4f, 0.3f, 0.04f, 0.7f, 3, "Trim")
                    .Fronts(0.43f, 0.4f, 0.3f, 0.04f, 0.7f, 3, "Trim")
                    .Done());
  // The two uprights stand exactly over the rear legs, at 0.205 from the middle, and are solid;
  // the tilted back rest between them is only drawn.
  all.push_back(Designer("chair")
                    .Box({0.45f, 0.05f, 0.45f}, {0.0f, 0.465f, 0.0f}, "DarkWood")
                    .Legs({0.45f, 0.45f}, 0.44f, 0.04f, "Trim")
                    .Box({0.04f, 0.52f, 0.04f}, {-0.205f, 0.75f, -0.205f}, "Trim")
                    .Box({0.04f, 0.52f, 0.04f}, {0.205f, 0.75f, -0.205f}, "Trim")
                    .Tilted({0.4f, 0.3f, 0.025f}, {0.0f, 0.82f, -0.21f}, {-6.0f, 0.0f, 0.0f}, "DarkWood")
                    .Done());
  all.push_back(Designer("armchair")
                    .Box({0.85f, 0.36f, 0.85f}, {0.0f, 0.26f, 0.0f}, "Velvet")
                    .Legs({0.8f, 0.8f}, 0.08f, 0.06f, "DarkWood")
                    .Box({0.6f, 0.12f, 0.66f}, {0.0f, 0.5f, 0.06f}, "Velvet", false)
                    .Box({0.85f, 0.6f, 0.2f}, {0.0f, 0.74f, -0.325f}, "Velvet")
                    .Box({0.14f, 0.24f, 0.75f}, {-0.355f, 0.56f, 0.05f}, "Velvet")
                    .Box({0.14f, 0.24f, 0.75f}, {0.355f, 0.56f, 0.05f}, "Velvet")
                    .Done());
  // A named Designer, because the cushions come from a loop and cannot be part of one chain. They
  // are 0.54 wide at steps of 0.56, so they leave 2 cm between them and fit between the arms,
  // whose inner faces are at 0.84.
  Designer sofa("sofa");
  sofa.Box({2.0f, 0.34f, 0.9f}, {0.0f, 0.25f, 0.0f}, "Tweed")
      .Legs({1.94f, 0.84f}, 0.08f, 0.06f, "DarkWood")
      .Box({2.0f, 0.55f, 0.22f}, {0.0f, 0.7f, -0.34f}, "Tweed")
      .Box({0.16f, 0.26f, 0.86f}, {-0.92f, 0.55f, 0.02f}, "Tweed")
      .Box({0.16f, 0.26f, 0.86f}, {0.92f, 0.55f, 0.02f}, "Tweed");
  for (int i = 0; i < 3; ++i)
    sofa.Box({0.54f, 0.12f, 0.64f}, {-0.56f + 0.56f * static_cast<float>(i), 0.48f, 0.08f}, "Tweed", false);
  all.push_back(sofa.Done());
  all.push_back(Bed("bed", {1.6f, 2.1f}));
  all.push_back(Bed("singlebed", {0.95f, 2.0f}));
  // The doors have no knobs of their own, since Fronts would put them in the middle of each panel;
  // the two balls set them beside the seam instead. The hiding eye is at standing height inside
  // the solid body, not in a hollow.
  all.push_back(Designer("wardrobe")
                    .Box({1.2f, 1.95f, 0.6f}, {0.0f, 1.025f, 0.0f}, "DarkWood")
                    .Box({1.26f, 0.08f, 0.66f}, {0.0f, 2.04f, 0.0f}, "Trim")
                    .Box({1.16f, 0.05f, 0.56f}, {0.0f, 0.025f, 0.0f}, "Trim")
                    .Fronts(-0.29f, 0.58f, 0.3f, 0.12f, 1.9f, 1, "Trim", false)
                    .Fronts(0.29f, 0.58f, 0.3f, 0.12f, 1.9f, 1, "Trim", false)
                    .Ball(0.035f, {-0.05f, 1.05f, 0.33f}, "Brass")
                    .Ball(0.035f, {0.05f, 1.05f, 0.33f}, "Brass")
                    .Surface({0.0f, 2.08f, 0.0f}, {1.0f, 0.45f})
                    .HideEye({0.0f, 1.55f, 0.0f})
                    .Done());
  all.push_back(Shelving("bookshelf", {1.0f, 2.0f, 0.35f}, {0.12f, 0.5f, 0.9f, 1.3f, 1.7f}, "DarkWood", true));
  all.push_back(Shelving("pantryshelf", {1.2f, 1.9f, 0.4f}, {0.4f, 0.85f, 1.3f}, "Oak", false));
  // The body is 0.46 deep, so its fronts sit at z 0.23. It ends at 0.82, which is just where the
  // underside of the top begins.
  all.push_back(Designer("cabinet")
                    .Box({1.4f, 0.72f, 0.46f}, {0.0f, 0.46f, 0.0f}, "DarkWood")
                    .Box({1.36f, 0.1f, 0.42f}, {0.0f, 0.05f, 0.0f}, "Trim")
                    .Top({1.5f, 0.05f, 0.52f}, 0.87f, "DarkWood")
                    .Fronts(-0.35f, 0.7f, 0.23f, 0.12f, 0.8f, 1, "Trim")
                    .Fronts(0.35f, 0.7f, 0.23f, 0.12f, 0.8f, 1, "Trim")
                    .Done());
  all.push_back(Designer("dresser")
                    .Box({1.0f, 0.86f, 0.48f}, {0.0f, 0.47f, 0.0f}, "DarkWood")
                    .Legs({0.96f, 0.44f}, 0.04f, 0.06f, "Trim")
                    .Top({1.04f, 0.04f, 0.52f}, 0.94f, "DarkWood")
                    .Fronts(0.0f, 0.94f, 0.24f, 0.08f, 0.88f, 4, "Trim")
                    .Done());
  all.push_back(Designer("nightstand")
                    .Box({0.45f, 0.5f, 0.4f}, {0.0f, 0.3f, 0.0f}, "DarkWood")
                    .Legs({0.45f, 0.4f}, 0.05f, 0.05f, "Trim")
                    .Top({0.48f, 0.03f, 0.42f}, 0.6f, "DarkWood", 0.04f)
                    .Fronts(0.0f, 0.42f, 0.2f, 0.35f, 0.53f, 1, "Trim")
                    .Done());
  all.push_back(Designer("toychest")
                    .Box({0.8f, 0.45f, 0.45f}, {0.0f, 0.225f, 0.0f}, "Painted")
                    .Top({0.84f, 0.04f, 0.49f}, 0.49f, "Painted", 0.06f)
                    .Ball(0.05f, {0.0f, 0.4f, 0.24f}, "Brass")
                    .Done());
  // A floor slab and four walls, not one block, so the tub is open from above. The feet are balls
  // 0.14 across centred at 0.07, which rests them on the floor.
  all.push_back(Designer("bathtub")
                    .Box({1.6f, 0.12f, 0.66f}, {0.0f, 0.16f, 0.0f}, "Porcelain")
                    .Box({1.7f, 0.46f, 0.07f}, {0.0f, 0.39f, -0.34f}, "Porcelain")
                    .Box({1.7f, 0.46f, 0.07f}, {0.0f, 0.39f, 0.34f}, "Porcelain")
                    .Box({0.08f, 0.46f, 0.62f}, {-0.81f, 0.39f, 0.0f}, "Porcelain")
                    .Box({0.08f, 0.46f, 0.62f}, {0.81f, 0.39f, 0.0f}, "Porcelain")
                    .Ball(0.14f, {-0.7f, 0.07f, -0.26f}, "Brass")
                    .Ball(0.14f, {0.7f, 0.07f, -0.26f}, "Brass")
                    .Ball(0.14f, {-0.7f, 0.07f, 0.26f}, "Brass")
                    .Ball(0.14f, {0.7f, 0.07f, 0.26f}, "Brass")
                    .Post(0.03f, 0.2f, {-0.74f, 0.62f, -0.2f}, "Brass", false)
                    .Done());
  all.push_back(Designer("basin")
                    .Post(0.2f, 0.72f, {0.0f, 0.0f, -0.05f}, "Porcelain")
                    .Box({0.56f, 0.16f, 0.42f}, {0.0f, 0.8f, 0.0f}, "Porcelain")
                    .Box({0.44f, 0.02f, 0.28f}, {0.0f, 0.885f, 0.02f}, "Glass", false)
                    .Post(0.03f, 0.14f, {0.0f, 0.88f, -0.17f}, "Brass", false)
                    .Done());
  all.push_back(Designer("toilet")
                    .Post(0.36f, 0.4f, {0.0f, 0.0f, 0.06f}, "Porcelain")
                    .Box({0.42f, 0.04f, 0.46f}, {0.0f, 0.42f, 0.06f}, "DarkWood")
                    .Box({0.42f, 0.36f, 0.18f}, {0.0f, 0.62f, -0.2f}, "Porcelain")
                    .Done());
  all.push_back(Designer("stove")
                    .Box({1.0f, 0.84f, 0.62f}, {0.0f, 0.42f, 0.0f}, "Iron")
                    .Top({1.04f, 0.04f, 0.64f}, 0.88f, "Iron")
                    .Box({0.6f, 0.4f, 0.02f}, {-0.15f, 0.42f, 0.32f}, "Soot", false)
                    .Post(0.025f, 0.9f, {-0.45f, 0.72f, 0.34f}, "Brass", false)
                    .Post(0.22f, 0.02f, {-0.22f, 0.88f, 0.0f}, "Soot", false)
                    .Post(0.22f, 0.02f, {0.22f, 0.88f, 0.0f}, "Soot", false)
                    .Box({1.0f, 0.9f, 0.05f}, {0.0f, 1.35f, -0.3f}, "Iron")
                    .Done());
  // The body is shifted 2 cm back, so its front face is at 0.26, not 0.28, and the fronts use
  // that. Three doors of 0.6 fill the width of 1.8.
  all.push_back(Designer("counter")
                    .Box({1.8f, 0.82f, 0.56f}, {0.0f, 0.45f, -0.02f}, "Painted")
                    .Top({1.84f, 0.04f, 0.62f}, 0.9f, "Oak")
                    .Box({1.76f, 0.08f, 0.5f}, {0.0f, 0.04f, -0.04f}, "Trim")
                    .Fronts(-0.6f, 0.6f, 0.26f, 0.1f, 0.84f, 1, "Painted")
                    .Fronts(0.0f, 0.6f, 0.26f, 0.1f, 0.84f, 1, "Painted")
                    .Fronts(0.6f, 0.6f, 0.26f, 0.1f, 0.84f, 1, "Painted")
                    .Done());
  // The boards on either side begin where the porcelain ends, at 0.35 from the middle. Only the
  // left one is a surface, so nothing is stood in the basin or on the right board.
  all.push_back(Designer("sink")
                    .Box({1.2f, 0.7f, 0.56f}, {0.0f, 0.39f, -0.02f}, "Painted")
                    .Box({0.7f, 0.2f, 0.5f}, {0.0f, 0.8f, 0.0f}, "Porcelain")
                    .Box({0.22f, 0.06f, 0.58f}, {-0.46f, 0.87f, 0.0f}, "Oak")
                    .Box({0.22f, 0.06f, 0.58f}, {0.46f, 0.87f, 0.0f}, "Oak")
                    .Box({0.6f, 0.02f, 0.4f}, {0.0f, 0.895f, 0.0f}, "Soot", false)
                    .Post(0.03f, 0.3f, {0.0f, 0.9f, -0.24f}, "Brass", false)
                    .Surface({-0.46f, 0.9f, 0.0f}, {0.14f, 0.4f})
                    .Done());
  // Two jambs and a lintel frame an opening 1.0 wide and 0.8 high, with the sooty back behind it.
  // The hearth slab is not solid, so it can be walked on, but it still counts for the footprint
  // and carries it forward to 0.6.
  all.push_back(Designer("fireplace")
                    .Box({0.3f, 1.1f, 0.35f}, {-0.65f, 0.55f, 0.0f}, "Painted")
                    .Box({0.3f, 1.1f, 0.35f}, {0.65f, 0.55f, 0.0f}, "Painted")
                    .Box({1.0f, 0.3f, 0.35f}, {0.0f, 0.95f, 0.0f}, "Painted")
                    .Box({1.0f, 0.8f, 0.05f}, {0.0f, 0.4f, -0.15f}, "Soot")
                    .Box({0.6f, 0.12f, 0.25f}, {0.0f, 0.1f, -0.02f}, "Iron", false)
                    .Box({1.8f, 0.03f, 0.5f}, {0.0f, 0.015f, 0.35f}, "FloorTiles", false)
                    .Top({1.75f, 0.05f, 0.42f}, 1.15f, "DarkWood", 0.06f)
                    .Done());
  all.push_back(Designer("rug").Rug({2.4f, 1.6f}).Done());
  all.push_back(Designer("runner").Rug({0.8f, 3.2f}).Done());
  all.push_back(Designer("piano")
                    .Box({1.5f, 1.2f, 0.42f}, {0.0f, 0.65f, -0.08f}, "DarkWood")
                    .Box({1.5f, 0.06f, 0.62f}, {0.0f, 0.7f, 0.02f}, "DarkWood")
                    .Box({1.3f, 0.03f, 0.16f}, {0.0f, 0.745f, 0.24f}, "Porcelain", false)
                    .Box({0.08f, 0.7f, 0.5f}, {-0.71f, 0.35f, 0.0f}, "DarkWood")
                    .Box({0.08f, 0.7f, 0.5f}, {0.71f, 0.35f, 0.0f}, "DarkWood")
                    .Surface({0.0f, 1.25f, -0.08f}, {1.3f, 0.3f})
                    .Done());
  all.push_back(Designer("clock")
                    .Box({0.5f, 0.35f, 0.3f}, {0.0f, 0.175f, 0.0f}, "DarkWood")
                    .Box({0.38f, 1.1f, 0.24f}, {0.0f, 0.9f, 0.0f}, "DarkWood")
                    .Box({0.48f, 0.55f, 0.3f}, {0.0f, 1.725f, 0.0f}, "DarkWood")
                    .Box({0.3f, 0.3f, 0.01f}, {0.0f, 1.72f, 0.155f}, "Porcelain", false)
                    .Box({0.16f, 0.7f, 0.01f}, {0.0f, 0.95f, 0.125f}, "Glass", false)
                    .Box({0.52f, 0.06f, 0.32f}, {0.0f, 2.03f, 0.0f}, "Trim")
                    .Done());
  all.push_back(Designer("hallstand")
                    .Box({0.9f, 0.06f, 0.38f}, {0.0f, 0.45f, 0.0f}, "DarkWood")
                    .Legs({0.9f, 0.38f}, 0.42f, 0.05f, "Trim")
                    .Box({0.9f, 1.5f, 0.04f}, {0.0f, 1.2f, -0.17f}, "DarkWood")
                    .Box({0.5f, 0.6f, 0.01f}, {0.0f, 1.4f, -0.145f}, "Glass", false)
                    .Box({0.36f, 0.9f, 0.12f}, {-0.3f, 1.25f, -0.08f}, "Tweed", false)
                    .Box({0.3f, 0.75f, 0.1f}, {0.3f, 1.3f, -0.09f}, "Blanket", false)
                    .Surface({0.0f, 0.48f, 0.02f}, {0.8f, 0.28f})
                    .Done());
  // Two crates stacked to 0.4 + 0.35 = 0.75, where the surface is. The lower one beside them has
  // none.
  all.push_back(Designer("crates")
                    .Box({0.6f, 0.4f, 0.45f}, {-0.2f, 0.2f, 0.0f}, "Oak")
                    .Box({0.5f, 0.35f, 0.4f}, {-0.2f, 0.575f, 0.0f}, "DarkWood")
                    .Box({0.4f, 0.55f, 0.35f}, {0.35f, 0.275f, 0.02f}, "Sacking")
                    .Surface({-0.2f, 0.75f, 0.0f}, {0.4f, 0.3f})
                    .Done());
  all.push_back(Designer("frontdoor")
                    .Box({1.1f, 2.2f, 0.06f}, {0.0f, 1.1f, 0.03f}, "DarkWood")
                    .Box({0.1f, 2.3f, 0.1f}, {-0.6f, 1.15f, 0.05f}, "Trim")
                    .Box({0.1f, 2.3f, 0.1f}, {0.6f, 1.15f, 0.05f}, "Trim")
                    .Box({1.3f, 0.12f, 0.1f}, {0.0f, 2.3f, 0.05f}, "Trim")
                    .Fronts(0.0f, 0.8f, 0.06f, 0.15f, 2.05f, 3, "Trim", false)
                    .Ball(0.07f, {0.4f, 1.0f, 0.1f}, "Brass")
                    .Box({0.26f, 0.05f, 0.015f}, {0.0f, 1.2f, 0.1f}, "Brass", false)
                    .Done());
  // The hanging height is part of the design: the frame's origin is on the floor and the picture
  // 1.6 above it. None of its parts is solid, so it takes nothing from the room's free space; the
  // mirror works the same way.
  all.push_back(Designer("picture")
                    .Box({0.7f, 0.55f, 0.04f}, {0.0f, 1.6f, 0.0f}, "Trim", false)
                    .Box({0.58f, 0.43f, 0.01f}, {0.0f, 1.6f, 0.02f}, "Canvas", false)
                    .Done());
  all.push_back(Designer("mirror")
                    .Box({0.6f, 0.9f, 0.04f}, {0.0f, 1.5f, 0.0f}, "Brass", false)
                    .Box({0.5f, 0.8f, 0.01f}, {0.0f, 1.5f, 0.02f}, "Glass", false)
                    .Done());
  return all;
}

// Body, light position, range and intensity, in the order of LampDesign's fields. The light sits
// at -0.86, below the shade's rim at -0.8 and the bulb.
LampDesign Pendant() {
  // Hangs from the ceiling: its frame is at the ceiling, the cord going down.
  return {Designer("pendant")
              .Post(0.008f, 0.62f, {0.0f, -0.62f, 0.0f}, "Iron", false)
              .Post(0.34f, 0.2f, {0.0f, -0.8f, 0.0f}, "Shade", false)
              .Ball(0.09f, {0.0f, -0.78f, 0.0f}, "Bulb")
              .Done(),
          {0.0f, -0.86f, 0.0f},
          5.5f,
          1.5f};
}

// Foot and stem are solid, so this lamp blocks the way; shade and bulb do not. The light is just
// inside the shade, which begins at 1.32.
LampDesign StandardLamp() {
  return {Designer("standardlamp")
              .Post(0.3f, 0.04f, {0.0f, 0.0f, 0.0f}, "Brass")
              .Post(0.03f, 1.4f, {0.0f, 0.04f, 0.0f}, "Brass")
              .Post(0.42f, 0.3f, {0.0f, 1.32f, 0.0f}, "Shade", false)
              .Ball(0.08f, {0.0f, 1.4f, 0.0f}, "Bulb")
              .Done(),
          {0.0f, 1.35f, 0.0f},
          4.5f,
          1.2f};
}

// Nothing here is solid, as the lamp stands on a piece that blocks for it. Its origin is under the
// foot, so it can be set at a surface's height as it is.
LampDesign TableLamp() {
  return {Designer("tablelamp")
              .Post(0.14f, 0.03f, {0.0f, 0.0f, 0.0f}, "Brass", false)
              .Post(0.025f, 0.28f, {0.0f, 0.03f, 0.0f}, "Brass", false)
              .Post(0.26f, 0.2f, {0.0f, 0.24f, 0.0f}, "Shade", false)
              .Ball(0.06f, {0.0f, 0.3f, 0.0f}, "Bulb")
              .Done(),
          {0.0f, 0.3f, 0.0f},
          3.5f,
          0.9f};
}

}  // namespace

const LampDesign& Furniture::Lamp(LampKind kind) {
  // All three are built together on the first call, whichever kind is asked for, and live until
  // the program ends. A value outside the enum gets the pendant.
  static const LampDesign pendant = Pendant(), standard = StandardLamp(), table = TableLamp();
  switch (kind) {
    case LampKind::Pendant: return pendant;
    case LampKind::Standard: return standard;
    case LampKind::Table: return table;
  }
  return pendant;
}

engine::Vec2 FurnitureDesign::FootprintMin() const {
  // Starting from zero means the rectangle takes in the piece's origin, and a design without parts
  // gives a point. Parts that are not solid count too, and tilts are ignored. The crates show why
  // there are two corners: they reach from -0.5 to 0.55 in x.
  Vec2 low(0.0f);
  for (const FurniturePart& part : parts)
    low = glm::min(low, Vec2(part.centre.x, part.centre.z) - Vec2(part.size.x, part.size.z) * 0.5f);
  return low;
}

engine::Vec2 FurnitureDesign::FootprintMax() const {
  Vec2 high(0.0f);
  for (const FurniturePart& part : parts)
    high = glm::max(high, Vec2(part.centre.x, part.centre.z) + Vec2(part.size.x, part.size.z) * 0.5f);
  return high;
}

const std::vector<FurnitureDesign>& Furniture::Catalogue() {
  // Built once and never changed afterwards, which is what lets Find return pointers into it.
  static const std::vector<FurnitureDesign> catalogue = MakeCatalogue();
  return catalogue;
}

// Exact match, first hit, null for an unknown name. The lamps are not in the catalogue, so
// "pendant" is not found here; they come from Lamp.
const FurnitureDesign* Furniture::Find(std::string_view name) {
  for (const FurnitureDesign& design : Catalogue())
    if (design.name == name) return &design;
  return nullptr;
}

}  // namespace app::scenes
