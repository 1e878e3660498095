#include "game/skins/SkinRules.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "game/RuleTools.h"
#include "game/skins/SkinBuyButton.h"
#include "game/skins/SkinChooseButton.h"
#include "game/skins/SkinController.h"

namespace game {

void CheckSkinWindow(const engine::Scene& scene, engine::SceneObject& copy, const std::string& window,
                     engine::LoadErrors& faults) {
  std::optional<std::size_t> looks;
  scene.Walk([&](engine::SceneObject& object) {
    if (const auto* skins = object.Get<SkinController>()) looks = skins->animator.size();
  });
  const auto walk = [&](auto& self, engine::SceneObject& object) -> void {
    const auto fault = [&](const std::string& field, std::string text) {
      faults.push_back({{"", window + object.Path().substr(copy.Path().size()), field}, std::move(text)});
    };
    const auto index = [&](const std::string& type, int skin) {
      if (!looks || skin < 0 || static_cast<std::size_t>(skin) >= *looks)
        fault(type + ".skinIndex", "outfit " + std::to_string(skin) + " has no look on the SkinController");
    };
    if (const auto* choose = object.Get<SkinChooseButton>()) {
      index("SkinChooseButton", choose->skinIndex);
      if (choose->isStartSkin && choose->skinIndex != 0)
        fault("SkinChooseButton.isStartSkin",
              "the start outfit must be outfit 0, which a first launch wears");
    }
    if (const auto* buy = object.Get<SkinBuyButton>()) {
      index("SkinBuyButton", buy->skinIndex);
      if (buy->skinIndex == 0) fault("SkinBuyButton.skinIndex", "the start outfit is never sold");
      if (buy->cost.ItemData == nullptr || buy->cost.Count < 1)
        fault("SkinBuyButton.cost", "an outfit needs a price: an item and a count of at least 1");
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) self(self, object.Child(i));
  };
  walk(walk, copy);
}

void CheckSkinRules(const engine::Content& content, const engine::Scene& scene, engine::LoadErrors& faults) {
  scene.Walk([&](engine::SceneObject& object) {
    const auto* skins = object.Get<SkinController>();
    if (skins == nullptr) return;
    for (std::size_t k = 0; k < skins->animator.size(); ++k) {
      const engine::AnimationPlayer* player = skins->animator[k].Get();
      const std::string field = "SkinController.animator[" + std::to_string(k) + "]";
      if (player == nullptr) {
        faults.push_back({PlaceOf(content, object, field), "every outfit needs its animation player"});
        continue;
      }
      for (const char* state : {"Walk", "Idle"}) {
        const bool has = std::any_of(player->states.begin(), player->states.end(),
                                     [&](const engine::AnimationState& s) { return s.name == state; });
        if (!has)
          faults.push_back({PlaceOf(content, object, field), std::string("has no state \"") + state + "\""});
      }
    }
  });
}

}  // namespace game
