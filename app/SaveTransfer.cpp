#include "app/SaveTransfer.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/prefs/SaveDocument.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace app {

namespace save_document = engine::save_document;

int ExportSave(const Options& options) {
  // Opening a store would make one, and an empty save would pass for the player's progress.
  std::error_code missing;
  if (!std::filesystem::exists(engine::SqlitePrefsStore::FileIn(options.dataDir), missing)) {
    std::cerr << "tidepaw: no save in " << options.dataDir.string() << ": nothing was exported\n";
    return 1;
  }
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(options.dataDir);
  if (!store) {
    std::cerr << "tidepaw: nothing was exported\n";
    return 1;
  }
  if (options.exportSave == "-") {
    std::cout << save_document::Write(*store) << std::flush;
    return std::cout ? 0 : 1;
  }
  std::string problem;
  if (!save_document::WriteFile(*store, options.exportSave, &problem)) {
    std::cerr << "tidepaw: " << problem << "\n";
    return 1;
  }
  std::cout << "wrote the save in " << store->File().string() << " to " << options.exportSave.string()
            << "\n";
  return 0;
}

int ImportSave(const Options& options) {
  const save_document::Reading reading = save_document::ReadFile(options.importSave);
  if (!reading.keys) {
    std::cerr << "tidepaw: refused the save file " << options.importSave.string() << ": " << reading.problem
              << "; the saved progress is unchanged\n";
    return 1;
  }
  // Opened only after the file has been read without a problem, so a refused file never gets as
  // far as the store.
  std::unique_ptr<engine::SqlitePrefsStore> store = engine::SqlitePrefsStore::Open(options.dataDir);
  if (!store) {
    std::cerr << "tidepaw: nothing was imported\n";
    return 1;
  }
  const std::optional<std::filesystem::path> aside = store->KeepCopyAside("before-import");
  // The order of the two tests matters: with no copy aside, ReplaceAll is not called at all.
  if (!aside || !store->ReplaceAll(*reading.keys)) {
    std::cerr << "tidepaw: nothing was imported; the saved progress is unchanged\n";
    return 1;
  }
  std::cout << "imported " << reading.keys->size() << " keys from " << options.importSave.string() << " into "
            << store->File().string() << "; the save before is kept in " << aside->string() << "\n";
  return 0;
}

}  // namespace app
