#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/services/Localization.h"
#include "engine/ui/UiText.h"
#include "tests/HeadlessScene.h"

namespace {

using engine::Localization;

// The folder comes from the build as a macro, so the tests read the real content whatever
// directory they are started in.
const std::filesystem::path kContent = TIDEPAW_CONTENT_DIR;
const std::filesystem::path kLocales = kContent / "locale";

// A sorted set, so the missing keys are reported in a steady order.
std::set<std::string> KeysOf(const Localization::Locale& locale) {
  std::set<std::string> keys;
  for (const auto& [key, text] : locale.texts) keys.insert(key);
  return keys;
}

std::string Listing(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return lines.empty() ? "none" : text;
}

// The shipped English and Russian tables, loaded as the game loads them.
class ShippedTables : public ::testing::Test {
 protected:
  // Faults are only stored here. One test asserts there are none, and the others still run and
  // report their own findings when loading went wrong.
  void SetUp() override { faults = texts.Load(kLocales, {"en", "ru"}); }

  Localization texts;
  std::vector<std::string> faults;
};

TEST_F(ShippedTables, LoadWithoutFaultsInLanguageOrder) {
  EXPECT_TRUE(faults.empty()) << Listing(faults);
  ASSERT_EQ(texts.Locales().size(), 2u);
  EXPECT_EQ(texts.Locales()[0].code, "en");
  EXPECT_EQ(texts.Locales()[1].code, "ru");
  EXPECT_EQ(texts.Text("item.Stone Block"), "Stone block");
  texts.Select(1);
  EXPECT_EQ(texts.Text("item.Stone Block"), "Каменный блок");
  EXPECT_EQ(texts.Text("ui.energy.help"), "Нажмите на еду один раз — 1 шт., дважды — сколько поместится");
}

TEST_F(ShippedTables, HaveExactlyTheSameKeys) {
  // Stops the test before the indexing below if a table is absent.
  ASSERT_EQ(texts.Locales().size(), 2u);
  const std::set<std::string> english = KeysOf(texts.Locales()[0]);
  const std::set<std::string> russian = KeysOf(texts.Locales()[1]);
  for (const std::string& key : english) EXPECT_TRUE(russian.contains(key)) << "ru.json lacks " << key;
  // Both directions are needed, since the first loop can't see a key that only the Russian table
  // has.
  for (const std::string& key : russian) EXPECT_TRUE(english.contains(key)) << "en.json lacks " << key;
}

TEST_F(ShippedTables, LabelEveryItemOfTheItemData) {
  std::ifstream in(kContent / "items.json");
  ASSERT_TRUE(in) << "cannot read items.json";
  const nlohmann::json items = nlohmann::json::parse(in);
  int labelled = 0;
  for (const auto& asset : items.at("assets")) {
    // Assets without a name need no label and are skipped.
    if (!asset.contains("Name")) continue;
    const std::string key = "item." + asset["Name"].get<std::string>();
    for (const auto& locale : texts.Locales())
      EXPECT_TRUE(locale.texts.contains(key)) << locale.code << ".json lacks " << key;
    ++labelled;
  }
  // Without this, a renamed field in the item data would skip every asset and let the test pass
  // having checked nothing.
  EXPECT_GT(labelled, 0) << "items.json names no items";
}

TEST_F(ShippedTables, HoldNoEmptyTexts) {
  for (const auto& locale : texts.Locales())
    for (const auto& [key, text] : locale.texts) EXPECT_FALSE(text.empty()) << locale.code << ": " << key;
}

// The Russian table lacks "close" on purpose, which leaves a key for the fallback to find in the
// first table.
Localization EnglishAndRussian() {
  Localization texts;
  texts.Add({"en", {{"greet", "Hello"}, {"close", "Close"}}});
  texts.Add({"ru", {{"greet", "Привет"}}});
  return texts;
}

TEST(LocalizationText, ComesFromTheChosenLocaleThenTheFirstThenTheKeyItself) {
  struct Case {
    int selected;
    std::string key;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {1, "greet", "Привет"},  // the chosen locale has it
      {1, "close", "Close"},   // only the first locale has it
      {1, "ui.gone", "ui.gone"},
      {0, "greet", "Hello"},
  };
  Localization texts = EnglishAndRussian();
  for (const Case& c : cases) {
    texts.Select(c.selected);
    EXPECT_EQ(texts.Text(c.key), c.shown) << "locale " << c.selected << ", key " << c.key;
  }
}

TEST(LocalizationText, OfAMissingKeyStaysValidWhileOtherKeysAreAskedFor) {
  const Localization texts = EnglishAndRussian();
  // Text returns a reference, and for a missing key it must refer to storage kept for that key.
  // With one shared buffer the next miss would overwrite it, and this would read "ui.second".
  const std::string& first = texts.Text("ui.first");
  texts.Text("ui.second");
  EXPECT_EQ(first, "ui.first");
}

// Locale files written into a folder of the test's own.
class BrokenTables : public ::testing::Test {
 protected:
  void Write(const std::string& code, const std::string& json) {
    prefs_test::WriteFile(dir.Path() / (code + ".json"), json);
  }

  prefs_test::TempDir dir;
  Localization texts;
};

TEST_F(BrokenTables, ReportEachFaultNamingTheFileAndWhatIsWrong) {
  struct Case {
    std::string name;
    std::string json;  // none: no file at all
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"missing file", "", {"xx.json", "missing"}},
      {"bad JSON", "{\n  \"a\": \"A\",\n  \"b\" \"B\"\n}", {"xx.json", "line 3: not valid JSON"}},
      {"not an object", R"(["a", "b"])", {"xx.json", "expected an object", "array"}},
      {"a number for a text", R"({"a": "A", "ui.count": 5})", {"xx.json", "\"ui.count\"", "expected a text"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's file, which would otherwise still be there for a case that writes
    // none.
    std::filesystem::remove(dir.Path() / "xx.json");
    if (!c.json.empty()) Write("xx", c.json);
    const std::vector<std::string> faults = texts.Load(dir.Path(), {"xx"});
    // Exactly one fault, so a broken file must not set off follow-up complaints, and faults from
    // the earlier loads into the same object must not come back.
    ASSERT_EQ(faults.size(), 1u) << Listing(faults);
    for (const std::string& word : c.words) EXPECT_NE(faults[0].find(word), std::string::npos) << faults[0];
  }
}

TEST_F(BrokenTables, KeepTheirGoodTextsAndTheirPlaceInTheLocaleOrder) {
  Write("en", R"({"greet": "Hello", "close": "Close"})");
  Write("ru", R"({"greet": "Привет", "close": ["Закрыть"]})");
  const std::vector<std::string> faults = texts.Load(dir.Path(), {"de", "en", "ru"});
  // One fault for the missing "de" file and one for the list given as "close". The rejected text
  // isn't reported a second time as a key that "ru" lacks, nor is the unread table compared with
  // the others.
  EXPECT_EQ(faults.size(), 2u) << Listing(faults);
  // The unreadable locale keeps an empty place at index 0. Without it "en" and "ru" would move
  // down and an index chosen from the requested order would select the wrong language.
  ASSERT_EQ(texts.Locales().size(), 3u);
  EXPECT_EQ(texts.Locales()[2].code, "ru");
  texts.Select(2);
  EXPECT_EQ(texts.Text("greet"), "Привет");
  // The first locale, "de", could not be read, so there is nothing to fall back on.
  EXPECT_EQ(texts.Text("close"), "close");
}

TEST_F(BrokenTables, ThatLackAKeyAnotherLocaleHasAreNamed) {
  // Russian lacks six of these keys. In sorted order they are a, b, c, close, d and e.
  Write("en", R"({"greet": "Hello", "close": "Close", "a": "A", "b": "B", "c": "C", "d": "D", "e": "E"})");
  Write("ru", R"({"greet": "Привет", "extra": "Ещё"})");
  const std::vector<std::string> faults = texts.Load(dir.Path(), {"en", "ru"});
  // One fault for each file, however many keys it lacks, in the order the locales were asked for.
  ASSERT_EQ(faults.size(), 2u) << Listing(faults);
  EXPECT_NE(faults[0].find("en.json: no text for \"extra\", which ru.json has"), std::string::npos)
      << faults[0];
  // Five names are spelled out and the remaining one, "e", is only counted, which keeps the
  // message short when a whole section is untranslated.
  EXPECT_NE(faults[1].find(
                "ru.json: no text for \"a\", \"b\", \"c\", \"close\", \"d\" and 1 more, which en.json has"),
            std::string::npos)
      << faults[1];
}

// Counts raises of the locale-changed event.
struct Listener {
  int raised = 0;
  void OnLocaleChanged() { ++raised; }
};

TEST(LocalizationSelect, RaisesTheEventOnceOnlyWhenTheLocaleChanges) {
  Localization texts = EnglishAndRussian();
  Listener listener;
  texts.OnLocaleChanged.Add(&listener, &Listener::OnLocaleChanged);
  texts.Select(1);
  EXPECT_EQ(listener.raised, 1);
  // Selecting the current locale again changes nothing, so listeners aren't made to refresh for no
  // reason.
  texts.Select(1);
  EXPECT_EQ(listener.raised, 1);
  EXPECT_EQ(texts.Selected(), 1);
}

TEST(LocalizationSelect, IgnoresAnIndexOutOfRangeWithOneErrorLine) {
  // With two locales the valid indices are 0 and 1, so these are the nearest wrong values on each
  // side.
  for (int index : {2, -1}) {
    Localization texts = EnglishAndRussian();
    // Moves off the default first, so the check below can tell an untouched selection from one
    // reset to 0. The listener is added afterwards and doesn't count this change.
    texts.Select(1);
    Listener listener;
    texts.OnLocaleChanged.Add(&listener, &Listener::OnLocaleChanged);
    engine::Log::Capture log;
    texts.Select(index);
    ASSERT_EQ(log.Errors().size(), 1u) << "index " << index;
    EXPECT_NE(log.Errors()[0].find(std::to_string(index)), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(texts.Selected(), 1);
    EXPECT_EQ(listener.raised, 0);
  }
}

TEST(LocalizationSelect, ChangesTheShownTextOfKeyedLabels) {
  tidepaw_test::HeadlessScene scene;
  engine::Localization& texts = scene.GetPlatform().texts;
  ASSERT_TRUE(texts.Load(kLocales, {"en", "ru"}).empty());
  auto& keyed = scene.CreateObject("Close").Add<engine::UiText>();
  keyed.key = "ui.window.close";
  keyed.text = "placeholder";
  auto& plain = scene.CreateObject("Count").Add<engine::UiText>();
  plain.text = "12";

  EXPECT_EQ(keyed.ShownText(), "Close");
  texts.Select(1);
  EXPECT_EQ(keyed.ShownText(), "Закрыть");
  EXPECT_EQ(plain.ShownText(), "12");
}

}  // namespace
