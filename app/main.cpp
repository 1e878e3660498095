/*
 * Turns the command line into one job (content check, save export, save import or normal run) and
 * returns its result as the exit code.
 */
#include <iostream>

#include "app/App.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/SaveTransfer.h"

int main(int argc, char** argv) {
  app::SurviveFileSizeLimit();
  const app::ParseResult parsed = app::ParseOptions(argc, argv);
  // Without options there is no job to pick, so the parser's exit code ends the process.
  if (!parsed.options) return parsed.exitCode;
  const app::Options& options = *parsed.options;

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
  // Tested before import, so export wins if both are set.
  if (!options.exportSave.empty()) return app::ExportSave(options);
  if (!options.importSave.empty()) return app::ImportSave(options);
  return app::Run(options);
}
