#include "app/LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/GameSession.h"
#include "app/LayoutPaws.h"
#include "app/LayoutRules.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiButton.h"
#include "game/StoreKeys.h"
#include "game/ads/ConsentWindow.h"
#include "game/bag/Inventory.h"
#include "game/craft/Bench.h"
#include "game/craft/CraftPanel.h"
#include "game/guests/GuestPanel.h"
#include "game/interact/Building.h"
#include "game/presentation/TextAnimation.h"
#include "game/tutorial/FoodTuttorialStep.h"
#include "game/tutorial/TuttorialStepTrigger.h"
#include "game/windows/UIWindowBehaviour.h"
#include "game/world/IslandOpen.h"

namespace app {
namespace {

// Long enough for first activations, routines and the first layouts to have run.
constexpr int kSettleFrames = 30;
// Longest a guest is waited for, in seconds of game time: the first comes six minutes in.
constexpr float kGuestWaitSeconds = 420.0f;
// The step of that wait; nothing is looked at meanwhile, so it may be coarse.
constexpr float kGuestWaitStep = 0.25f;

struct Language {
  const char* name;
  int locale;  // index among LocaleCodes()
  bool pseudo;
};
// The pseudo-locale last: its texts cannot be turned back.
constexpr Language kLanguages[] = {{"English", 0, false}, {"Russian", 1, false}, {"pseudo-locale", 0, true}};

void ForEachObject(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachObject(object.Child(i), visit);
}

// The components of one kind on active objects, found before any of them is used, so that what
// using one changes in the tree does not disturb the search.
template <class T>
std::vector<T*> ActiveComponents(engine::Scene& scene) {
  std::vector<T*> found;
  scene.Walk([&found](engine::SceneObject& object) {
    if (!object.IsActiveInScene()) return;
    if (auto* component = object.Get<T>()) found.push_back(component);
  });
  return found;
}

class Checker {
 public:
  Checker(const std::filesystem::path& contentDir, int width, int height, const std::filesystem::path& shots,
          std::ostream& out)
      : out_(out), size_(std::to_string(width) + "x" + std::to_string(height)), shots_(shots) {
    platform_.display = {width, height, 1.0f};
    for (const std::string& fault : platform_.texts.Load(contentDir / "locale", LocaleCodes()))
      out_ << "tidepaw: " << fault << "\n";
    texts_ = engine::SdlRenderer::Offscreen(width, height, contentDir / "sprites");
    session_ = std::make_unique<GameSession>(contentDir, store_, platform_, 1);
  }

  int Run() {
    // Without a font no text could be measured, and a check that looked at none would pass.
    if (!texts_ || texts_->TextWidth("Tidepaw", kMinTextPixels) < 0) {
      out_ << "tidepaw: no font to measure the texts with: install DejaVu Sans, or name a font file in "
              "TIDEPAW_FONT\n";
      return 1;
    }
    if (!session_->Ok()) {
      out_ << "tidepaw: the content has " << session_->Faults().size() << " fault(s):\n";
      for (const auto& fault : session_->Faults()) out_ << "  " << fault.ToString() << "\n";
      return 1;
    }
    for (const Language& language : kLanguages) {
      language_ = &language;
      if (language.pseudo) platform_.texts.Pseudolocalize();
      Tutorial();
      Windows();
    }
    out_ << "tidepaw: layout at " << size_ << ": " << faults_ << " fault(s) in " << states_ << " states\n";
    return faults_ == 0 ? 0 : 1;
  }

 private:
  engine::Scene& Scene() { return session_->Scene(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Scene().Tick(kFrame);
  }

  // A new start on a save holding only the language and what `prepare` writes.
  void StartOver(const std::function<void()>& prepare) {
    store_.DeleteAll();
    store_.SetInt(game::store_keys::kLocale, language_->locale);
    // The consent is a state of its own; elsewhere it would cover whatever is looked at.
    store_.SetInt(game::store_keys::kAdsConsent, 1);
    prepare();
    session_->Restart();
    Frames(kSettleFrames);
  }

  void Look(const std::string& state) {
    ++states_;
    // Texts that type themselves out are looked at whole, as a tap on them shows them.
    for (game::TextAnimation* typing : ActiveComponents<game::TextAnimation>(Scene())) typing->TextSkip();
    Frames(2);
    if (!shots_.empty()) Shoot(state);
    for (const LayoutFault& fault : CheckScreen(Scene(), *texts_)) {
      ++faults_;
      out_ << "tidepaw: " << size_ << ", " << language_->name << ", " << state << ": " << fault.path << " "
           << fault.what << "\n";
    }
  }

  void Shoot(const std::string& state) {
    std::string name = std::to_string(states_) + " " + language_->name + " " + state;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    engine::Renderer& previous = platform_.GetRenderer();
    platform_.SetRenderer(*texts_);
    session_->Redraw();
    platform_.SetRenderer(previous);
    if (!texts_->SaveScreenshot(shots_ / (name + ".png")))
      out_ << "tidepaw: " << name << ".png was not saved\n";
  }

  // The steps one after another, played as far as the interface takes them: a step that wants
  // food gets some in the bag, a step a building's tap leads to gets that tap (its window opens),
  // and every button a paw marks is pressed; what is left is passed through the step's trigger.
  void Tutorial() {
    StartOver([] {});
    for (int step = 0;; ++step) {
      if (CurrentStep(step) == nullptr) return;
      const std::string state = "tutorial step " + std::to_string(step);
      Look(state);
      FollowPaws(step, state);
      if (StillAt(step)) Enter(step, state);
      if (game::UIWindowBehaviour* open = OpenCopy(); open != nullptr && StillAt(step)) {
        open->CloseWindow();
        Frames(2);
        Look(state + ", its window closed");
      }
      // Looked up again: pressing and closing may have destroyed triggers of this step.
      if (game::TuttorialStepTrigger* still = CurrentStep(step); still != nullptr && StillAt(step))
        Pass(*still);
      Frames(2);
    }
  }

  // The step's own trigger in the scene, not one of the paws its logic copies into a window.
  game::TuttorialStepTrigger* CurrentStep(int step) {
    for (game::TuttorialStepTrigger* trigger : ActiveComponents<game::TuttorialStepTrigger>(Scene()))
      if (trigger->index == step && !trigger->Object().Name().ends_with(game::store_keys::kCopySuffix))
        return trigger;
    return nullptr;
  }

  static bool StillAt(int step) { return game::TuttorialStepTrigger::currentStep == step; }

  // What the player does to start a step that does not start with a plain tap: food in the bag
  // for a food step, then the interface buttons bound to the step (the energy bar's "+"); the tap
  // on a building bound to the step, which opens its window.
  void Enter(int step, const std::string& state) {
    for (game::FoodTuttorialStep* food : ActiveComponents<game::FoodTuttorialStep>(Scene())) {
      const auto* trigger = food->Object().Get<game::TuttorialStepTrigger>();
      if (trigger == nullptr || trigger->index != step || game::Inventory::Instance == nullptr) continue;
      game::Inventory::Instance->ItemAdd(food->berriesData, 1);
      Frames(2);
      Look(state + ", its food in the bag");
    }
    for (engine::UiButton* button : ActiveComponents<engine::UiButton>(Scene()))
      if (StillAt(step) && CallsIntoStep(button->onClick, step)) Press(*button, step, state);
    if (OpenCopy() != nullptr) return;
    for (game::Building* building : ActiveComponents<game::Building>(Scene())) {
      if (!StillAt(step) || !CallsIntoStep(building->onInteract, step)) continue;
      building->InteractEffect();
      Frames(2);
      Look(state + ", after tapping " + building->Object().Path());
      FollowPaws(step, state);
      return;
    }
  }

  void Press(engine::UiButton& button, int step, const std::string& state) {
    const std::string path = button.Object().Path();
    button.Click();
    Frames(3);
    Look(state + ", after pressing " + path);
    FollowPaws(step, state);
  }

  // Presses each interface button a paw of the step marks, once, as long as the step lasts.
  void FollowPaws(int step, const std::string& state) {
    std::set<const engine::SceneObject*> pressed;
    for (bool pressing = true; pressing && StillAt(step);) {
      pressing = false;
      for (const PawAim& aim : PawsOfStep(Scene(), step)) {
        engine::UiButton* button = ButtonOf(aim.at);
        if (button == nullptr || !pressed.insert(&button->Object()).second) continue;
        const std::string path = button->Object().Path();
        button->Click();
        Frames(3);
        Look(state + ", after pressing " + path);
        pressing = true;
        break;
      }
    }
  }

  static engine::UiButton* ButtonOf(engine::SceneObject* object) {
    for (engine::SceneObject* at = object; at != nullptr; at = at->Parent())
      if (auto* button = at->Get<engine::UiButton>(); button && button->IsActiveAndEnabled()) return button;
    return nullptr;
  }

  // Passes the step as the player would where the step asks for more than a tap: an island the
  // step asks to open is bought, so that what stands on it shows in the steps after; every other
  // step passes through its trigger.
  void Pass(game::TuttorialStepTrigger& step) {
    for (game::IslandOpen* island : ActiveComponents<game::IslandOpen>(Scene())) {
      const auto& bindings = island->onOpenIsland.Bindings();
      const bool asked = std::any_of(
          bindings.begin(), bindings.end(),
          [&step](const engine::ActionBinding& binding) { return binding.target.Get() == &step; });
      if (!asked || game::Inventory::Instance == nullptr) continue;
      game::Inventory::Instance->ItemAdd(island->costItem.ItemData, island->costItem.Count);
      island->IslandBuy();
    }
    step.StepPass();
  }

  // A later game: the tutorial done, every island open; the interface alone, then every window.
  void Windows() {
    StartOver([this] {
      Scene().Walk([this](engine::SceneObject& object) {
        if (const auto* trigger = object.Get<game::TuttorialStepTrigger>())
          store_.SetInt(game::store_keys::TutorialStep(trigger->index), 1);
        if (const auto* island = object.Get<game::IslandOpen>())
          store_.SetInt(game::store_keys::Island(island->islandIndex), 1);
      });
    });
    Look("no window");
    for (game::UIWindowBehaviour* opener : ActiveComponents<game::UIWindowBehaviour>(Scene())) {
      engine::SceneObject& object = opener->Object();
      const std::string state = "window of " + object.Path();
      if (object.Get<game::Bench>() != nullptr)
        opener->OpenCraftWindow(&object);
      else
        opener->OpenWindow();
      Frames(2);
      game::UIWindowBehaviour* open = OpenCopy();
      if (open == nullptr) continue;
      Look(state);
      Inside(open->Object(), state);
      open->CloseWindow();
      Frames(2);
    }
    Consent();
    Guest();
  }

  game::UIWindowBehaviour* OpenCopy() {
    for (game::UIWindowBehaviour* window : ActiveComponents<game::UIWindowBehaviour>(Scene()))
      if (window->Object().Name().ends_with(game::store_keys::kCopySuffix)) return window;
    return nullptr;
  }

  // The states inside an open window: each tab, and a bench's recipe list.
  void Inside(engine::SceneObject& window, const std::string& state) {
    std::vector<engine::UiButton*> tabs;
    ForEachObject(window, [&tabs](engine::SceneObject& object) {
      if (const auto* row = object.Get<game::CraftPanel>())
        for (const auto& button : row->buttons)
          if (engine::UiButton* tab = button.Get()) tabs.push_back(tab);
    });
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      tabs[i]->Click();
      Frames(2);
      Look(state + ", tab " + tabs[i]->Object().Name());
    }
    engine::SceneObject* opener = nullptr;
    ForEachObject(window, [&opener](engine::SceneObject& object) {
      if (object.Name() == "DropDownOpen" && object.IsActiveInScene()) opener = &object;
    });
    if (auto* button = opener ? opener->Get<engine::UiButton>() : nullptr) {
      button->Click();
      Frames(2);
      Look(state + ", recipe list");
    }
  }

  void Consent() {
    game::ConsentWindow* consent = game::ConsentWindow::Instance;
    if (consent == nullptr) return;
    consent->Ask();
    Frames(2);
    Look("advert consent");
    consent->Accept();
    Frames(2);
  }

  // The first guest, as it arrives at the pier in its own time.
  void Guest() {
    for (float waited = 0.0f; waited < kGuestWaitSeconds; waited += kGuestWaitStep) {
      Scene().Tick(kGuestWaitStep);
      if (!ActiveComponents<game::GuestPanel>(Scene()).empty()) {
        Frames(2);
        Look("guest's bubble");
        return;
      }
    }
  }

  std::ostream& out_;
  const std::string size_;
  const std::filesystem::path shots_;
  engine::Platform platform_;
  engine::MemoryPrefsStore store_;
  std::unique_ptr<engine::SdlRenderer> texts_;
  std::unique_ptr<GameSession> session_;
  const Language* language_ = nullptr;
  int states_ = 0;
  int faults_ = 0;
};

}  // namespace

int CheckLayout(const std::filesystem::path& contentDir, int width, int height,
                const std::filesystem::path& shots, std::ostream& out) {
  // Texts are measured with the software renderer, which needs SDL's video but never a display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::error_code error;
  if (!shots.empty() && !std::filesystem::create_directories(shots, error) &&
      !std::filesystem::is_directory(shots)) {
    out << "tidepaw: the folder " << shots.string() << " for the screenshots cannot be made"
        << (error ? ": " + error.message() : std::string()) << "\n";
    return 1;
  }
  Checker checker(contentDir, width, height, shots, out);
  return checker.Run();
}

}  // namespace app
