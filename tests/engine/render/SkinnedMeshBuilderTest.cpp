/*
 * Builds a three-bone arm and checks what the builder makes of it: the weights across a joint, the
 * mesh with its submeshes and bind poses, and the tree of scene objects. The fixture's constructor
 * adds the bones parent first, since each child needs the index its parent's call returned. Each
 * test then works on its own fresh arm.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshBuilder.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// An arm: shoulder, elbow and wrist along -Y.
class SkinnedMeshBuilderTest : public testsupport::EngineFixture {
 protected:
  // A parent of -1 makes a root. Positions are given in the model's space, not relative to the
  // parent, so the elbow's local place later comes out as 1 - 2 = -1 on y.
  SkinnedMeshBuilderTest() {
    shoulder_ = arm_.AddBone("Shoulder", -1, {0, 2, 0});
    elbow = arm_.AddBone("Elbow", shoulder_, {0, 1, 0});
    wrist = arm_.AddBone("Wrist", elbow, {0, 0, 0});
  }

  engine::SkinnedMeshBuilder arm_;
  int shoulder_ = 0, elbow = 0, wrist = 0;
};

TEST_F(SkinnedMeshBuilderTest, WeightsAcrossAJointShareInItsBandHalfAndHalfOnItsPlane) {
  // The band reaches 0.1 to either side of the elbow's height of 1, so the blend runs from y 1.1
  // down to y 0.9.
  const auto weigh = arm_.AcrossJoint(elbow, 0.1f);
  const auto share = [&](float y) {
    const engine::BoneWeights w = weigh({0.3f, y, 0.2f});  // off the axis: only the height counts
    EXPECT_EQ(w.bones[0], elbow);
    EXPECT_EQ(w.bones[1], shoulder_);
    EXPECT_NEAR(w.weights[0] + w.weights[1], 1.0f, 1e-6f);
    return w.weights[0];
  };
  EXPECT_FLOAT_EQ(share(1.5f), 0.0f);  // well up the upper arm: all the shoulder's
  EXPECT_FLOAT_EQ(share(1.1f), 0.0f);
  EXPECT_FLOAT_EQ(share(1.0f), 0.5f);
  EXPECT_GT(share(0.97f), 0.5f);
  EXPECT_LT(share(0.97f), 1.0f);
  EXPECT_FLOAT_EQ(share(0.9f), 1.0f);
  EXPECT_THROW(arm_.AcrossJoint(shoulder_, 0.1f), std::invalid_argument);  // a root has no joint
}

TEST_F(SkinnedMeshBuilderTest, PartsGoToTheirSlotsWithNormalisedWeightsAndMirroredPartsStayOutward) {
  arm_.AddPart(*engine::Primitives::Sphere(0.1f, 8, 6), engine::Mat4(1.0f), 1, wrist);
  arm_.AddPart(*engine::Primitives::Box(Vec3(0.2f)), glm::scale(engine::Mat4(1.0f), Vec3(-1, 1, 1)), 0, [&](Vec3) {
    engine::BoneWeights w;
    w.bones = {static_cast<std::uint8_t>(shoulder_), static_cast<std::uint8_t>(elbow), 0, 0};
    // These add up to 4, so the builder has to divide them: 2 / 4 gives the 0.5 expected below.
    w.weights = {2.0f, 2.0f, 0.0f, 0.0f};
    return w;
  });
  const auto mesh = arm_.Build("Arm");
  ASSERT_EQ(mesh->subMeshCount(), 2u);
  ASSERT_EQ(mesh->boneWeights.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->bindPoses.size(), 3u);
  EXPECT_EQ(Vec3(mesh->bindPoses[1] * Vec4(0, 1, 0, 1)), Vec3(0.0f));  // the elbow's joint at its origin
  EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 36u);                      // slot 0: the box, though added second
  // Vertices follow slot order too, so the box's come first and the sphere's last.
  const engine::BoneWeights& boxWeights = mesh->boneWeights.front();
  EXPECT_FLOAT_EQ(boxWeights.weights[0], 0.5f);
  EXPECT_EQ(mesh->boneWeights.back().bones[0], wrist);
  // The box is centred on the origin, so a triangle's centroid points outward and the dot product
  // is positive only if its winding faces outward too. Mirroring x reverses the winding, which the
  // builder must turn back.
  for (std::uint32_t i = 0; i < 36; i += 3) {
    const Vec3 a = mesh->vertices[mesh->indices[i]].position, b = mesh->vertices[mesh->indices[i + 1]].position,
               c = mesh->vertices[mesh->indices[i + 2]].position;
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0.0f) << "face " << i / 3;
  }
  EXPECT_THROW(arm_.AddPart(*engine::Primitives::Quad(), engine::Mat4(1.0f), 0, 7), std::out_of_range);
}

TEST_F(SkinnedMeshBuilderTest, BonesBecomeNestedObjectsAtTheirJoints) {
  engine::SceneObject& figure = engine::CreateObject("Figure");
  figure.transform().localPosition({5, 0, 0});
  const auto bones = arm_.MakeBones(figure);
  ASSERT_EQ(bones.size(), 3u);
  EXPECT_EQ(figure.transform().Find("Shoulder/Elbow/Wrist"), &bones[2]->transform());
  EXPECT_EQ(bones[1]->transform().localPosition(), Vec3(0, -1, 0));
  // 5 on x comes from the figure, and on y the joints add up to 2 - 1 - 1 = 0.
  EXPECT_EQ(bones[2]->transform().position(), Vec3(5, 0, 0));
}

}  // namespace
