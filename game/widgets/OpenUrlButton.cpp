#include "game/widgets/OpenUrlButton.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/services/UrlOpener.h"

namespace game {

void OpenUrlButton::OpenURL() {
  if (!engine::IsWebAddress(url)) {
    engine::Log::Error("'" + Object().Path() + "': OpenUrlButton.url \"" + url +
                       "\" is not an http or https web address; nothing is opened");
    return;
  }
  GetScene().GetPlatform().Urls().Open(url);
}

void OpenUrlButton::Describe(engine::TypeBuilder<OpenUrlButton>& type) {
  type.Field("url", &OpenUrlButton::url).Operation("OpenURL", &OpenUrlButton::OpenURL);
}

}  // namespace game
