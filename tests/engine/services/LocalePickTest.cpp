#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Localization.h"

namespace {

using engine::Localization;

Localization CloseInEnglishAndRussian() {
  Localization texts;
  texts.Add({"en", {{"ui.close", "Close"}}});
  texts.Add({"ru", {{"ui.close", "Закрыть"}}});
  return texts;
}

TEST(PreferredLocale, TheFirstSystemLanguageTheGameHasWinsAndEnglishStandsInForNone) {
  const Localization texts = CloseInEnglishAndRussian();
  struct Case {
    std::vector<std::string> system;
    int index;
  };
  const Case cases[] = {
      {{}, 0},
      {{"ru"}, 1},
      {{"ru_RU"}, 1},
      {{"RU-ru"}, 1},
      {{"de_DE", "ru_UA", "en_US"}, 1},
      {{"en_GB", "ru"}, 0},
      {{"de", "fr"}, 0},
      {{"r"}, 0},
      {{"rus"}, 0},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& language : c.system) shown += language + " ";
    EXPECT_EQ(texts.PreferredIndex(c.system), c.index) << shown;
  }
}

TEST(PreferredLocale, IndexOfNamesTheTablePlace) {
  const Localization texts = CloseInEnglishAndRussian();
  EXPECT_EQ(texts.IndexOf("en"), 0);
  EXPECT_EQ(texts.IndexOf("ru"), 1);
  EXPECT_EQ(texts.IndexOf("de"), -1);
}

std::size_t Letters(const std::string& text) {
  std::size_t count = 0;
  // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Да" is
  // four bytes and counts as 2.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST(PseudoText, IsAtLeastFortyPercentLongerAccentedAndBracketed) {
  for (const std::string text : {"Close", "Settings", "Нажмите на еду один раз", "15h", "A"}) {
    const std::string pseudo = engine::PseudoText(text);
    EXPECT_GE(static_cast<double>(Letters(pseudo)), 1.4 * static_cast<double>(Letters(text))) << pseudo;
    // The upper bound keeps padding modest. "Settings" has 8 letters, so 11.2 up to 13.2 is
    // allowed, and its pseudo text has 12.
    EXPECT_LT(static_cast<double>(Letters(pseudo)), 1.4 * static_cast<double>(Letters(text)) + 2) << pseudo;
    EXPECT_EQ(pseudo.front(), '[') << pseudo;
    EXPECT_EQ(pseudo.back(), ']') << pseudo;
  }
  EXPECT_EQ(engine::PseudoText("Close"), "[Çļöšé]");
  EXPECT_EQ(engine::PseudoText("Settings"), "[Šéţţîñĝšļö]");
  EXPECT_EQ(engine::PseudoText(""), "");
  // Letters outside plain Latin, digits and signs stay as they are.
  EXPECT_EQ(engine::PseudoText("Да 2×").substr(0, 9), "[Да 2×");
}

TEST(PseudoText, PseudolocalizeTurnsEveryTableAndTellsTheTexts) {
  Localization texts = CloseInEnglishAndRussian();
  int told = 0;
  struct Listener {
    int* told;
    void Heard() { ++*told; }
  } listener{&told};
  texts.OnLocaleChanged.Add(&listener, &Listener::Heard);
  texts.Pseudolocalize();
  texts.OnLocaleChanged.Remove(&listener, &Listener::Heard);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(texts.Text("ui.close"), "[Çļöšé]");
  texts.Select(1);
  EXPECT_EQ(texts.Text("ui.close"), engine::PseudoText("Закрыть"));
}

}  // namespace
