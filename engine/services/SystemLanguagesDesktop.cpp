#include <cstdlib>

#include "engine/services/SystemLanguages.h"

namespace engine {
namespace {

const char* ProcessVariable(const char* name) { return std::getenv(name); }

}  // namespace

std::vector<std::string> SdlSystemLanguages::Preferred() const {
  // SDL reads only LANG and LANGUAGE here, and not in gettext's order.
  return LanguagesFromEnvironment(&ProcessVariable);
}

}  // namespace engine
