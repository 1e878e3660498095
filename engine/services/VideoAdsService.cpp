/*
 * Turns the service's error enums into fixed upper-case names. The switches have no default label,
 * so a compiler that warns about unhandled enumerators can point at a newly added one. The
 * returned views refer to string literals and so stay valid for the whole run.
 */
#include "engine/services/VideoAdsService.h"

namespace engine {

std::string_view ToString(VideoAdsInitError error) {
  switch (error) {
    case VideoAdsInitError::Unknown:
      return "UNKNOWN";
    case VideoAdsInitError::InternalError:
      return "INTERNAL_ERROR";
    case VideoAdsInitError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case VideoAdsInitError::AdBlockerDetected:
      return "AD_BLOCKER_DETECTED";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; it then reads the
  // same as Unknown.
  return "UNKNOWN";
}

std::string_view ToString(VideoAdsLoadError error) {
  switch (error) {
    case VideoAdsLoadError::Unknown:
      return "UNKNOWN";
    case VideoAdsLoadError::InitializeFailed:
      return "INITIALIZE_FAILED";
    case VideoAdsLoadError::InternalError:
      return "INTERNAL_ERROR";
    case VideoAdsLoadError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case VideoAdsLoadError::NoFill:
      return "NO_FILL";
    case VideoAdsLoadError::Timeout:
      return "TIMEOUT";
  }
  return "UNKNOWN";
}

std::string_view ToString(VideoAdsShowError error) {
  switch (error) {
    case VideoAdsShowError::NotInitialized:
      return "NOT_INITIALIZED";
    case VideoAdsShowError::NotReady:
      return "NOT_READY";
    case VideoAdsShowError::VideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case VideoAdsShowError::InvalidArgument:
      return "INVALID_ARGUMENT";
    case VideoAdsShowError::NoConnection:
      return "NO_CONNECTION";
    case VideoAdsShowError::AlreadyShowing:
      return "ALREADY_SHOWING";
    case VideoAdsShowError::InternalError:
      return "INTERNAL_ERROR";
  }
  // This enum has no Unknown member, so here the text can only mean a value outside the list.
  return "UNKNOWN";
}

}  // namespace engine
