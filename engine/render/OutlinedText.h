#pragma once

#include <SDL.h>

namespace engine {

// The glyphs of a rendered line (white, their coverage in alpha) stamped in the outline colour at
// the eight places `rim` pixels around the text and in the face colour over them, composed as the
// screen would blend the nine stamps one over another: one copy of the result, drawn at `rim`
// pixels up and left of the text's place, looks as the nine did. An ARGB8888 surface `rim`
// pixels larger each side, or null.
SDL_Surface* ComposeOutlined(SDL_Surface* rendered, int rim, SDL_Color face, SDL_Color outline);

}  // namespace engine
