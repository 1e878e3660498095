#include "engine/prefs/SaveDocument.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/QuotedText.h"

namespace engine::save_document {
namespace {

using Json = nlohmann::json;

constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();
// A parse error quotes the token it stopped in, which can be a whole string of the file.
constexpr std::size_t kMostSyntaxBytes = 200;

Reading Refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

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

// The start of a value's JSON text, built from the parser's events as they come, so that a
// message can show what the file holds without keeping the value or walking it: a value nested a
// hundred thousand deep costs what one a few levels deep does.
class Excerpt {
 public:
  void Scalar(std::string_view shown) {
    if (Skipped()) return;
    Separate();
    Append(shown);
  }
  void Open(char bracket) {
    if (Skipped()) return;
    Separate();
    Append(std::string_view(&bracket, 1));
    firstInLevel_.push_back(true);
  }
  void Key(std::string_view key) {
    if (Skipped()) return;
    Separate();
    Append(QuotedText(key) + ":");
    afterKey_ = true;
  }
  void Close(char bracket) {
    if (Skipped()) return;
    firstInLevel_.pop_back();
    Append(std::string_view(&bracket, 1));
  }
  std::string Text() const { return cut_ ? text_ + "..." : text_; }

 private:
  // Whether the text is full, so that what comes now is left out.
  bool Skipped() {
    if (text_.size() < kQuotedTextBytes) return false;
    cut_ = true;
    return true;
  }
  // Each level opened adds a bracket to the text, so the levels followed stay as few as its bytes.
  void Separate() {
    if (firstInLevel_.empty()) return;
    if (!firstInLevel_.back() && !afterKey_) Append(",");
    firstInLevel_.back() = false;
    afterKey_ = false;
  }
  void Append(std::string_view text) {
    const std::size_t room = kQuotedTextBytes - text_.size();
    if (text.size() > room) cut_ = true;
    text_.append(text.substr(0, room));
  }

  std::string text_;
  bool cut_ = false;
  std::vector<bool> firstInLevel_;
  bool afterKey_ = false;
};

// Reads a document as the parser goes, into the keys it holds, and notes the first fault of each
// kind. No tree of the document is built: a value that cannot be right (a list where a number
// belongs, however long or deep) is passed over with a counter of its depth and an excerpt for
// the message. Faults rank as the file's readers need them: not JSON at all, then the document's
// own members (a save of another format or version says so before any of its keys is blamed),
// then the first key that is wrong.
class DocumentReader final : public nlohmann::json_sax<Json> {
 public:
  Reading Result() && {
    if (!syntax_.empty()) return Refuse(std::move(syntax_));
    if (top_.empty() && !sawFormat_) top_ = "format: must be " + QuotedText(kFormat) + ", and is missing";
    if (top_.empty() && !sawVersion_)
      top_ = "version: this game reads version " + std::to_string(kVersion) + "; the version is missing";
    if (top_.empty() && !sawKeys_) top_ = "keys: must be an object of keys, and is missing";
    if (!top_.empty()) return Refuse(std::move(top_));
    if (!keysFault_.empty()) return Refuse(std::move(keysFault_));
    return {std::move(keys_), {}};
  }

  bool null() override { return Scalar(Json(nullptr), "null"); }
  bool boolean(bool value) override { return Scalar(Json(value), value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Scalar(Json(value), std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    return Scalar(Json(value), std::to_string(value));
  }
  bool number_float(number_float_t value, const string_t& written) override {
    return Scalar(Json(value), written);
  }
  bool string(string_t& value) override {
    const std::string shown = QuotedText(value);
    return Scalar(Json(std::move(value)), shown);
  }
  bool binary(binary_t&) override { return true; }

  bool start_object(std::size_t) override { return Open('{', Json::value_t::object); }
  bool start_array(std::size_t) override { return Open('[', Json::value_t::array); }
  bool end_object() override { return Close('}'); }
  bool end_array() override { return Close(']'); }

  bool key(string_t& name) override {
    if (skipping_) {
      excerpt_.Key(name);
    } else if (depth_ == kInTop) {
      TopMember(std::move(name));
    } else if (depth_ == kInKeys) {
      Key(std::move(name));
    } else {
      EntryMember(std::move(name));
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // nlohmann's text starts with its own tag, "[json.exception.parse_error.101] ".
    const std::string what = error.what();
    const std::size_t tag = what.find("] ");
    syntax_ = tag == std::string::npos ? what : what.substr(tag + 2);
    if (syntax_.size() > kMostSyntaxBytes) syntax_ = syntax_.substr(0, kMostSyntaxBytes) + "...";
    return false;
  }

 private:
  // How many objects are open around a member of the document's top and of its keys; an entry's
  // member is one further in, and anything deeper is passed over.
  static constexpr std::size_t kInTop = 1;
  static constexpr std::size_t kInKeys = 2;

  enum class Rank { Top, Keys };

  bool Failed() const { return !top_.empty() || !keysFault_.empty(); }

  void Note(Rank rank, std::string fault) {
    std::string& slot = rank == Rank::Top ? top_ : keysFault_;
    if (slot.empty()) slot = std::move(fault);
  }

  std::string KeyPlace() const { return "keys." + QuotedText(key_, kMaxKeyBytes); }

  // A scalar where the document has a place for one is read; anywhere else it is a fault, quoted.
  bool Scalar(Json value, std::string_view shown) {
    if (skipping_) {
      excerpt_.Scalar(shown);
      return true;
    }
    if (depth_ == 0) {
      Note(Rank::Top, std::string("the top: must be a JSON object, not ") + value.type_name());
    } else if (depth_ == kInTop) {
      TopValue(value, shown);
    } else if (depth_ == kInKeys) {
      if (!passOver_)
        Note(Rank::Keys, KeyPlace() + ": must be an object with one member, \"int\" or \"text\"");
    } else if (!passOver_) {
      EntryValue(std::move(value), shown);
    }
    return true;
  }

  bool Open(char bracket, Json::value_t type) {
    if (skipping_) {
      excerpt_.Open(bracket);
    } else if (!Accepts(type)) {
      skipping_ = true;
      skipFrom_ = depth_;
      excerpt_ = {};
      excerpt_.Open(bracket);
    }
    ++depth_;
    return true;
  }

  bool Close(char bracket) {
    --depth_;
    if (skipping_) {
      excerpt_.Close(bracket);
      if (depth_ == skipFrom_) {
        skipping_ = false;
        if (!pending_.empty()) Note(pendingRank_, std::exchange(pending_, {}) + excerpt_.Text());
      }
    } else if (depth_ == kInKeys) {
      EndEntry();
    }
    return true;
  }

  // Whether an object or array that starts here is one the document has a place for. When it is
  // not, the fault is held until the value ends, when its excerpt is known.
  bool Accepts(Json::value_t type) {
    const bool object = type == Json::value_t::object;
    auto hold = [this](Rank rank, std::string fault) {
      pendingRank_ = rank;
      pending_ = std::move(fault);
      return false;
    };
    if (depth_ == 0) {
      if (object) return true;
      Note(Rank::Top, "the top: must be a JSON object, not array");
      return false;
    }
    if (depth_ == kInTop) {
      if (passOver_) return false;
      if (member_ == "keys" && object) return true;
      if (member_ == "keys") return hold(Rank::Top, "keys: must be an object of keys, not ");
      return hold(Rank::Top, TopFault(member_));
    }
    if (depth_ == kInKeys) {
      if (passOver_) return false;
      if (object) {
        entryMembers_ = 0;
        entry_.reset();
        return true;
      }
      Note(Rank::Keys, KeyPlace() + ": must be an object with one member, \"int\" or \"text\"");
      passOver_ = true;
      return false;
    }
    if (passOver_) return false;
    return hold(Rank::Keys, EntryFault());
  }

  static std::string TopFault(const std::string& member) {
    if (member == "format") return "format: must be " + QuotedText(kFormat) + ", not ";
    return "version: this game reads version " + std::to_string(kVersion) + ", not ";
  }

  std::string EntryFault() const {
    if (type_ == "int")
      return KeyPlace() + ".int: must be a whole number from " + std::to_string(kLowestInt) + " to " +
             std::to_string(kHighestInt) + ", not ";
    return KeyPlace() + ".text: must be a string, not ";
  }

  void TopMember(std::string name) {
    passOver_ = false;
    if (!topMembers_.insert(name).second) {
      Note(Rank::Top, "the top: the member " + QuotedText(name) + " appears twice");
      passOver_ = true;
    } else if (name != "format" && name != "version" && name != "keys") {
      Note(Rank::Top,
           "the top: unknown member " + QuotedText(name) + "; the members are format, version and keys");
      passOver_ = true;
    }
    member_ = std::move(name);
    if (member_ == "keys") sawKeys_ = true;
  }

  void TopValue(const Json& value, std::string_view shown) {
    if (passOver_) return;
    if (member_ == "format") {
      sawFormat_ = true;
      if (!value.is_string() || value.get_ref<const std::string&>() != kFormat)
        Note(Rank::Top, TopFault(member_) + std::string(shown));
    } else if (member_ == "version") {
      sawVersion_ = true;
      if (!value.is_number_integer() || value != kVersion)
        Note(Rank::Top, TopFault(member_) + std::string(shown));
    } else {
      Note(Rank::Top, "keys: must be an object of keys, not " + std::string(shown));
    }
  }

  void Key(std::string name) {
    key_ = std::move(name);
    passOver_ = Failed();
    if (passOver_) return;
    std::string fault = CheckKey();
    if (fault.empty() && keys_.contains(key_))
      fault = "keys: the member " + QuotedText(key_) + " appears twice";
    if (fault.empty() && keys_.size() == kMaxKeys)
      fault = "keys: holds more than " + std::to_string(kMaxKeys) + " keys";
    if (fault.empty()) return;
    Note(Rank::Keys, std::move(fault));
    passOver_ = true;
  }

  std::string CheckKey() const {
    if (key_.empty()) return "keys: a key is empty";
    if (key_.size() > kMaxKeyBytes)
      return "keys: the key " + QuotedText(key_, 32) + " is longer than " + std::to_string(kMaxKeyBytes) +
             " bytes";
    for (unsigned char c : key_)
      if (c < 0x20 || c == 0x7f) return KeyPlace() + ": the key holds a control character";
    return {};
  }

  void EntryMember(std::string name) {
    if (passOver_) return;
    if (++entryMembers_ > 1) {
      Note(Rank::Keys, name == type_
                           ? KeyPlace() + ": the member " + QuotedText(name) + " appears twice"
                           : KeyPlace() + ": must be an object with one member, \"int\" or \"text\"");
      passOver_ = true;
      return;
    }
    type_ = std::move(name);
    if (type_ == "int" || type_ == "text") return;
    Note(Rank::Keys,
         KeyPlace() + ": unknown value type " + QuotedText(type_) + "; the types are \"int\" and \"text\"");
    passOver_ = true;
  }

  void EntryValue(Json value, std::string_view shown) {
    if (type_ == "int") {
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <= std::uint64_t{kHighestInt}
                            : value.is_number_integer() && value.get<std::int64_t>() >= kLowestInt &&
                                  value.get<std::int64_t>() <= kHighestInt;
      if (fits) {
        entry_ = PrefsValue(value.get<int>());
        return;
      }
    } else if (value.is_string()) {
      std::string& text = value.get_ref<std::string&>();
      if (text.size() <= kMaxTextBytes) {
        entry_ = PrefsValue(std::move(text));
        return;
      }
      Note(Rank::Keys, KeyPlace() + ".text: is " + std::to_string(text.size()) + " bytes long, more than " +
                           std::to_string(kMaxTextBytes));
      return;
    }
    Note(Rank::Keys, EntryFault() + std::string(shown));
  }

  void EndEntry() {
    if (passOver_) return;
    if (entryMembers_ == 0) {
      Note(Rank::Keys, KeyPlace() + ": must be an object with one member, \"int\" or \"text\"");
    } else if (entry_ && !Failed()) {
      keys_.emplace(key_, std::move(*entry_));
    }
  }

  Keys keys_;
  std::string syntax_;
  std::string top_;
  std::string keysFault_;
  bool sawFormat_ = false;
  bool sawVersion_ = false;
  bool sawKeys_ = false;

  std::size_t depth_ = 0;
  std::set<std::string, std::less<>> topMembers_;
  std::string member_;  // the top member being read
  std::string key_;     // the key being read
  std::string type_;    // its entry's member
  int entryMembers_ = 0;
  std::optional<PrefsValue> entry_;
  // The value under the member, key or type just read is not looked at: it was already a fault.
  bool passOver_ = false;

  // A value passed over whole, from the depth where it began, and the fault waiting for its excerpt.
  bool skipping_ = false;
  std::size_t skipFrom_ = 0;
  Excerpt excerpt_;
  std::string pending_;
  Rank pendingRank_ = Rank::Top;
};

}  // namespace

std::string Write(const PrefsStore& store) {
  Json keys = Json::object();
  store.ForEach([&](std::string_view key, const PrefsValue& value) {
    const std::string name(key);
    const std::string* text = std::get_if<std::string>(&value);
    if (!IsUtf8(name) || (text != nullptr && !IsUtf8(*text))) {
      Log::Error("Save export: left out the key " + QuotedText(name, kMaxKeyBytes) +
                 ", whose key or text is not UTF-8");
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
  DocumentReader reader;
  Json::sax_parse(text, &reader);
  return std::move(reader).Result();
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
