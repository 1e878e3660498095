#pragma once

#include <string>

namespace engine {

// A sound asset: the id of a WAV file under the content's sounds/ folder, without extension.
// Empty means no clip.
struct SoundClip {
  std::string id;
  bool IsSet() const { return !id.empty(); }
  bool operator==(const SoundClip&) const = default;
};

}  // namespace engine
