#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/data/TypeBuilderFwd.h"
#include "game/craft/CraftBuildingPanel.h"
#include "game/craft/Recipe.h"
#include "game/tutorial/TuttorialStepTrigger.h"

namespace game {

// The step that teaches a bench: inside the open bench window a pointer goes to the recipe list's
// opener, then to the needed recipe, then to the first ingredient cell, and the step passes as
// soon as the bench starts making something.
class CraftTuttorialStep : public engine::Component {
 public:
  const Recipe* neededRecipe = nullptr;
  // A step trigger of this step's number: passing the step hides every copy.
  engine::Template pointer;
  // The step passed when crafting starts.
  engine::Handle<TuttorialStepTrigger> pointerTriggerOnScene;

  // Looks at the bench window again; several calls run several looks, each replacing the pointer.
  void CheckCraftPanel();

  // The pointer copy now shown, if any; at most one exists.
  const engine::SceneObject* PointerOnScene() const { return pointerOnScene_.Get(); }

  static void Describe(engine::TypeBuilder<CraftTuttorialStep>& type);

 protected:
  void OnFirstActivated() override;
  void OnDestroyed() override;

 private:
  engine::Routine CheckPanelTimer();
  // The recipe list was opened: the pointer moves to the needed recipe's entry.
  void CheckRecipesUI();
  engine::Routine CraftWait(engine::Handle<Bench> bench);
  void PointAt(engine::SceneObject& target);
  void DeletePointer();

  engine::Handle<engine::SceneObject> pointerOnScene_;
  engine::Handle<CraftBuildingPanel> bp_;
};

}  // namespace game
