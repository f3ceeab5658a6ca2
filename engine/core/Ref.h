#pragma once
// Object lifetimes and non-owning references. Every scene object and component carries a
// lifetime token with its life state; a Ref compares equal to nullptr from the moment its target
// starts dying, and dereferencing a dead or empty Ref throws NullReference instead of touching
// freed memory.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

// Readable name of a type, for log lines and error messages.
std::string TypeName(const std::type_info& type);

// The one life state of a scene object or a component.
//   Created  made, its hooks not begun (a component before OnCreate; an object still inside a
//            construction scope, whose components wait for the scope to close)
//   Awake    OnCreate has run (for an object: its components wake whenever it is active)
//   Started  OnStart has run (components only)
//   Dying    its teardown runs: it has left finds, its server and the frame, every Ref to it is
//            null, and nothing new can start on it; only the teardown's own hooks still run
//   Dead     the teardown is over; the memory goes at the end of the frame
enum class Life : std::uint8_t { Created, Awake, Started, Dying, Dead };

// Shared by an object and every Ref to it, so a Ref can read the state after the memory is gone.
struct Lifetime {
  Life state = Life::Created;
};

// Base of everything that can be destroyed while others still refer to it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  Life life() const { return lifetime_->state; }
  // Not yet dying: finds return it and Refs to it are not null.
  bool alive() const { return lifetime_->state < Life::Dying; }
  std::shared_ptr<const Lifetime> lifetime() const { return lifetime_; }

 private:
  friend class World;
  void life(Life state) { lifetime_->state = state; }

  std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->lifetime() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr when empty or destroyed.
  T* get() const { return life_ && life_->state < Life::Dying ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T& Deref() const {
    T* target = get();
    if (!target) throw NullReference("null or destroyed reference to " + TypeName(typeid(T)));
    return *target;
  }

  T* target_ = nullptr;
  std::shared_ptr<const Lifetime> life_;
};

}  // namespace engine
