#include <iostream>

#include "app/App.h"
#include "app/GameSession.h"
#include "app/LayoutCheck.h"
#include "app/Options.h"
#include "app/SaveTransfer.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  engine::Log::SetProgramName("tidepaw");
  app::SurviveFileSizeLimit();
  const app::ParseResult parsed = app::ParseOptions(argc, argv, TIDEPAW_INSTALLED_CONTENT);
  std::cout << parsed.output;
  std::cerr << parsed.error;
  if (!parsed.options) return parsed.exitCode;
  const app::Options& options = *parsed.options;

  const bool playing = options.exportSave.empty() && options.importSave.empty();
  if (playing && options.contentDir.empty()) {
    std::cerr << "tidepaw: no content folder found beside the program: give --content DIR or set "
                 "TIDEPAW_CONTENT\n";
    return 1;
  }
  if (options.check) {
    const engine::LoadErrors faults = app::CheckContent(options.contentDir);
    if (!faults.empty()) {
      std::cerr << "tidepaw: the content has " << faults.size() << " fault(s):\n";
      for (const auto& fault : faults) std::cerr << "  " << fault.ToString() << "\n";
      return 1;
    }
    std::cout << "content is fine: " << options.contentDir.string() << "\n";
    return 0;
  }
  if (options.checkLayout)
    return app::CheckLayout(options.contentDir, options.windowWidth, options.windowHeight, options.screenshot,
                            std::cerr);
  if (options.dataDir.empty()) {
    std::cerr << "tidepaw: no home folder to keep the progress in: set HOME, or give --data-dir\n";
    return 1;
  }
  if (!options.exportSave.empty()) return app::ExportSave(options);
  if (!options.importSave.empty()) return app::ImportSave(options);
  return app::Run(options);
}
