#pragma once

#include <string>

#include "engine/core/Vec3.h"

namespace engine {

// A sprite asset: the id of an image under the content's sprites/ folder, without extension.
// Empty means no sprite.
struct SpriteRef {
  SpriteRef() = default;
  SpriteRef(std::string spriteId, Vec2 size = {}) : id(std::move(spriteId)), sourceSize(size) {}
  SpriteRef(const char* spriteId) : id(spriteId) {}

  std::string id;
  // The picture's own size in its file's units (an SVG's view box, a PNG's pixels), filled in
  // when scene data names the sprite; zero when unknown.
  Vec2 sourceSize;
  bool IsSet() const { return !id.empty(); }
  bool operator==(const SpriteRef& other) const { return id == other.id; }
};

}  // namespace engine
