/*
 * Starts on null drawing and recording audio backends, with one local provider behind both
 * advertising services.
 */
#include "engine/platform/Platform.h"

#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"
#include "engine/services/LocalAdProvider.h"

namespace engine {

// Members initialise in declaration order, so the null backends must stay declared before the
// pointers taken from them.
Platform::Platform()
    : nullRenderer_(std::make_unique<NullRenderer>()),
      nullAudio_(std::make_unique<RecordingAudioDevice>()),
      renderer_(nullRenderer_.get()),
      audio_(nullAudio_.get()),
      localAds_(std::make_unique<LocalAdProvider>(mainThread)) {}

Platform::~Platform() = default;

VideoAdsService& Platform::VideoAds() { return *localAds_; }

MobileAdsService& Platform::MobileAds() { return *localAds_; }

}  // namespace engine
