#include "engine/services/StoredEventLog.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/EventLogAnalytics.h"

namespace engine {
namespace {

// Drops the oldest lines until at most `most` are left.
void KeepLast(std::string& text, std::size_t most) {
  std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::size_t cut = 0;
  while (lines > most) {
    cut = text.find('\n', cut) + 1;
    --lines;
  }
  text.erase(0, cut);
}

}  // namespace

StoredEventLog::StoredEventLog(Load load, Save save, const WallClock& clock, std::string version,
                               std::size_t maxEvents)
    : load_(std::move(load)),
      save_(std::move(save)),
      clock_(clock),
      version_(std::move(version)),
      maxEvents_(maxEvents) {}

StoredEventLog::~StoredEventLog() { worker_.Wait(); }

void StoredEventLog::CheckDependencies(CheckDone done) {
  worker_.Post([this, done = std::move(done)] { done(Open()); });
}

DependencyCheck StoredEventLog::Open() {
  if (text_) return {};
  std::string text = load_().value_or("");
  // A log cut short ends with a partial line; it goes, the rest stays.
  if (!text.empty() && text.back() != '\n')
    text.erase(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
  if (!save_(text))
    return {DependencyStatus::UnavailableOther, "the event log could not be kept in the page's storage"};
  text_ = std::move(text);
  return {};
}

void StoredEventLog::Send(std::string_view name) {
  if (!text_) return;
  *text_ += EventLine(name, clock_, version_);
  KeepLast(*text_, maxEvents_);
  if (!save_(*text_)) Log::Error("analytics: the event " + std::string(name) + " could not be stored");
}

}  // namespace engine
