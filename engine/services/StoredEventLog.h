#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/AnalyticsProvider.h"
#include "engine/services/WallClock.h"
#include "engine/services/Worker.h"

namespace engine {

// The event log where there are no files to append to (the browser): the same lines as
// EventLogAnalytics writes, kept as one text that is loaded and saved whole, holding the last
// `maxEvents` events so that it never outgrows its storage.
class StoredEventLog : public AnalyticsProvider {
 public:
  using Load = std::function<std::optional<std::string>()>;
  // False when the text could not be stored.
  using Save = std::function<bool(std::string_view text)>;

  // `clock` must outlive the provider.
  StoredEventLog(Load load, Save save, const WallClock& clock, std::string version, std::size_t maxEvents);
  ~StoredEventLog() override;

  // Available once the stored log could be read and written back.
  void CheckDependencies(CheckDone done) override;

 protected:
  void Send(std::string_view name) override;

 private:
  DependencyCheck Open();

  Load load_;
  Save save_;
  const WallClock& clock_;
  std::string version_;
  std::size_t maxEvents_;
  std::optional<std::string> text_;
  Worker worker_;
};

}  // namespace engine
