#pragma once

#include <string>

namespace engine {

// A sprite asset: the id of an image under the content's sprites/ folder, without extension.
// Empty means no sprite.
struct SpriteRef {
  std::string id;
  bool IsSet() const { return !id.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine
