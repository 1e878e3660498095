#include "game/analytics/Analytics.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Platform.h"
#include "engine/services/AnalyticsProvider.h"

namespace game {
namespace {

// More events than a play of many hours raises before the check answers: a check that never
// answers must not make the list grow for ever.
constexpr std::size_t kMostWaiting = 256;

}  // namespace

void Analytics::OnInstanceCreated() {
  answer_ = std::make_shared<Answer>();
  GetScene().GetPlatform().Analytics().CheckDependencies([answer = answer_](engine::DependencyCheck check) {
    answer->check = std::move(check);
    answer->ready.store(true, std::memory_order_release);
  });
  TakeAnswer();
}

void Analytics::Update() {
  if (state_ == State::Checking) TakeAnswer();
}

void Analytics::TakeAnswer() {
  if (!answer_ || !answer_->ready.load(std::memory_order_acquire)) return;
  if (answer_->check.status != engine::DependencyStatus::Available) {
    state_ = State::Failed;
    engine::Log::Error("Play events are not recorded this time: " + answer_->check.problem);
    waiting_.clear();
    return;
  }
  state_ = State::Usable;
  for (const std::string& eventName : std::exchange(waiting_, {})) Send(eventName);
}

void Analytics::LogEvent(const std::string& eventName) {
  switch (state_) {
    case State::Usable:
      Send(eventName);
      break;
    case State::Checking:
      // With 256 events waiting, the 257th is dropped; the earliest ones are kept.
      if (waiting_.size() < kMostWaiting) waiting_.push_back(eventName);
      break;
    case State::Failed:
      break;
  }
}

void Analytics::Send(const std::string& eventName) {
  GetScene().GetPlatform().Analytics().LogEvent(eventName);
  engine::Log::Debug(eventName + " Event Logged");
}

void Analytics::Describe(engine::TypeBuilder<Analytics>& type) {
  type.Operation("LogEvent", &Analytics::LogEvent);
}

}  // namespace game
