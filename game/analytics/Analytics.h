#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SingleInstance.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/services/AnalyticsProvider.h"

namespace game {

// Reports the game's named events to the platform's analytics provider, once the provider's
// dependency check, started when the component is created, has answered that it can be used.
// Events raised before the answer (the first launch fires in the first frame) wait and go out
// when it comes; after a failed check they are dropped, and the failure is one error line. The
// first copy stays in charge: a later one removes itself.
class Analytics : public engine::SingleInstance<Analytics, engine::SecondCopy::DestroysItself> {
 public:
  enum class State { Checking, Usable, Failed };

  // Reports the event now, or once the check answers; nothing after a failed check.
  void LogEvent(const std::string& eventName);
  State CurrentState() const { return state_; }
  // Events waiting for the check's answer.
  std::size_t Waiting() const { return waiting_.size(); }

  static void Describe(engine::TypeBuilder<Analytics>& type);

 protected:
  // Starts the dependency check; its answer may come on the provider's worker thread.
  void OnInstanceCreated() override;
  // Takes the check's answer over on the main thread, where events are sent.
  void Update() override;

 private:
  // Written once by the check's continuation, from whatever thread it runs on; shared, so an
  // answer that comes after this component is gone lands nowhere harmful.
  struct Answer {
    std::atomic<bool> ready{false};
    engine::DependencyCheck check;
  };

  void TakeAnswer();
  void Send(const std::string& eventName);

  std::shared_ptr<Answer> answer_;
  State state_ = State::Checking;
  std::vector<std::string> waiting_;
};

}  // namespace game
