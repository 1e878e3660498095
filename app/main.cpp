#include <cstdio>
#include <iostream>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace {

int ReportFaults(const engine::LoadErrors& faults) {
  std::cerr << "tidepaw: the content has " << faults.size() << " fault(s):\n";
  for (const auto& fault : faults) std::cerr << "  " << fault.ToString() << "\n";
  return 1;
}

// The store the progress lives in; a folder that cannot hold it leaves the game playable
// without saving, and says so.
std::unique_ptr<engine::PrefsStore> OpenStore(const app::Options& options) {
  if (auto store = engine::SqlitePrefsStore::Open(options.dataDir)) return store;
  std::cerr << "tidepaw: progress will not be saved in this run\n";
  return std::make_unique<engine::MemoryPrefsStore>();
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const app::Options& options = *parsed.options;

  if (options.check) {
    const engine::LoadErrors faults = app::CheckContent(options.contentDir);
    if (!faults.empty()) return ReportFaults(faults);
    std::cout << "content is fine: " << options.contentDir.string() << "\n";
    return 0;
  }
  if (!options.headless) {
    std::cerr << "tidepaw: this build has no window yet; run it with --headless\n";
    return 2;
  }

  std::unique_ptr<engine::PrefsStore> store = OpenStore(options);
  if (options.reset) store->DeleteAll();
  app::GameSession session(options.contentDir, *store, options.seed);
  if (!session.Ok()) return ReportFaults(session.Faults());

  constexpr float kFrame = 1.0f / 60.0f;
  const long frames = options.frames ? *options.frames
                                     : static_cast<long>(options.seconds.value_or(0.0f) / kFrame + 0.5f);
  for (long i = 0; i < frames; ++i) session.Scene().Tick(kFrame);
  std::cout << session.DescribeInventory();
  return 0;
}
