#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace game {

// Opens a web page in the player's browser from a button. Only an absolute http or https address
// is handed to the system; anything else is one error line and opens nothing.
class OpenUrlButton : public engine::Component {
 public:
  // The web address, "https://..." (scene data).
  std::string url;

  void OpenURL();

  static void Describe(engine::TypeBuilder<OpenUrlButton>& type);
};

}  // namespace game
