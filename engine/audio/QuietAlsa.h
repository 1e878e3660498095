#pragma once

namespace engine {

// ALSA's library writes its own lines to standard error when a device is missing, eight of them
// before the game's one "sound is off" line, which already says what the player needs to know.
// While one of these lives (as the audio device opens), ALSA's lines go to the debug log instead
// (TIDEPAW_DEBUG_LOG shows them). The browser has no ALSA: there it does nothing.
class QuietAlsa {
 public:
  QuietAlsa();
  ~QuietAlsa();
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  // ALSA's library, held while quieted; the browser build has none to hold.
  [[maybe_unused]] void* library_ = nullptr;
};

}  // namespace engine
