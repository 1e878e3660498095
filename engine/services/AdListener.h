#pragma once

#include <memory>

namespace engine {

// Base of whatever receives an advertising service's callbacks. A callback reaches the listener
// only while it lives and listens: one that arrives after the listener was destroyed, or after it
// stopped listening, is dropped instead of calling into freed memory.
class AdListener {
 public:
  AdListener() = default;
  // A copy is a listener of its own; callbacks meant for the original never reach it.
  AdListener(const AdListener&) {}
  AdListener& operator=(const AdListener&) { return *this; }

  // Drops every callback already on its way here; later requests are heard again.
  void StopListening() { token_ = std::make_shared<char>(); }
  std::weak_ptr<const void> Token() const { return token_; }

 protected:
  ~AdListener() = default;

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace engine
