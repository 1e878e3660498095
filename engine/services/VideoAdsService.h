#pragma once

#include <string>
#include <string_view>

#include "engine/services/AdListener.h"

namespace engine {

// The rewarded-video advertising service: initialise once with a game identifier, then load and
// show placements by name. Every callback arrives on the main thread at the start of a frame,
// never inside the call that caused it.

enum class VideoAdsInitError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class VideoAdsLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class VideoAdsShowError {
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError,
};
// How a view ended; Completed is the only state that earns a reward.
enum class VideoAdsCompletion { Skipped = 0, Completed = 1, Unknown = 2 };

std::string_view ToString(VideoAdsInitError error);
std::string_view ToString(VideoAdsLoadError error);
std::string_view ToString(VideoAdsShowError error);

class VideoAdsInitListener : public AdListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(VideoAdsInitError error, const std::string& message) = 0;

 protected:
  ~VideoAdsInitListener() = default;
};

class VideoAdsLoadListener : public AdListener {
 public:
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdFailedToLoad(const std::string& placement, VideoAdsLoadError error,
                                const std::string& message) = 0;

 protected:
  ~VideoAdsLoadListener() = default;
};

class VideoAdsShowListener : public AdListener {
 public:
  virtual void OnShowFailure(const std::string& placement, VideoAdsShowError error,
                             const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placement) = 0;
  virtual void OnShowClick(const std::string& placement) = 0;
  virtual void OnShowComplete(const std::string& placement, VideoAdsCompletion state) = 0;

 protected:
  ~VideoAdsShowListener() = default;
};

class VideoAdsService {
 public:
  virtual ~VideoAdsService() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, VideoAdsInitListener& listener) = 0;
  virtual void Load(const std::string& placement, VideoAdsLoadListener& listener) = 0;
  virtual void Show(const std::string& placement, VideoAdsShowListener& listener) = 0;
};

}  // namespace engine
