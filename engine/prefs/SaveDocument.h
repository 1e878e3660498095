#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// A whole store written out as one JSON document, to keep a save safe or carry it to another
// machine:
//
//   {"format": "tidepaw-save", "version": 1,
//    "keys": {"energy": {"int": 40}, "bag": {"text": "wood:3"}}}
//
// Every key maps to an object of exactly one member, named after the value's type. Nothing else
// may appear: a document that does not read exactly so was not written by an export.
namespace save_document {

using Keys = std::map<std::string, PrefsValue, std::less<>>;

constexpr std::string_view kFormat = "tidepaw-save";
constexpr int kVersion = 1;
// Far beyond what the game stores, and small enough that a wrong file is refused before it costs
// much memory.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr std::size_t kMaxKeys = 100000;
constexpr std::size_t kMaxKeyBytes = 256;
constexpr std::size_t kMaxTextBytes = 1u << 20;

// Every readable key of `store`. A key or text that is not UTF-8 cannot be written as JSON: it is
// left out, after one error line naming it.
std::string Write(const PrefsStore& store);

// The keys of a document, or the first thing wrong with it and where ("keys.\"energy\".int: ...",
// or the line and column of a syntax error). A syntax error comes first, then a fault of the
// document's own members, then the first key that is wrong. A message quotes at most the start
// of a bad value, however large or deep the value is.
struct Reading {
  std::optional<Keys> keys;
  std::string problem;
};
Reading Read(std::string_view text);

// The same for a file, with its size checked before it is read.
Reading ReadFile(const std::filesystem::path& file);

// Writes the document of `store` to `file`. Returns false with `problem` set when it could not.
bool WriteFile(const PrefsStore& store, const std::filesystem::path& file, std::string* problem);

}  // namespace save_document
}  // namespace engine
