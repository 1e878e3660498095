#include "game/windows/WindowTypes.h"

#include "game/windows/MainCanvas.h"
#include "game/windows/UIWindowBehaviour.h"

namespace game {

void RegisterWindowTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<MainCanvas>("MainCanvas");
  registry.AddComponent<UIWindowBehaviour>("UIWindowBehaviour");
}

}  // namespace game
