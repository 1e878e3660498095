#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// How deep arrays and objects may nest in a data file. The parser recurses once per level, so a
// file nested far deeper (a damaged or hostile one) would overflow the stack; the shipped files
// stay below 20.
inline constexpr int kMaxJsonDepth = 100;

// Parses `text` into `out`. Answers what is wrong, "line N: ...", or an empty text when it parsed;
// nothing the JSON library throws gets out.
std::string ParseJson(const std::string& text, nlohmann::json& out);

// The text under `key`: nullptr when `object` is no object, lacks the key or holds something else
// there. One lookup, where asking `contains`, then the type, then the value makes three.
const std::string* TextAt(const nlohmann::json& object, const char* key);

}  // namespace engine
