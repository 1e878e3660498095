#include "engine/platform/Platform.h"

#include "engine/core/Scene.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Renderer.h"
#include "engine/services/AnalyticsProvider.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/services/SystemLanguages.h"
#include "engine/services/UrlOpener.h"

namespace engine {

Platform::Platform()
    : nullRenderer_(std::make_unique<NullRenderer>()),
      nullAudio_(std::make_unique<RecordingAudioDevice>()),
      fixedLanguages_(std::make_unique<FixedSystemLanguages>()),
      nullUrls_(std::make_unique<RecordingUrlOpener>()),
      nullAnalytics_(std::make_unique<RecordingAnalytics>()),
      renderer_(nullRenderer_.get()),
      audio_(nullAudio_.get()),
      languages_(fixedLanguages_.get()),
      urls_(nullUrls_.get()),
      analytics_(nullAnalytics_.get()),
      localAds_(std::make_unique<LocalAdProvider>(mainThread)) {}

Platform::~Platform() = default;

void Platform::AttachTo(Scene& scene) {
  scene.AddInputStage([this, &scene] {
    input.BeginFrame();
    localAds_->Advance(scene.DeltaTime());
    mainThread.RunPending();
  });
}

VideoAdsService& Platform::VideoAds() { return *localAds_; }

MobileAdsService& Platform::MobileAds() { return *localAds_; }

}  // namespace engine
