#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneStatic.h"

namespace engine {

// What a second copy of a single-instance component does when it is created while the first
// still lives.
enum class SecondCopy {
  Replaces,        // it becomes Instance; the earlier one stays in the scene but is no longer it
  DestroysItself,  // it destroys itself at once and Instance stays
};

// A component the game reaches through `T::Instance`. The pointer is process-wide, not one per
// scene: code reaches it from anywhere without naming a scene, and only one scene runs at a time
// (a restart ends the old scene before it builds the new). Instance is set in "created" and
// cleared when that copy is destroyed, so it never points at a destroyed copy; after the copy it
// names is destroyed it stays null even if an earlier one still lives. It is a scene static
// (SceneStatic.h), so it is null again once the running scene has ended. Two running scenes alive
// at once share it: the second scene's copy replaces the first's or destroys itself. Derive as `class
// Inventory : public SingleInstance<Inventory, SecondCopy::DestroysItself, ItemContainer>`; its own hooks are
// OnInstanceCreated and OnInstanceDestroyed.
template <class T, SecondCopy kSecondCopy = SecondCopy::Replaces, class Base = Component>
class SingleInstance : public Base {
 public:
  static inline SceneStatic<T*> Instance{nullptr};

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
