#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Shared by an object and every handle to it. "destroyed" turns true the moment the object is
// destroyed (it leaves every search); "freed" turns true when its memory is released at the end
// of the frame. Handles look at the first, event raises at the second.
struct Lifetime {
  bool destroyed = false;
  bool freed = false;
};

// Base of everything a handle can point at: scene objects and components. A copy is a thing of
// its own, with a lifetime of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }

  // Made at the first ask: most objects and components are never pointed at by a handle, and a
  // lifetime each would be one more block to make, read and free for every one of them, which a
  // scene of many thousand pays in allocations and cache misses.
  const std::shared_ptr<Lifetime>& GetLifetime() const {
    if (!lifetime_) {
      lifetime_ = std::make_shared<Lifetime>();
      lifetime_->destroyed = destroyed_;
    }
    return lifetime_;
  }
  bool IsDestroyed() const { return destroyed_; }

 protected:
  ~Tracked() {
    if (!lifetime_) return;
    lifetime_->destroyed = true;
    lifetime_->freed = true;
  }
  void MarkDestroyed() {
    destroyed_ = true;
    if (lifetime_) lifetime_->destroyed = true;
  }

 private:
  mutable std::shared_ptr<Lifetime> lifetime_;
  // The lifetime's flag, kept here as well: the frame asks every object and component it passes
  // whether it is destroyed, and reading the shared lifetime too would cost a second block of
  // memory each time.
  bool destroyed_ = false;
};

// While one is in force on a thread, every handle copied there that points at one of its
// originals points at that original's counterpart instead. A template copy is made this way: its
// components are copied from the template's prototype with the prototype's objects and
// components mapped to the copy's, so references inside the template land inside the copy, at
// whatever depth of records, lists or bound actions they sit.
class HandleRemap {
 public:
  HandleRemap() = default;
  HandleRemap(const HandleRemap&) = delete;
  HandleRemap& operator=(const HandleRemap&) = delete;

  struct Pair {
    const Tracked* original;
    Tracked* counterpart;
  };
  // Room for `count` originals, so that mapping them never grows the table.
  void Reserve(std::size_t count);
  void Map(const Tracked& original, Tracked& counterpart);
  const Pair* Find(const Lifetime* original) const;

  // Puts the remap in force on this thread until the scope ends.
  class Scope {
   public:
    explicit Scope(const HandleRemap& remap) : saved_(active_) { active_ = &remap; }
    ~Scope() { active_ = saved_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const HandleRemap* saved_;
  };
  static const HandleRemap* Active() { return active_; }

 private:
  // An open table keyed by the original's lifetime: a copy of a large tree maps and looks up as
  // many originals as it has objects and components, and a node for each would be one more block
  // to make, find and free for every one of them.
  struct Slot {
    const Lifetime* key = nullptr;
    Pair pair{};
  };
  std::size_t SlotOf(const Lifetime* key) const;

  static inline thread_local const HandleRemap* active_ = nullptr;
  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t count_ = 0;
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
  requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) {
    T* target = other.Get();
    Assign(target, target ? target->GetLifetime() : nullptr);
  }
  Handle(const Handle& other) { Assign(other.target_, other.lifetime_); }
  Handle& operator=(const Handle& other) {
    Assign(other.target_, other.lifetime_);
    return *this;
  }
  Handle(Handle&&) noexcept = default;
  Handle& operator=(Handle&&) noexcept = default;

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
  // Under a remap, a handle to one of its originals takes the counterpart straight away, without
  // sharing the original's lifetime even for a moment: in a copy of a large tree that lifetime
  // lies far away in memory.
  void Assign(T* target, const std::shared_ptr<Lifetime>& lifetime) {
    const HandleRemap* remap = HandleRemap::Active();
    const HandleRemap::Pair* pair = remap && lifetime ? remap->Find(lifetime.get()) : nullptr;
    if (pair == nullptr) {
      target_ = target;
      lifetime_ = lifetime;
      return;
    }
    // The counterpart is of the original's very type, so the part of it a handle points at lies
    // as far from its Tracked base as in the original. Worked out on addresses, so that T may be
    // a type only declared here.
    const auto address = [](const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); };
    target_ = reinterpret_cast<T*>(address(pair->counterpart) + (address(target) - address(pair->original)));
    lifetime_ = pair->counterpart->GetLifetime();
  }

  T* target_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
