#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

// What a second copy of a single-instance component does when it is created while the first
// still lives.
enum class SecondCopy {
  Replaces,        // it becomes Instance; the earlier one stays in the scene but is no longer it
  DestroysItself,  // it destroys itself at once and Instance stays
};

// A component the game reaches through `T::Instance`, one per scene. Instance is set in
// "created" and cleared when that copy is destroyed, so it is null between scenes and never
// points at a destroyed copy; after the copy it names is destroyed it stays null even if an
// earlier one still lives. Derive as `class Inventory : public SingleInstance<Inventory,
// SecondCopy::DestroysItself, ItemContainer>`; its own hooks are OnInstanceCreated and
// OnInstanceDestroyed.
template <class T, SecondCopy kSecondCopy = SecondCopy::Replaces, class Base = Component>
class SingleInstance : public Base {
 public:
  static inline T* Instance = nullptr;

 protected:
  // Runs after this copy became Instance; never for a copy that destroyed itself.
  virtual void OnInstanceCreated() {}
  // Runs once for every copy, Instance or not, once Instance let go of it.
  virtual void OnInstanceDestroyed() {}

  void OnCreated() final {
    if (kSecondCopy == SecondCopy::DestroysItself && Instance != nullptr && Instance != Self()) {
      this->GetScene().Destroy(*this);
      return;
    }
    Instance = Self();
    OnInstanceCreated();
  }

  void OnDestroyed() final {
    if (Instance == Self()) Instance = nullptr;
    OnInstanceDestroyed();
  }

 private:
  T* Self() { return static_cast<T*>(this); }
};

}  // namespace engine
