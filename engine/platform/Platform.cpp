#include "engine/platform/Platform.h"

#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

Platform::Platform()
    : nullRenderer_(std::make_unique<NullRenderer>()),
      nullAudio_(std::make_unique<RecordingAudioDevice>()),
      renderer_(nullRenderer_.get()),
      audio_(nullAudio_.get()) {}

Platform::~Platform() = default;

}  // namespace engine
