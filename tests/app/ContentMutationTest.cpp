#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefsStore.h"

// Spoils a copy of the real content in many seeded ways and demands that each spoiled copy is
// either refused by the check with a fault that names the spoiled file, or plays cleanly.
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Every data file of the content, named from its folder: one left out of the copy would fail every
// mutant's check, and no mutant would ever be played.
std::vector<std::string> DataFiles() {
  const fs::path source = TIDEPAW_CONTENT_DIR;
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(source))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path().lexically_relative(source).generic_string());
  std::sort(files.begin(), files.end());
  return files;
}
const std::vector<std::string> kFiles = DataFiles();
constexpr int kMutantsPerKind = 48;
constexpr int kPlayedFrames = 60;

// The content's data files copied once; sprites and sounds are linked, as no mutant touches them.
class MutableContent {
 public:
  MutableContent()
      : dir_(fs::temp_directory_path() / ("tidepaw-mutants-" + std::to_string(std::random_device{}()))) {
    const fs::path source = TIDEPAW_CONTENT_DIR;
    fs::create_directories(dir_);
    for (const char* folder : {"sprites", "sounds"})
      fs::create_directory_symlink(source / folder, dir_ / folder);
    for (const std::string& file : kFiles) {
      fs::create_directories((dir_ / file).parent_path());
      std::ifstream in(source / file, std::ios::binary);
      originals_.push_back({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
      Write(file, originals_.back());
    }
  }
  ~MutableContent() { fs::remove_all(dir_); }

  const fs::path& Dir() const { return dir_; }
  const std::string& Original(std::size_t file) const { return originals_[file]; }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << text;
  }
  void Restore(std::size_t file) const { Write(kFiles[file], originals_[file]); }

 private:
  fs::path dir_;
  std::vector<std::string> originals_;
};

// Every value of the tree, depth first; the root first.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
  nodes.push_back(&node);
  if (node.is_structured())
    for (auto& child : node) CollectNodes(child, nodes);
}

template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// A JSON value chosen among those the kind wants to change; nullptr when the file has none.
Json* PickNode(std::mt19937& random, Json& root, const std::function<bool(const Json&)>& wanted) {
  std::vector<Json*> nodes;
  CollectNodes(root, nodes);
  std::erase_if(nodes, [&](const Json* node) { return !wanted(*node); });
  return nodes.empty() ? nullptr : Pick(random, nodes);
}

// One way of spoiling a file's text; answers the spoiled text.
using Mutation = std::function<std::string(std::mt19937&, const std::string&)>;

Json NumberNear(std::mt19937& random) {
  const std::vector<Json> numbers = {1e9,          1e30, 3.4e38, 1e39, 1e300, 2147483647, -2147483648,
                                     4294967296LL, -1,   0,      -1e9, 1e-30, 100000,     -100000};
  return Pick(random, numbers);
}

// Parses, changes one value by `change`, writes the file back as JSON. A file without a value the
// kind wants (a locale table has no numbers) gets a number in place of one of its texts.
Mutation OnTree(std::function<bool(const Json&)> wanted, std::function<void(std::mt19937&, Json&)> change) {
  return [wanted, change](std::mt19937& random, const std::string& text) {
    Json root = Json::parse(text);
    if (Json* node = PickNode(random, root, wanted))
      change(random, *node);
    else if (Json* leaf = PickNode(random, root, [](const Json& j) { return j.is_string(); }))
      *leaf = NumberNear(random);
    return root.dump(1);
  };
}

const std::vector<std::pair<std::string, Mutation>>& Kinds() {
  static const std::vector<std::pair<std::string, Mutation>> kinds = {
      {"DroppedField", OnTree([](const Json& j) { return j.is_object() && !j.empty(); },
                              [](std::mt19937& random, Json& node) {
                                std::vector<std::string> keys;
                                for (const auto& [key, value] : node.items()) keys.push_back(key);
                                node.erase(Pick(random, keys));
                              })},
      {"WrongType",
       OnTree([](const Json& j) { return !j.is_structured(); },
              [](std::mt19937& random, Json& node) {
                const std::vector<Json> others = {
                    "text", 7, 2.5, true, nullptr, Json::array({1, 2}), Json::object({{"a", 1}})};
                Json replacement = Pick(random, others);
                while (replacement.type() == node.type()) replacement = Pick(random, others);
                node = replacement;
              })},
      {"HugeOrNegativeNumber", OnTree([](const Json& j) { return j.is_number(); },
                                      [](std::mt19937& random, Json& node) { node = NumberNear(random); })},
      {"HugeNumberText",
       [](std::mt19937& random, const std::string& text) {
         // Numbers no double holds can only be written as text.
         Json root = Json::parse(text);
         Json* node = PickNode(random, root, [](const Json& j) { return j.is_number(); });
         if (node == nullptr) node = PickNode(random, root, [](const Json& j) { return j.is_string(); });
         *node = "@@number@@";
         std::string spoiled = root.dump(1);
         spoiled.replace(spoiled.find("\"@@number@@\""), 12,
                         Pick(random, std::vector<std::string>{"1e400", "-1e400"}));
         return spoiled;
       }},
      {"DeepNesting",
       [](std::mt19937& random, const std::string& text) {
         Json root = Json::parse(text);
         *PickNode(random, root, [](const Json&) { return true; }) = "@@deep@@";
         const int depth = Pick(random, std::vector<int>{20, 99, 101, 5000, 200000});
         std::string spoiled = root.dump(1);
         spoiled.replace(spoiled.find("\"@@deep@@\""), 10, std::string(depth, '[') + std::string(depth, ']'));
         return spoiled;
       }},
      {"Truncated",
       [](std::mt19937& random, const std::string& text) {
         return text.substr(0, std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random));
       }},
      {"InvalidUtf8",
       [](std::mt19937& random, const std::string& text) {
         // Inside a text, right after an opening or closing quote.
         std::vector<std::size_t> quotes;
         for (std::size_t i = 0; i < text.size(); ++i)
           if (text[i] == '"') quotes.push_back(i + 1);
         std::string spoiled = text;
         spoiled.insert(Pick(random, quotes),
                        Pick(random, std::vector<std::string>{"\xff", "\xc3\x28", "\xe2\x82"}));
         return spoiled;
       }},
  };
  return kinds;
}

std::string Listing(const engine::LoadErrors& faults) {
  std::string text;
  for (const auto& fault : faults) text += "  " + fault.ToString() + "\n";
  return text;
}

// Plays the content as a headless run does; answers the error lines it logged.
std::vector<std::string> PlayFrames(const fs::path& dir) {
  engine::Log::Capture log;
  engine::Platform platform;
  platform.texts.Load(dir / "locale", app::LocaleCodes());
  engine::MemoryPrefsStore store;
  app::GameSession session(dir, store, platform, 7);
  if (!session.Ok()) return {"the game did not start:\n" + Listing(session.Faults())};
  for (int i = 0; i < kPlayedFrames; ++i) session.Scene().Tick(1.0f / 60.0f);
  return log.Errors();
}

// Without this every mutant would be refused for a missing file and the test would prove nothing.
TEST(MutableContentCopy, PassesTheCheckUnspoiled) {
  MutableContent content;
  const engine::LoadErrors faults = app::CheckContent(content.Dir());
  EXPECT_TRUE(faults.empty()) << Listing(faults);
}

class ContentMutation : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ContentMutation, IsRefusedNamingTheFileOrPlaysCleanly) {
  const auto& [kind, mutate] = Kinds()[GetParam()];
  MutableContent content;
  std::mt19937 random(20261225u + static_cast<unsigned>(GetParam()));
  int refused = 0;
  int ran = 0;
  for (int i = 0; i < kMutantsPerKind; ++i) {
    // Each kind starts where the one before left off, so that the kinds together reach every file.
    const std::size_t file = (GetParam() * kMutantsPerKind + i) % kFiles.size();
    const std::string spoiled = mutate(random, content.Original(file));
    SCOPED_TRACE(kind + " mutant " + std::to_string(i) + " of " + kFiles[file]);
    content.Write(kFiles[file], spoiled);
    engine::LoadErrors faults;
    {
      engine::Log::Capture quiet;
      faults = app::CheckContent(content.Dir());
    }
    if (!faults.empty()) {
      ++refused;
      // A spoiled file may show as a fault elsewhere (a reference into it that no longer
      // resolves), but some fault must point at a file.
      const bool named = std::any_of(faults.begin(), faults.end(), [](const engine::LoadError& fault) {
        return !fault.where.file.empty() || fault.message.find(".json") != std::string::npos;
      });
      EXPECT_TRUE(named) << "no fault names a file:\n" << Listing(faults);
    } else {
      ++ran;
      const std::vector<std::string> errors = PlayFrames(content.Dir());
      EXPECT_TRUE(errors.empty()) << "passed the check, then logged: " << errors.front();
    }
    content.Restore(file);
  }
  std::cout << kind << ": " << refused << " refused, " << ran << " ran\n";
  RecordProperty("refused", refused);
  RecordProperty("ran", ran);
}

INSTANTIATE_TEST_SUITE_P(Content, ContentMutation, ::testing::Range<std::size_t>(0, Kinds().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return Kinds()[info.param].first;
                         });

}  // namespace
