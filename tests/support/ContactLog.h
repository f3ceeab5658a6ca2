#pragma once
// A component that writes down the contact and trigger events its object receives.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace testsupport {

class ContactLog final : public engine::Component {
 public:
  struct Touch {
    std::string other;
    engine::Contact contact;
  };
  std::vector<Touch> contacts;
  std::vector<std::string> triggerTags;  // the tag of each collider that entered

 protected:
  void OnContactBegin(const engine::Contact& contact) override { contacts.push_back({contact.other->name, contact}); }
  void OnTriggerEnter(engine::Collider& other) override { triggerTags.push_back(other.tag()); }
};

}  // namespace testsupport
