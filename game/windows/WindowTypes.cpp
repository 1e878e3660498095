#include "game/windows/WindowTypes.h"

#include "game/windows/KeyboardControl.h"
#include "game/windows/MainCanvas.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void RegisterWindowTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<MainCanvas>("MainCanvas");
  registry.AddComponent<UIWindowBehaviour>("UIWindowBehaviour");
  registry.AddComponent<KeyboardControl>("KeyboardControl");
}

}  // namespace game
