#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_test::TempDir;

// How another program may have left the row of 'energy'. The table's own checks refuse all of
// these, so each is written with them turned off, as a hand edit could.
struct BadValueCase {
  const char* name;
  const char* update;  // SET clause for the row of 'energy'
  const char* named;   // what the error line must say beside the key
};

// The first number is past the 32-bit limit of 2147483647 but fits SQLite's 64-bit integers, so
// the file can hold it while an int cannot.
const BadValueCase kBadValueCases[] = {
    {"AnIntBeyond32Bits", "int_value = 99999999999, text_value = NULL", "99999999999"},
    {"ATextInTheIntColumn", "int_value = 'lots', text_value = NULL", "a text where a 32-bit int belongs"},
    {"ARealNumber", "int_value = 2.5, text_value = NULL", "a real number"},
    {"BytesAsText", "int_value = NULL, text_value = x'00ff'", "bytes where a text belongs"},
    {"BothKinds", "int_value = 1, text_value = 'one'", "both a number and a text"},
    {"Nothing", "int_value = NULL, text_value = NULL", "nothing"},
};

// googletest finds this by argument lookup and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const BadValueCase& bad, std::ostream* out) { *out << bad.name; }

class SqlitePrefsBadValue : public ::testing::TestWithParam<BadValueCase> {
 protected:
  void SetUp() override {
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir_.Path());
    ASSERT_NE(store, nullptr);
    store->SetInt("energy", 40);
    store->SetInt("wood", 3);
    store->SetText("name", "Mochi");
  }

  TempDir dir_;
};

TEST_P(SqlitePrefsBadValue, IsItsKeysProblemAlone) {
  const fs::path file = dir_.Path() / "prefs.sqlite";
  const std::string sql = std::string("PRAGMA ignore_check_constraints = ON; UPDATE prefs SET ") +
                          GetParam().update + " WHERE key = 'energy'";
  ASSERT_EQ(prefs_test::RunSql(file, sql.c_str()), "");

  Log::Capture log;
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dir_.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "opening the store judged it whole";
  EXPECT_EQ(store->GetInt("wood"), 3);
  EXPECT_EQ(store->GetText("name"), "Mochi");

  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(store->GetInt("energy"), 0);
    EXPECT_EQ(store->GetText("energy"), "");
    EXPECT_FALSE(store->HasKey("energy"));
  }
  std::vector<std::string> listed;
  store->ForEach([&](std::string_view key, const PrefsValue&) { listed.emplace_back(key); });
  EXPECT_EQ(listed, (std::vector<std::string>{"name", "wood"}));

  ASSERT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  EXPECT_NE(log.Errors().front().find("'energy'"), std::string::npos) << log.Errors().front();
  EXPECT_NE(log.Errors().front().find(GetParam().named), std::string::npos) << log.Errors().front();

  store->SetInt("energy", 12);
  store.reset();
  store = SqlitePrefsStore::Open(dir_.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("energy"), 12);
  EXPECT_EQ(store->GetInt("wood"), 3);
  EXPECT_EQ(log.Errors().size(), 1u) << ::testing::PrintToString(log.Errors());
  EXPECT_EQ(prefs_test::IntegrityCheck(file), "ok");
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsBadValue, ::testing::ValuesIn(kBadValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
