#pragma once

#include <string>

namespace app {

// What --help shows of this run's defaults: where the progress and the content would be found
// (empty when none was found).
struct UsageDefaults {
  std::string dataDir;
  std::string contentDir;
};

// The --help text: options and environment variables in two columns that never run into each
// other, wrapped to 80 columns, with this run's defaults.
std::string HelpText(const UsageDefaults& defaults);

// The manual page tidepaw(6) in roff, from the same table as --help; the build writes it with the
// program's hidden --man-page option.
std::string ManPage();

}  // namespace app
