/*
 * Turns a whole preferences store into JSON text and back, refusing on the way in whatever does
 * not match the format exactly. Write gathers the store's keys into one document, and WriteFile
 * puts that text on disk. Read parses with a callback that looks for repeated members, then checks
 * the top members, the number of keys, and last each key with its entry; ReadFile bounds the size
 * first and hands the text to Read. The first problem found ends the reading, so a result holds
 * either all the keys or a message.
 */
#include "engine/prefs/SaveDocument.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace engine::save_document {
namespace {

using Json = nlohmann::json;

// Quoted as JSON, so that a name reads as it would in the file; a byte that is not UTF-8 shows as
// a replacement character.
std::string JsonString(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A strict dump throws on a byte that is not UTF-8, so the serializer itself decides what Write is
// able to put out.
bool IsUtf8(const std::string& text) {
  try {
    (void)Json(text).dump();
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

// nlohmann keeps only the last of two members with one name; a document that says two things
// about one key is refused instead of read one way or the other.
class DuplicateFinder {
 public:
  // Returning true keeps every value and lets the parse run on, so a duplicate is only noted here
  // and acted on in Read afterwards. The stack holds one entry for each object still open, the
  // innermost last.
  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        // A new object is named after the member its parent read last. Arrays add no entry, so an
        // object inside one takes the name of the member that holds the array.
        objects_.push_back({{}, objects_.empty() ? std::string() : objects_.back().lastKey, {}});
        break;
      case Json::parse_event_t::object_end:
        objects_.pop_back();
        break;
      case Json::parse_event_t::key: {
        Object& object = objects_.back();
        object.lastKey = parsed.get<std::string>();
        // insert answers false for a name this object already has. Only the first such find is
        // kept; later ones do not overwrite it.
        if (!object.keys.insert(object.lastKey).second && problem.empty())
          problem = Where() + ": the member " + JsonString(object.lastKey) + " appears twice";
        break;
      }
      default:
        break;
    }
    return true;
  }

  std::string problem;

 private:
  struct Object {
    std::set<std::string> keys;
    std::string name;  // the member this object is the value of
    std::string lastKey;
  };

  std::string Where() const {
    std::string where;
    // Index 0 is the top object, which has no name. With the top, "keys" and "energy" open, the
    // result is keys."energy": only the first name goes unquoted.
    for (std::size_t i = 1; i < objects_.size(); ++i)
      where += (i == 1 ? objects_[i].name : "." + JsonString(objects_[i].name));
    return where.empty() ? "the top" : where;
  }

  std::vector<Object> objects_;
};

std::string CheckKey(const std::string& key) {
  if (key.empty()) return "keys: a key is empty";
  // The limit counts bytes, not characters. Cutting at 32 bytes may split a character, which
  // JsonString shows as a replacement character instead of throwing.
  if (key.size() > kMaxKeyBytes)
    return "keys: the key " + JsonString(key.substr(0, 32)) + "... is longer than " +
           std::to_string(kMaxKeyBytes) + " bytes";
  // Read as unsigned, the bytes of a non-ASCII character are 0x80 and above and pass; as a signed
  // char they would be negative and fall under 0x20.
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f) return "keys." + JsonString(key) + ": the key holds a control character";
  return {};
}

// One key's entry, {"int": N} or {"text": "..."}, checked into a value.
std::optional<PrefsValue> ReadEntry(const std::string& key, const Json& entry, std::string* problem) {
  const std::string where = "keys." + JsonString(key);
  if (!entry.is_object() || entry.size() != 1) {
    *problem = where + ": must be an object with one member, \"int\" or \"text\"";
    return std::nullopt;
  }
  const auto member = entry.begin();
  const std::string& type = member.key();
  const Json& value = member.value();
  if (type == "int") {
    const bool whole = value.is_number_integer();
    // The parser stores whole numbers without a minus sign as unsigned, so each form needs its own
    // test: 2147483648 fails the first, -2147483649 the second. A number such as 40.0 is a float,
    // not an integer, and is refused too.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                          : whole && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
      *problem = where + ".int: must be a whole number from " +
                 std::to_string(std::numeric_limits<int>::min()) + " to " +
                 std::to_string(std::numeric_limits<int>::max()) + ", not " + value.dump();
      return std::nullopt;
    }
    return PrefsValue(value.get<int>());
  }
  if (type == "text") {
    if (!value.is_string()) {
      *problem = where + ".text: must be a string, not " + value.dump();
      return std::nullopt;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() > kMaxTextBytes) {
      *problem = where + ".text: is " + std::to_string(text.size()) + " bytes long, more than " +
                 std::to_string(kMaxTextBytes);
      return std::nullopt;
    }
    return PrefsValue(text);
  }
  *problem = where + ": unknown value type " + JsonString(type) + "; the types are \"int\" and \"text\"";
  return std::nullopt;
}

Reading Refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

std::string Write(const PrefsStore& store) {
  Json keys = Json::object();
  store.ForEach([&](std::string_view key, const PrefsValue& value) {
    const std::string name(key);
    const std::string* text = std::get_if<std::string>(&value);
    // Both are tested before they enter the document, because the dump at the end is strict and
    // would throw away the whole export over one bad key.
    if (!IsUtf8(name) || (text != nullptr && !IsUtf8(*text))) {
      Log::Error("Save export: left out the key " + JsonString(name) + ", whose key or text is not UTF-8");
      return;
    }
    Json entry = Json::object();
    if (text != nullptr) {
      entry["text"] = *text;
    } else {
      entry["int"] = std::get<int>(value);
    }
    keys[name] = std::move(entry);
  });
  Json document = Json::object();
  document["format"] = kFormat;
  document["version"] = kVersion;
  document["keys"] = std::move(keys);
  return document.dump(2) + "\n";
}

Reading Read(std::string_view text) {
  DuplicateFinder duplicates;
  Json document;
  try {
    // Passed by reference, because the parser would otherwise fill in a copy and the problem found
    // would be lost with it.
    document = Json::parse(text, std::ref(duplicates));
  } catch (const Json::exception& error) {
    // nlohmann's text starts with its own tag, "[json.exception.parse_error.101] ".
    const std::string what = error.what();
    const std::size_t tag = what.find("] ");
    return Refuse(tag == std::string::npos ? what : what.substr(tag + 2));
  }
  // This has to come before any use of the document, which by now holds just the last of the
  // repeated members.
  if (!duplicates.problem.empty()) return Refuse(duplicates.problem);
  if (!document.is_object())
    return Refuse("the top: must be a JSON object, not " + std::string(document.type_name()));

  for (const auto& [name, value] : document.items()) {
    if (name != "format" && name != "version" && name != "keys")
      return Refuse("the top: unknown member " + JsonString(name) +
                    "; the members are format, version and keys");
  }
  const auto format = document.find("format");
  if (format == document.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
    return Refuse("format: must be " + JsonString(kFormat) +
                  (format == document.end() ? ", and is missing" : ", not " + format->dump()));
  const auto version = document.find("version");
  // The type is tested before the value because 1.0 compares equal to 1 and would otherwise pass.
  if (version == document.end() || !version->is_number_integer() || *version != kVersion)
    return Refuse("version: this game reads version " + std::to_string(kVersion) +
                  (version == document.end() ? "; the version is missing" : ", not " + version->dump()));
  const auto entries = document.find("keys");
  if (entries == document.end() || !entries->is_object())
    return Refuse(std::string("keys: must be an object of keys") +
                  (entries == document.end() ? ", and is missing" : ", not " + entries->dump()));
  if (entries->size() > kMaxKeys)
    return Refuse("keys: holds " + std::to_string(entries->size()) + " keys, more than " +
                  std::to_string(kMaxKeys));

  Keys keys;
  // Entries come in key order, not file order, so with several bad keys the one that sorts first
  // is reported.
  for (const auto& [key, entry] : entries->items()) {
    std::string problem = CheckKey(key);
    if (!problem.empty()) return Refuse(std::move(problem));
    std::optional<PrefsValue> value = ReadEntry(key, entry, &problem);
    if (!value) return Refuse(std::move(problem));
    keys.emplace(key, std::move(*value));
  }
  return {std::move(keys), {}};
}

Reading ReadFile(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return Refuse("cannot read it: " + ec.message());
  if (size > kMaxFileBytes)
    return Refuse("it is " + std::to_string(size) + " bytes long, more than " +
                  std::to_string(kMaxFileBytes));
  std::ifstream in(file, std::ios::binary);
  if (!in) return Refuse("cannot open it");
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return Refuse("cannot read it");
  return Read(text);
}

bool WriteFile(const PrefsStore& store, const std::filesystem::path& file, std::string* problem) {
  const std::string text = Write(store);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a full disk may show only now. A failed open or
  // write leaves the stream failed as well, which lets the one test below cover all three.
  out.close();
  if (!out) {
    *problem = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine::save_document
