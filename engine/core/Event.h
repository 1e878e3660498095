#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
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
    const std::string key = Key(owner, method);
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
  struct Entry {
    std::string key;
    std::shared_ptr<Lifetime> lifetime;
    std::function<void(Args...)> call;
  };

  // Identity of one handler: the owner's address, the method's bytes and its type, so that the
  // same method of two objects, or two methods of one object, never match each other.
  template <class T, class M>
  static std::string Key(T* owner, M method) {
    std::string key(sizeof(owner) + sizeof(method), '\0');
    std::memcpy(key.data(), static_cast<const void*>(&owner), sizeof(owner));
    std::memcpy(key.data() + sizeof(owner), static_cast<const void*>(&method), sizeof(method));
    return key + typeid(M).name();
  }

  template <class T>
  static std::shared_ptr<Lifetime> LifetimeOf(T* owner) {
    if constexpr (std::is_base_of_v<Tracked, T>) return owner->GetLifetime();
    return nullptr;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
