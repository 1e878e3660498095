#pragma once

#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace tidepaw_test {

// The null platform and the in-memory store a headless scene runs on. A base of HeadlessScene, so
// they are made before the scene and outlive it.
struct NullMachine {
  engine::Platform platform;
  engine::MemoryPrefsStore store;
};

// A scene on a null platform and an in-memory store of its own, attached as the app attaches its
// platform, for tests and benchmarks that plug in nothing else.
class HeadlessScene : private NullMachine, public engine::Scene {
 public:
  explicit HeadlessScene(std::uint32_t seed = 1) : engine::Scene(platform, store, seed) {
    platform.AttachTo(*this);
  }
  // Saving to a store the test keeps, to read or reopen after the scene is gone.
  explicit HeadlessScene(engine::PrefsStore& saves, std::uint32_t seed = 1)
      : engine::Scene(platform, saves, seed) {
    platform.AttachTo(*this);
  }
};

}  // namespace tidepaw_test
