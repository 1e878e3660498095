#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/services/SystemLanguages.h"

namespace {

// The environment a case runs in; a variable not in it is unset.
const std::map<std::string, std::string>* environment = nullptr;

const char* Variable(const char* name) {
  const auto found = environment->find(name);
  return found == environment->end() ? nullptr : found->second.c_str();
}

TEST(SystemLanguages, FollowLanguageThenLcAllThenLcMessagesThenLangAsGettextDoes) {
  struct Case {
    std::map<std::string, std::string> variables;
    std::vector<std::string> languages;
  };
  const Case cases[] = {
      {{}, {}},
      {{{"LANG", "ru_RU.UTF-8"}}, {"ru_RU"}},
      {{{"LC_ALL", "ru_RU.UTF-8"}}, {"ru_RU"}},
      {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"ru_RU"}},
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US.UTF-8"}}, {"ru_RU"}},
      {{{"LANGUAGE", "ru:en"}, {"LANG", "en_US.UTF-8"}}, {"ru", "en", "en_US"}},
      {{{"LANGUAGE", "::ru_UA@latin:"}, {"LANG", "de_DE"}}, {"ru_UA", "de_DE"}},
      {{{"LC_ALL", ""}, {"LANG", "ru_RU"}}, {"ru_RU"}},
      // A C or POSIX locale asks for no language, and LANGUAGE is ignored with it, as gettext does.
      {{{"LANGUAGE", "ru"}}, {}},
      {{{"LANGUAGE", "ru"}, {"LANG", "C"}}, {}},
      {{{"LANGUAGE", "ru"}, {"LC_ALL", "POSIX"}, {"LANG", "ru_RU"}}, {}},
      {{{"LANGUAGE", "ru"}, {"LANG", "C.UTF-8"}}, {}},
  };
  for (const Case& c : cases) {
    environment = &c.variables;
    EXPECT_EQ(engine::LanguagesFromEnvironment(&Variable), c.languages)
        << testing::PrintToString(c.variables);
  }
  environment = nullptr;
}

}  // namespace
