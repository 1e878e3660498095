#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/settings/LocalSwitcher.h"
#include "game/settings/LocaleSwitchButton.h"
#include "tests/HeadlessScene.h"
#include "tests/game/GameFixture.h"

namespace {

using game::LocaleSwitchButton;
using game::LocalSwitcher;

// The language row as the settings window wires it: a switcher offering English and Russian,
// one button per language, and a keyed title that is already on screen. The platform and the
// store outlive the scenes, so Launch() again is a relaunch; the platform also has a German
// table the switcher does not offer, to stand for a system language the game's row lacks.
class LanguageWorld {
 public:
  engine::MemoryPrefsStore store;
  engine::Platform platform;

  LanguageWorld() {
    // The order gives the tables their index: 0 English, 1 Russian, 2 German. The first two match
    // the switcher's row, so the same number names the same language in both.
    platform.texts.Add({"en", {{"ui.title", "Settings"}}});
    platform.texts.Add({"ru", {{"ui.title", "Настройки"}}});
    platform.texts.Add({"de", {{"ui.title", "Einstellungen"}}});
  }

  // A start whose platform chose the table `systemChoice` from the system's languages.
  void Launch(int systemChoice = 0, bool buttonsFirst = false) {
    scene_.reset();
    platform.texts.Select(systemChoice);
    scene_ = std::make_unique<engine::Scene>(platform, store);
    platform.AttachTo(*scene_);
    if (buttonsFirst) AddButtons();
    switcher_ = &scene_->CreateObject("Language").Add<LocalSwitcher>();
    switcher_->locales = {"en", "ru"};
    if (!buttonsFirst) AddButtons();
    title_ = &scene_->CreateObject("Title").Add<engine::UiText>();
    title_->key = "ui.title";
    Frame();
  }

  // A single short frame; nothing here depends on its length.
  void Frame() { scene_->Tick(1.0f / 60.0f); }
  engine::Scene& Scene() { return *scene_; }
  LocalSwitcher& Switcher() { return *switcher_; }
  LocaleSwitchButton& Button(int index) { return *buttons_[static_cast<std::size_t>(index)]; }
  std::string Title() const { return title_->ShownText(); }
  // Which buttons show the chosen sprite, as "en ru" marks: "+-" is English chosen.
  std::string Marks() const {
    std::string marks;
    // Whatever is not the chosen sprite reads as '-', including a button whose sprite was never
    // set.
    for (const LocaleSwitchButton* button : buttons_)
      marks += button->Object().Get<engine::UiImage>()->sprite.id == "chosen" ? '+' : '-';
    return marks;
  }

 private:
  void AddButtons() {
    // On a relaunch the old pointers lead into the destroyed scene, so they are dropped before new
    // ones are stored.
    buttons_.clear();
    for (int index : {0, 1}) {
      engine::SceneObject& object = scene_->CreateObject(index == 0 ? "LangEnglish" : "LangRussian");
      object.Add<engine::UiImage>();
      auto& button = object.Add<LocaleSwitchButton>();
      button.index = index;
      button.choosedLangImage = "chosen";
      button.unChoosedLangImage = "unchosen";
      buttons_.push_back(&button);
    }
  }

  std::unique_ptr<engine::Scene> scene_;
  LocalSwitcher* switcher_ = nullptr;
  std::vector<LocaleSwitchButton*> buttons_;
  engine::UiText* title_ = nullptr;
};

TEST(LanguageStart, AFirstStartTakesThePlatformsChoiceAndStoresIt) {
  LanguageWorld world;
  world.Launch(1);
  EXPECT_EQ(world.store.GetInt("Locale"), 1);
  EXPECT_EQ(world.Switcher().localeIndex, 1);
  EXPECT_EQ(world.Marks(), "-+");
  EXPECT_EQ(world.Title(), "Настройки");
}

TEST(LanguageStart, APlatformChoiceOutsideTheRowStoresNothingAndChoosesNoButton) {
  LanguageWorld world;
  // Selects the German table, whose index 2 lies past the two-language row. The title still
  // follows the platform's table, while the switcher and buttons have no choice to show.
  world.Launch(2);
  EXPECT_FALSE(world.store.HasKey("Locale"));
  EXPECT_EQ(world.Switcher().localeIndex, LocalSwitcher::kNoLocale);
  EXPECT_EQ(world.Marks(), "--");
  EXPECT_EQ(world.Title(), "Einstellungen");
}

TEST(LanguageStart, TheStoredChoiceWinsOverTheSystemsAndABadOneIsLeftAsItIs) {
  struct Case {
    const char* name;
    // Each case writes the store in its own way, because one of them needs a text where the others
    // store a number.
    std::function<void(engine::PrefsStore&)> stored;
    int systemChoice;
    int localeIndex;
    std::string title;
    bool reported;
  };
  // The first two cases hold a usable index, which beats the system's. In the rest the index shown
  // equals the system's choice: a stored 5 with system choice 1 gives 1.
  const Case cases[] = {
      {"English stored, Russian system", [](auto& s) { s.SetInt("Locale", 0); }, 1, 0, "Settings", false},
      {"Russian stored, English system", [](auto& s) { s.SetInt("Locale", 1); }, 0, 1, "Настройки", false},
      {"an index past the row", [](auto& s) { s.SetInt("Locale", 5); }, 1, 1, "Настройки", true},
      {"a negative index", [](auto& s) { s.SetInt("Locale", -1); }, 0, 0, "Settings", true},
      {"the unset mark itself", [](auto& s) { s.SetInt("Locale", 999); }, 1, 1, "Настройки", true},
      {"a text", [](auto& s) { s.SetText("Locale", "ru"); }, 0, 0, "Settings", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LanguageWorld world;
    c.stored(world.store);
    engine::PrefsValue before;
    // The store holds a single key here, so the last value visited is the stored one, taken whole
    // whether it is a number or a text.
    world.store.ForEach([&](std::string_view, const engine::PrefsValue& value) { before = value; });
    engine::Log::Capture log;
    world.Launch(c.systemChoice);
    EXPECT_EQ(world.Switcher().localeIndex, c.localeIndex);
    EXPECT_EQ(world.Title(), c.title);
    EXPECT_EQ(!log.Errors().empty(), c.reported);
    if (c.reported) {
      // One bad value gives exactly one error, and the message names the key so that it can be
      // found.
      ASSERT_EQ(log.Errors().size(), 1u);
      EXPECT_NE(log.Errors()[0].find("\"Locale\""), std::string::npos) << log.Errors()[0];
      engine::PrefsValue after;
      world.store.ForEach([&](std::string_view, const engine::PrefsValue& value) { after = value; });
      EXPECT_EQ(after, before) << "a stored value the game cannot use is not rewritten";
    }
  }
}

TEST(LanguageSwitch, EveryTextOnScreenChangesAtOnceAndEveryButtonFollows) {
  LanguageWorld world;
  world.Launch(0);
  // Listens only after the launch, so whatever the start raises is not counted.
  game_test::Heard<> switched(LocaleSwitchButton::OnLangSwitch);
  // No frame runs before the checks, so the title, marks and store must all change within this
  // call.
  world.Button(1).LangSwitch();
  EXPECT_EQ(world.Title(), "Настройки") << "no frame needed";
  EXPECT_EQ(world.Marks(), "-+");
  EXPECT_EQ(world.store.GetInt("Locale"), 1);
  EXPECT_EQ(switched.Count(), 1u);
  // The current language again: stored again, raised again, nothing else changes.
  world.Button(1).LangSwitch();
  EXPECT_EQ(world.Marks(), "-+");
  EXPECT_EQ(world.store.GetInt("Locale"), 1);
  EXPECT_EQ(switched.Count(), 2u);
}

TEST(LanguageSwitch, TheChoiceSurvivesARelaunchWhateverTheSystemPrefers) {
  LanguageWorld world;
  world.Launch(1);
  // The first launch stored 1 and this press stores 0, so the relaunch has a stored English
  // against a Russian system.
  world.Button(0).LangSwitch();
  world.Launch(1);
  EXPECT_EQ(world.Title(), "Settings");
  EXPECT_EQ(world.Marks(), "+-");
}

TEST(LanguageSwitch, AButtonActivatedBeforeTheSwitcherAppliedIsCorrectedAtTheNextSwitch) {
  LanguageWorld world;
  // With the buttons made first, they look for the current language before the switcher has
  // applied one, and neither gets marked.
  world.Launch(1, true);
  EXPECT_EQ(world.Switcher().localeIndex, 1);
  EXPECT_EQ(world.Marks(), "--");
  // Pressing one button refreshes the marks of both, which brings them in line with the switcher.
  world.Button(0).LangSwitch();
  EXPECT_EQ(world.Marks(), "+-");
}

TEST(LanguageSwitch, ALanguageOutsideTheRowOrWithoutATableChangesNothing) {
  LanguageWorld world;
  world.Launch(0);
  // Replaced after the launch, so the start does not check "xx" and the one error per call below
  // comes from SetLanguage().
  world.Switcher().locales = {"en", "ru", "xx"};
  engine::Log::Capture log;
  // Index 2 is in the row but has no table, while 7 is past the row's end. Both are refused before
  // anything is stored or shown.
  world.Switcher().SetLanguage(2);
  world.Switcher().SetLanguage(7);
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(world.Switcher().localeIndex, 0);
  EXPECT_EQ(world.store.GetInt("Locale"), 0);
  EXPECT_EQ(world.Title(), "Settings");
}

TEST(LanguageStart, ARowNamingALocaleWithoutATableIsReportedAtTheStart) {
  engine::MemoryPrefsStore store;
  tidepaw_test::HeadlessScene scene(store);
  scene.GetPlatform().texts.Add({"en", {}});
  scene.CreateObject("Language").Add<LocalSwitcher>().locales = {"en", "fr"};
  engine::Log::Capture log;
  scene.Tick(0.01f);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("\"fr\""), std::string::npos) << log.Errors()[0];
}

TEST(LanguageStart, ASecondSwitcherRemovesItselfAndTheFirstStaysInCharge) {
  LanguageWorld world;
  world.Launch(0);
  // No frame follows, so the second switcher is gone as soon as it has been added. The reference
  // that Add() returns is therefore not kept.
  world.Scene().CreateObject("Another").Add<LocalSwitcher>();
  EXPECT_EQ(LocalSwitcher::Instance, &world.Switcher());
  EXPECT_EQ(world.Scene().FindByName("Another")->Get<LocalSwitcher>(), nullptr);
}

}  // namespace
