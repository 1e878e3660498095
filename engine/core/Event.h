#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// A multicast notification. A raise calls exactly the handlers subscribed when it began, in
// subscription order; a handler added twice runs twice; removing it once removes the copy added
// last. A handler whose owner was destroyed during the raise is still called for that raise (its
// memory lives until the end of the frame), and an owner whose memory is gone is never called.
template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* owner, void (T::*method)(Args...)) {
    entries_.push_back({Key(owner, method), LifetimeOf(owner),
                        [owner, method](Args... args) { (owner->*method)(args...); }});
  }

  template <class T>
  void Remove(T* owner, void (T::*method)(Args...)) {
    const HandlerKey key = Key(owner, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  void Raise(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (entry.lifetime && entry.lifetime->freed) continue;
      entry.call(args...);
    }
  }

  std::size_t HandlerCount() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  // Identity of one handler: the owner's address, the method's bytes and its type, so that the
  // same method of two objects, or two methods of one object, never match each other.
  struct HandlerKey {
    static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);

    const void* owner = nullptr;
    const std::type_info* methodType = nullptr;
    std::array<unsigned char, kMethodBytes> method{};

    bool operator==(const HandlerKey& other) const {
      return owner == other.owner && method == other.method && *methodType == *other.methodType;
    }
  };

  struct Entry {
    HandlerKey key;
    std::shared_ptr<Lifetime> lifetime;
    std::function<void(Args...)> call;
  };

  template <class T, class M>
  static HandlerKey Key(T* owner, M method) {
    static_assert(sizeof(M) <= HandlerKey::kMethodBytes, "a method pointer larger than two words");
    HandlerKey key;
    key.owner = static_cast<const void*>(owner);
    key.methodType = &typeid(M);
    std::memcpy(key.method.data(), static_cast<const void*>(&method), sizeof(method));
    return key;
  }

  template <class T>
  static std::shared_ptr<Lifetime> LifetimeOf(T* owner) {
    if constexpr (std::is_base_of_v<Tracked, T>) return owner->GetLifetime();
    return nullptr;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
