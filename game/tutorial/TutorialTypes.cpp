#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/CraftTuttorialStep.h"
#include "game/tutorial/FirstLaunch.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TaskAwait.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialSpeech.h"
#include "game/tutorial/Tuttorial.h"
#include "game/tutorial/TuttorialStepTrigger.h"

namespace game {

void RegisterTutorialTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<TuttorialStepTrigger>("TuttorialStepTrigger");
  registry.AddComponent<Tuttorial>("Tuttorial");
  registry.AddComponent<FirstLaunch>("FirstLaunch");
  registry.AddComponent<CraftTuttorialStep>("CraftTuttorialStep");
  registry.AddComponent<FoodTuttorialStep>("FoodTuttorialStep");
  registry.AddComponent<TaskAwait>("TaskAwait");
  registry.AddComponent<TutorialBubble>("TutorialBubble");
  registry.AddComponent<TutorialSpeech>("TutorialSpeech");
}

}  // namespace game
