#pragma once

#include <filesystem>

namespace engine {

// The font file texts are drawn with: the file named by `chosen` (the environment variable
// TIDEPAW_FONT) when it exists, else the file fontconfig picks for DejaVu Sans with Cyrillic
// (the game ships Russian), wherever the distribution keeps it. Empty, after one error line that
// says how to mend it, when neither gives a file; a `chosen` file that does not exist gets an
// error line of its own and the search goes on. In the browser (SystemFontWeb.cpp) it is the
// font the page packs with its content, whatever `chosen` says.
std::filesystem::path SystemFont(const char* chosen);

}  // namespace engine
