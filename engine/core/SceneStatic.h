#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

// Process-wide state that belongs to the scene running now: a flag every window reads, a
// singleton's pointer, an event components subscribe to. Each such static is a SceneStatic (or a
// SceneEvent), which registers itself where it is defined; when the last running scene ends, every
// one of them is reset: a value to the one it started with, an event to no handlers. So a test, a
// play's restart and a second scene all start clean, and no code resets statics by hand.
//
// "Running" is a scene made on a platform; a scene that only holds trees (`Scene::TreesOnly`)
// neither counts nor resets. Two running scenes alive at once share the statics, which are reset
// only when both have ended.
class SceneStatics {
 public:
  // Called by a running scene as it is made and as it ends.
  static void SceneBegan();
  static void SceneEnded();
  // The running scenes alive now.
  static int RunningScenes();

 protected:
  SceneStatics();
  ~SceneStatics();
  SceneStatics(const SceneStatics&) = delete;
  SceneStatics& operator=(const SceneStatics&) = delete;

  virtual void Reset() = 0;

 private:
  static void ResetAll();
};

// A value that starts each scene at `start`. Reads and writes as the value itself.
template <class T>
class SceneStatic final : public SceneStatics {
 public:
  explicit(false) SceneStatic(T start = T{}) : start_(start), value_(start) {}

  SceneStatic& operator=(const T& value) {
    value_ = value;
    return *this;
  }
  explicit(false) operator T&() { return value_; }
  explicit(false) operator const T&() const { return value_; }
  T& Get() { return value_; }
  const T& Get() const { return value_; }
  // For a pointer: reaches what it points at.
  T operator->() const { return value_; }

 private:
  void Reset() override { value_ = start_; }

  const T start_;
  T value_;
};

// An event that starts each scene with no handlers.
template <class... Args>
class SceneEvent final : public Event<Args...>, public SceneStatics {
 private:
  void Reset() override { this->Clear(); }
};

}  // namespace engine
