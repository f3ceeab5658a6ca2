/*
 * Puts together a Grandma figure from a body and animator controller built once and shared, with
 * bones and components of its own.
 */
#include "app/figures/Grandma.h"

#include "app/figures/Gait.h"
#include "app/figures/GrandmaBody.h"
#include "app/figures/GrandmaMotion.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace app::figures {

engine::SceneObject& MakeGrandma(engine::SceneObject& parent) {
  static const std::shared_ptr<engine::AnimatorController> controller = GrandmaController();
  const GrandmaBody& body = GrandmaBody::Get();
  engine::SceneObject& root = engine::CreateObject("Grandma Model", &parent);
  auto& renderer = root.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.mesh = body.mesh;
  renderer.materials = body.materials;
  // Bones come from the builder that made the mesh, so their order matches its bind poses.
  renderer.bones = body.skeleton.MakeBones(root);
  root.AddComponent<engine::Animator>().controller = controller;
  // Stride plans her steps for kWalkSpeed, so Pace is 1 at that speed; another value here would
  // make her feet skate.
  root.AddComponent<Gait>().strideSpeed = kWalkSpeed;
  return root;
}

}  // namespace app::figures
