#pragma once

#include <filesystem>
#include <memory>

#include "app/GameSession.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "game/StoreKeys.h"

namespace tidepaw_bench {

// The game's own content folder in the source tree, which every benchmark of the shipped game loads.
inline const std::filesystem::path kContent = TIDEPAW_SOURCE_CONTENT;

// The shipped game as a returning player starts it: the advert consent is answered, so the
// consent window does not stand over, and hold shut, the window a benchmark opens.
inline std::unique_ptr<app::GameSession> StartReturningPlayer(engine::PrefsStore& store,
                                                              engine::Platform& platform) {
  store.SetInt(game::store_keys::kAdsConsent, 1);
  return std::make_unique<app::GameSession>(kContent, store, platform, 1);
}

}  // namespace tidepaw_bench
