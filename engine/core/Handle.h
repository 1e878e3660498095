#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it. "destroyed" turns true the moment the object is
// destroyed (it leaves every search); "freed" turns true when its memory is released at the end
// of the frame. Handles look at the first, event raises at the second.
struct Lifetime {
  bool destroyed = false;
  bool freed = false;
};

// Base of everything a handle can point at: scene objects and components.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime_; }
  bool IsDestroyed() const { return lifetime_->destroyed; }

 protected:
  ~Tracked() {
    lifetime_->destroyed = true;
    lifetime_->freed = true;
  }
  void MarkDestroyed() { lifetime_->destroyed = true; }

 private:
  std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

// A reference that may outlive its target: it answers null once the target is destroyed, so a
// routine or a stored field never reaches a destroyed object.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), lifetime_(target ? target->GetLifetime() : nullptr) {}
  // Only an upcast converts on its own; anything else goes through As.
  template <class U>
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  // The same target as a U, or null when the target is not a U (or is gone).
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  T* Get() const { return lifetime_ && !lifetime_->destroyed ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
