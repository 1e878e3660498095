#pragma once

#include <filesystem>

namespace tidepaw_bench {

// The game's own content folder in the source tree, which every benchmark of the shipped game loads.
inline const std::filesystem::path kContent = TIDEPAW_SOURCE_CONTENT;

}  // namespace tidepaw_bench
