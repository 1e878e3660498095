#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/TextAlign.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {

// An interface text label. With a localisation key the shown text comes from the locale table.
class UiText : public Component {
 public:
  // The least size a text is drawn at, canvas units (20 px on a 960 px high screen): shrinking
  // to fit a box stops at it, and a size made under it is a fault the layout check names.
  static constexpr float kLeastSize = 20.0f;

  std::string text;
  // Key into the locale tables; empty means the text is shown as it stands.
  std::string key;
  // Height of a line in canvas units. Default 24.
  float size = 24.0f;
  Color color{0.29f, 0.2f, 0.15f, 1.0f};
  TextAlign alignment = TextAlign::Center;
  // A rim drawn around every glyph so that the text reads on any background: its colour (fully
  // transparent, the default, draws none) and its width in canvas units (default 2).
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 2.0f;
  // Whether a line too wide for the box breaks between words into as many lines as the box's
  // height holds, before anything shrinks; off, a too-wide text is drawn smaller on one line.
  // Default false.
  bool wrap = false;

  const std::string& Text() const { return text; }
  // What the label shows: the key's text in the chosen locale when a key is set.
  const std::string& ShownText() const;
  void SetText(std::string value) { text = std::move(value); }

  static void Describe(TypeBuilder<UiText>& type);
};

}  // namespace engine
