#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/SaveTransfer.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;
using Keys = std::map<std::string, engine::PrefsValue, std::less<>>;

// A folder of its own for one test, removed with what it holds.
class Scratch {
 public:
  // The random suffix keeps test processes that run side by side out of each other's folders.
  Scratch() : dir_(fs::temp_directory_path() / ("tidepaw-save-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(dir_);
  }
  ~Scratch() {
    // With an error_code a failed removal is ignored; the other overload could throw, and an
    // exception leaving a destructor ends the program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A copy would delete the folder while the original still uses it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
};

// A store that does not open fails the test and gives an empty map. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
Keys Contents(const fs::path& dataDir) {
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dataDir);
  EXPECT_NE(store, nullptr);
  Keys keys;
  if (store)
    store->ForEach([&](std::string_view key, const engine::PrefsValue& value) { keys.emplace(key, value); });
  return keys;
}

// A failed ASSERT returns from this helper only, so the calling test is marked as failed but runs
// on.
void Fill(const fs::path& dataDir, const Keys& keys) {
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(dataDir);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->ReplaceAll(keys));
}

// Matches on the prefix alone, whatever follows it. The order of the result is that of the
// directory iterator, which is unspecified, so callers check the size before they take an entry.
std::vector<fs::path> KeptBeforeImport(const fs::path& dataDir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (entry.path().filename().string().starts_with("prefs.sqlite.before-import-"))
      found.push_back(entry.path());
  return found;
}

TEST(SaveTransfer, AnExportedSaveImportsAsTheSameKeys) {
  Scratch scratch;
  // Mixes numbers, plain text and non-ASCII text. The debt is the smallest 32-bit int, written as
  // a subtraction because 2147483648 does not fit an int before the minus applies.
  const Keys saved = {{"energy", engine::PrefsValue(40)},
                      {"bag", engine::PrefsValue(std::string("wood:3;rope:1"))},
                      {"name", engine::PrefsValue(std::string("Мочи"))},
                      {"debt", engine::PrefsValue(-2147483647 - 1)}};
  // The key only_here is missing from the saved set, so an import that merged instead of replacing
  // would leave it behind and fail the comparison.
  const Keys other = {{"energy", engine::PrefsValue(1)}, {"only_here", engine::PrefsValue(std::string("x"))}};
  Fill(scratch.Dir() / "first", saved);
  Fill(scratch.Dir() / "second", other);

  app::Options options;
  options.dataDir = scratch.Dir() / "first";
  options.exportSave = scratch.Dir() / "save.json";
  ASSERT_EQ(app::ExportSave(options), 0);
  options.dataDir = scratch.Dir() / "second";
  options.importSave = options.exportSave;
  ASSERT_EQ(app::ImportSave(options), 0);

  EXPECT_EQ(Contents(scratch.Dir() / "second"), saved);
  const std::vector<fs::path> kept = KeptBeforeImport(scratch.Dir() / "second");
  ASSERT_EQ(kept.size(), 1u);
  // The kept entry is passed to Contents as a data folder, so it must open as a store in its own
  // right.
  EXPECT_EQ(Contents(kept.front()), other) << "the save before the import was not kept whole";
}

// The name becomes the end of a test name, so it must be unique and hold only letters, digits and
// underscores. The text is the whole file, byte for byte.
struct BadSaveCase {
  const char* name;
  std::string text;
  const char* message;  // what the refusal must say, with where
};

// Puts a valid header around the keys, so that a case fails for its keys alone. The argument is
// pasted in as raw JSON, which lets a case pass a list or the same member twice.
std::string WithKeys(const std::string& keys) {
  return R"({"format": "tidepaw-save", "version": 1, "keys": )" + keys + "}";
}

// Lists in lists, `depth` of them: deeper than any stack a reader that recurses could take.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Objects in objects, each of one member "a".
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(depth, '}');
}

constexpr int kDeep = 100000;

const BadSaveCase kBadSaves[] = {
    {"Empty", "", "parse error at line 1, column 1"},
    {"CutShort", "{\"format\": \"tidepaw-save\",\n  \"version\": 1,\n  \"keys\": {\"energy\": {\"in",
     "parse error at line 3"},
    {"NotUtf8", WithKeys("{\"bag\": {\"text\": \"\xff\"}}"), "ill-formed UTF-8"},
    {"NotAnObject", "[1, 2]", "the top: must be a JSON object, not array"},
    {"NoFormat", R"({"version": 1, "keys": {}})", "format: must be \"tidepaw-save\", and is missing"},
    {"OtherFormat", R"({"format": "notes", "version": 1, "keys": {}})",
     "format: must be \"tidepaw-save\", not \"notes\""},
    {"NewerVersion", R"({"format": "tidepaw-save", "version": 2, "keys": {}})",
     "version: this game reads version 1, not 2"},
    {"UnknownMember", R"({"format": "tidepaw-save", "version": 1, "keys": {}, "extra": 1})",
     "the top: unknown member \"extra\""},
    {"KeysMissing", R"({"format": "tidepaw-save", "version": 1})",
     "keys: must be an object of keys, and is missing"},
    {"KeysNotAnObject", WithKeys("[]"), "keys: must be an object of keys, not []"},
    {"KeyTwice", WithKeys(R"({"energy": {"int": 1}, "energy": {"int": 2}})"),
     "keys: the member \"energy\" appears twice"},
    {"TypeTwice", WithKeys(R"({"energy": {"int": 1, "int": 2}})"),
     "keys.\"energy\": the member \"int\" appears twice"},
    {"EmptyKey", WithKeys(R"({"": {"int": 1}})"), "keys: a key is empty"},
    {"LongKey", WithKeys("{\"" + std::string(300, 'k') + "\": {\"int\": 1}}"), "is longer than 256 bytes"},
    {"ControlInKey", WithKeys(R"({"a\nb": {"int": 1}})"),
     "keys.\"a\\nb\": the key holds a control character"},
    {"BareValue", WithKeys(R"({"energy": 40})"), "keys.\"energy\": must be an object with one member"},
    {"TwoTypes", WithKeys(R"({"energy": {"int": 1, "text": "1"}})"),
     "keys.\"energy\": must be an object with one member"},
    {"UnknownType", WithKeys(R"({"energy": {"float": 1.5}})"),
     "keys.\"energy\": unknown value type \"float\""},
    {"IntTooBig", WithKeys(R"({"energy": {"int": 2147483648}})"),
     "keys.\"energy\".int: must be a whole number from"},
    {"IntTooSmall", WithKeys(R"({"energy": {"int": -2147483649}})"), "not -2147483649"},
    {"IntWithAFraction", WithKeys(R"({"energy": {"int": 1.5}})"),
     "keys.\"energy\".int: must be a whole number"},
    {"IntAsText", WithKeys(R"({"energy": {"int": "40"}})"), "keys.\"energy\".int: must be a whole number"},
    {"TextAsNumber", WithKeys(R"({"bag": {"text": 3}})"), "keys.\"bag\".text: must be a string, not 3"},
    {"TextTooLong", WithKeys("{\"bag\": {\"text\": \"" + std::string((1 << 20) + 1, 'a') + "\"}}"),
     "keys.\"bag\".text: is 1048577 bytes long"},
    {"DeepTop", Nested(kDeep), "the top: must be a JSON object, not array"},
    {"DeepKeys", WithKeys(Nested(kDeep)),
     "keys: must be an object of keys, not [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
    {"DeepEntry", WithKeys("{\"energy\": " + Nested(kDeep) + "}"),
     "keys.\"energy\": must be an object with one member"},
    {"DeepInt", WithKeys("{\"energy\": {\"int\": " + Nested(kDeep) + "}}"),
     "keys.\"energy\".int: must be a whole number from -2147483648 to 2147483647, not [[[[[[[["},
    {"DeepObjectsForTheVersion",
     R"({"format": "tidepaw-save", "keys": {}, "version": )" + NestedObjects(kDeep) + "}",
     "version: this game reads version 1, not {\"a\":{\"a\":{\"a\":"},
    {"DeepUnderAnUnknownMember",
     R"({"format": "tidepaw-save", "version": 1, "keys": {}, "extra": )" + Nested(kDeep) + "}",
     "the top: unknown member \"extra\""},
    {"AListQuotedAsWritten",
     R"({"format": "tidepaw-save", "keys": {}, "version": [1, {"a": [true, null]}, "x", 2.5]})",
     "version: this game reads version 1, not [1,{\"a\":[true,null]},\"x\",2.5]"},
    {"AMegabyteFormat", R"({"format": ")" + std::string(1 << 20, 'x') + R"(", "version": 1, "keys": {}})",
     "format: must be \"tidepaw-save\", not \"xxxxxxxx"},
    {"ALongUnknownMember", "{\"" + std::string(100000, 'm') + "\": 1}", "the top: unknown member \"mmmm"},
    {"AVersionOfAnotherKindBeforeAKeyThatIsWrong",
     R"({"format": "tidepaw-save", "keys": {"energy": {"float": 1.5}}, "version": 2})",
     "version: this game reads version 1, not 2"},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BadSaveCase& bad, std::ostream* out) { *out << bad.name; }

class SaveImportRefusal : public ::testing::TestWithParam<BadSaveCase> {};

TEST_P(SaveImportRefusal, NamesWhatIsWrongAndLeavesTheStoreAlone) {
  Scratch scratch;
  const Keys saved = {{"energy", engine::PrefsValue(40)}, {"bag", engine::PrefsValue(std::string("wood:3"))}};
  const fs::path data = scratch.Dir() / "data";
  Fill(data, saved);
  const fs::path file = scratch.Dir() / "save.json";
  std::ofstream(file, std::ios::binary) << GetParam().text;

  app::Options options;
  options.dataDir = data;
  options.importSave = file;
  ::testing::internal::CaptureStderr();
  const int exitCode = app::ImportSave(options);
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_NE(exitCode, 0);
  EXPECT_NE(said.find("refused the save file " + file.string() + ": "), std::string::npos) << said;
  EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // However large the fault, the line quotes only the start of it.
  EXPECT_LT(said.size(), file.string().size() + 400) << said.substr(0, 1000);
  EXPECT_EQ(Contents(data), saved);
  EXPECT_TRUE(KeptBeforeImport(data).empty()) << "a refused file still set the save aside";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveImportRefusal, ::testing::ValuesIn(kBadSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTransfer, AFolderInUseIsNeitherExportedNorImported) {
  Scratch scratch;
  const fs::path data = scratch.Dir() / "data";
  Fill(data, {{"energy", engine::PrefsValue(40)}});
  // Stays open until the test ends and so stands for a running game that holds the folder.
  std::unique_ptr<engine::SqlitePrefsStore> running = engine::SqlitePrefsStore::Open(data);
  ASSERT_NE(running, nullptr);

  app::Options options;
  options.dataDir = data;
  options.exportSave = scratch.Dir() / "save.json";
  EXPECT_NE(app::ExportSave(options), 0);
  EXPECT_FALSE(fs::exists(options.exportSave));
  // Had the import gone through, these empty keys would have replaced the save and energy would no
  // longer read 40.
  std::ofstream(options.exportSave) << WithKeys("{}");
  options.importSave = options.exportSave;
  EXPECT_NE(app::ImportSave(options), 0);
  EXPECT_EQ(running->GetInt("energy"), 40);
}

}  // namespace
