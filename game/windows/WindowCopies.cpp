#include "game/windows/WindowCopies.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void ForEachWindow(const engine::Scene& scene,
                   const std::function<void(engine::SceneObject& copy, const std::string& name)>& visit) {
  std::set<std::string> seen;
  engine::Platform scratchPlatform;
  engine::MemoryPrefsStore scratchStore;
  engine::Scene scratch(scratchPlatform, scratchStore);
  scene.Walk([&](engine::SceneObject& object) {
    const auto* opener = object.Get<UIWindowBehaviour>();
    if (opener == nullptr || !opener->windowTemplate.IsSet()) return;
    const std::string& name = opener->windowTemplate.Name();
    if (!seen.insert(name).second) return;
    // A window may act on the scene (the house window's hooks do), and those references find
    // nothing in the scratch scene; the loader has already checked them against the real one.
    const engine::Log::Capture outerReferences;
    if (engine::SceneObject* copy = opener->windowTemplate.Instantiate(scratch.CreateObject("Canvas")))
      visit(*copy, name);
  });
}

}  // namespace game
