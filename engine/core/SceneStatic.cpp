#include "engine/core/SceneStatic.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Made on first use, so that statics defined in any file, in any order, find it; it outlives every
// static registered after it was made, and so every one that can still unregister.
std::vector<SceneStatics*>& Registered() {
  static std::vector<SceneStatics*> registered;
  return registered;
}

int runningScenes = 0;
}  // namespace

SceneStatics::SceneStatics() { Registered().push_back(this); }

SceneStatics::~SceneStatics() {
  std::vector<SceneStatics*>& registered = Registered();
  registered.erase(std::remove(registered.begin(), registered.end(), this), registered.end());
}

void SceneStatics::SceneBegan() { ++runningScenes; }

void SceneStatics::SceneEnded() {
  if (runningScenes > 0 && --runningScenes == 0) ResetAll();
}

int SceneStatics::RunningScenes() { return runningScenes; }

void SceneStatics::ResetAll() {
  for (SceneStatics* value : Registered()) value->Reset();
}

}  // namespace engine
