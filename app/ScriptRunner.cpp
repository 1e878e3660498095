#include "app/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "app/ScriptArguments.h"
#include "app/ScriptPlay.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/services/AnalyticsProvider.h"
#include "engine/services/LocalAdProvider.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ads/VideoRewardAd.h"
#include "game/items/Inventory.h"
#include "game/items/SaveSystem.h"
#include "game/ui/UIWindowBehaviour.h"

namespace app {
namespace {

using script::Arguments;
using script::CommandRun;
using script::Finished;
using script::Frames;
using script::IsWhole;
using script::Play;
using script::Quoted;
using script::ReadMoment;
using script::ReadNumber;
using script::ReadWhole;
using script::Shown;
using script::Trim;

// A script line longer than this is not a command but a wrong file (a binary, /dev/zero).
constexpr std::size_t kMaxLine = 4096;
// Longest stretch of game time one command may ask for: an hour is more than any play needs, and
// a mistyped exponent would otherwise keep the run busy for ever.
constexpr double kMaxSeconds = 3600.0;
// Far past the islands, yet small enough that the camera arithmetic stays exact.
constexpr double kMaxCoordinate = 10000.0;
// A wall clock moved on by more than a century in one step is a typing slip.
constexpr double kMaxClockStep = 100.0 * 366.0 * 86400.0;

// Where a finger would press an object: the middle of its interface rect or of its collider,
// else its position.
engine::Vec3 CentreOf(const engine::SceneObject& object) {
  if (const auto* rect = object.Get<engine::UiRect>()) {
    const engine::Box box = rect->LocalBox();
    return object.LocalToWorld({box.x + box.w * 0.5f, box.y + box.h * 0.5f, 0.0f});
  }
  const auto* collider = object.Get<engine::Collider2D>();
  if (const std::vector<engine::Vec2> outline =
          collider ? collider->WorldOutline() : std::vector<engine::Vec2>{};
      !outline.empty()) {
    engine::Vec2 low = outline.front(), high = outline.front();
    for (const engine::Vec2 p : outline) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f};
  }
  return object.WorldPosition();
}

// A finger down at one world point, moved in `steps` frames, and up at the other; a frame after
// each sample, so the game sees every one.
CommandRun Press(Play& play, engine::Vec3 world, engine::Vec3 releaseWorld, int steps) {
  const engine::Camera* camera = engine::Camera::Main(play.Scene());
  if (camera == nullptr) co_return "the scene has no camera to aim with";
  const engine::Vec2 from = camera->WorldToScreen(world);
  const engine::Vec2 to = camera->WorldToScreen(releaseWorld);
  play.Platform().input.Push({0, engine::PointerPhase::Down, from.x, from.y});
  co_await Frames{1};
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    play.Platform().input.Push(
        {0, engine::PointerPhase::Move, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    co_await Frames{1};
  }
  play.Platform().input.Push({0, engine::PointerPhase::Up, to.x, to.y});
  co_await Frames{1};
  co_return "";
}

// The item a play names, checked against the items the game knows.
std::string CheckItem(const std::string& item) {
  const game::SaveSystem* saves = game::SaveSystem::Instance;
  if (saves == nullptr) return "";
  const bool known = std::any_of(saves->allItems.begin(), saves->allItems.end(),
                                 [&](const game::ItemData* data) { return data && data->Name == item; });
  return known ? "" : "no item is named " + Quoted(item);
}

// Units of the item in the container keeping `key` (the bag when it is empty), as saved: the list
// the store holds, loaded as the game loads it. A container that is not saved answers what it holds.
std::string CountSaved(Play& play, const std::string& item, std::string key, long& found) {
  found = 0;
  const game::ItemContainer* owner = nullptr;
  if (key.empty()) {
    owner = game::Inventory::Instance;
    if (owner == nullptr) return "the scene has no bag";
    key = owner->Pref();
  } else {
    play.Scene().Walk([&](engine::SceneObject& object) {
      if (auto* container = object.Get<game::ItemContainer>();
          container && !owner && container->Pref() == key)
        owner = container;
    });
  }
  if (owner != nullptr && !owner->isSaved) {
    for (const auto& stack : owner->items)
      if (stack && stack->ItemData && stack->ItemData->Name == item) found += stack->Count;
    return "";
  }
  game::SaveSystem* saves = game::SaveSystem::Instance;
  if (saves == nullptr) return "the scene has no save system to read " + Quoted(key) + " with";
  for (const game::InventoryItem& stack : saves->LoadItems(key))
    if (stack.ItemData && stack.ItemData->Name == item) found += stack.Count;
  return "";
}

// --- The commands -------------------------------------------------------------------------------

CommandRun Tap(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) return Finished(failure);
  return Press(play, CentreOf(*object), CentreOf(*object), 0);
}

std::string ReadPoint(const Arguments& args, std::size_t first, float& x, float& y) {
  double readX = 0.0, readY = 0.0;
  for (const auto& [word, out] : {std::pair{&args[first], &readX}, std::pair{&args[first + 1], &readY}})
    if (std::string failure = ReadNumber(*word, "a coordinate", -kMaxCoordinate, kMaxCoordinate, *out);
        !failure.empty())
      return failure;
  x = static_cast<float>(readX);
  y = static_cast<float>(readY);
  return "";
}

CommandRun TapAt(Play& play, const Arguments& args) {
  float x = 0.0f, y = 0.0f;
  if (std::string failure = ReadPoint(args, 0, x, y); !failure.empty()) return Finished(failure);
  return Press(play, {x, y, 0.0f}, {x, y, 0.0f}, 0);
}

CommandRun Drag(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* from = play.Find(args[0], failure);
  if (from == nullptr) return Finished(failure);
  engine::SceneObject* to = play.Find(args[1], failure);
  if (to == nullptr) return Finished(failure);
  return Press(play, CentreOf(*from), CentreOf(*to), 12);
}

long FramesIn(double seconds) { return std::lround(seconds / kFrame); }

CommandRun Wait(Play&, const Arguments& args) {
  double seconds = 0.0;
  if (std::string failure = ReadNumber(args[0], "a number of seconds", 0.0, kMaxSeconds, seconds);
      !failure.empty())
    co_return failure;
  co_await Frames{FramesIn(seconds)};
  co_return "";
}

CommandRun RunFrames(Play&, const Arguments& args) {
  long count = 0;
  if (std::string failure = ReadWhole(args[0], "a number of frames", 0, FramesIn(kMaxSeconds), count);
      !failure.empty())
    co_return failure;
  co_await Frames{count};
  co_return "";
}

// "ITEM... N" or "ITEM... N KEY": the item may hold spaces, so the count is found from the end.
struct CountArguments {
  std::string item;
  long count = 0;
  std::string key;
};
std::string ReadCount(const Arguments& args, std::size_t words, bool keyed, CountArguments& out) {
  std::size_t countAt = words - 1;
  if (keyed && words >= 3 && !IsWhole(args[words - 1]) && IsWhole(args[words - 2])) {
    countAt = words - 2;
    out.key = args[words - 1];
  }
  out.item = args.Span(0, countAt);
  if (std::string failure =
          ReadWhole(args[countAt], "a count", 0, std::numeric_limits<int>::max(), out.count);
      !failure.empty())
    return failure;
  return CheckItem(out.item);
}

CommandRun ExpectCount(Play& play, const Arguments& args) {
  CountArguments wanted;
  if (std::string failure = ReadCount(args, args.Size(), true, wanted); !failure.empty()) co_return failure;
  long found = 0;
  if (std::string failure = CountSaved(play, wanted.item, wanted.key, found); !failure.empty())
    co_return failure;
  if (found != wanted.count)
    co_return "expected " + std::to_string(wanted.count) + " " + wanted.item + ", found " +
        std::to_string(found);
  co_return "";
}

CommandRun WaitForCount(Play& play, const Arguments& args) {
  CountArguments wanted;
  if (std::string failure = ReadCount(args, args.Size() - 1, false, wanted); !failure.empty())
    co_return failure;
  double seconds = 0.0;
  if (std::string failure =
          ReadNumber(args[args.Size() - 1], "a number of seconds", 0.0, kMaxSeconds, seconds);
      !failure.empty())
    co_return failure;
  long found = 0;
  for (long frame = 0;; ++frame) {
    if (std::string failure = CountSaved(play, wanted.item, "", found); !failure.empty()) co_return failure;
    if (found == wanted.count) co_return "";
    if (frame > FramesIn(seconds))
      co_return "still " + std::to_string(found) + " " + wanted.item + " after " + args[args.Size() - 1] +
          " s";
    co_await Frames{1};
  }
}

CommandRun ExpectPref(Play& play, const Arguments& args) {
  engine::PrefsStore& prefs = play.Scene().Prefs();
  const std::string& key = args[0];
  const std::string expected = args.Rest(1);
  const std::string found = prefs.HasKey(key)
                                ? (IsWhole(expected) ? std::to_string(prefs.GetInt(key)) : prefs.GetText(key))
                                : "(absent)";
  if (found != expected) co_return "found " + found;
  co_return "";
}

CommandRun ExpectActive(Play& play, const Arguments& args) {
  if (args[1] != "true" && args[1] != "false") co_return Quoted(args[1]) + " is neither true nor false";
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  const bool active = object != nullptr && object->IsActiveInScene();
  if (active != (args[1] == "true"))
    co_return object ? std::string(active ? "it is active" : "it is not active") : failure;
  co_return "";
}

CommandRun ExpectNear(Play& play, const Arguments& args) {
  float x = 0.0f, y = 0.0f;
  if (std::string failure = ReadPoint(args, 1, x, y); !failure.empty()) co_return failure;
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  const engine::Vec3 at = object->WorldPosition();
  // Within a step of the cat's stride: where it stops, not the exact float.
  constexpr float kNear = 0.3f;
  if (std::abs(at.x - x) > kNear || std::abs(at.y - y) > kNear)
    co_return "it is at " + std::to_string(at.x) + " " + std::to_string(at.y);
  co_return "";
}

CommandRun ExpectText(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  const auto* text = object->Get<engine::UiText>();
  if (text == nullptr) co_return Quoted(args[0]) + " shows no text";
  if (text->ShownText() != args.Rest(1)) co_return "it shows " + Quoted(text->ShownText());
  co_return "";
}

// Opens a window as its opener's button would, for windows a play cannot reach by a tap (a
// window still being built, a test window).
CommandRun OpenWindow(Play& play, const Arguments& args) {
  std::string failure;
  engine::SceneObject* object = play.Find(args[0], failure);
  if (object == nullptr) co_return failure;
  auto* opener = object->Get<game::UIWindowBehaviour>();
  if (opener == nullptr) co_return Quoted(args[0]) + " opens no window (it has no UIWindowBehaviour)";
  if (game::UIWindowBehaviour::IsWindowOpen) co_return "another window is open";
  opener->OpenWindow();
  if (!game::UIWindowBehaviour::IsWindowOpen) co_return "the window did not open";
  co_return "";
}

CommandRun TakeScreenshot(Play& play, const Arguments& args) {
  if (!play.screenshot(args.Rest(0))) co_return "could not be written";
  co_return "";
}

CommandRun SetPref(Play& play, const Arguments& args) {
  engine::PrefsStore& prefs = play.Scene().Prefs();
  const std::string value = args.Rest(1);
  if (!IsWhole(value)) {
    prefs.SetText(args[0], value);
    co_return "";
  }
  long number = 0;
  if (std::string failure = ReadWhole(value, "a 32-bit number", std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max(), number);
      !failure.empty())
    co_return failure;
  prefs.SetInt(args[0], static_cast<int>(number));
  co_return "";
}

CommandRun SetClock(Play& play, const Arguments& args) {
  engine::LocalDateTime moment;
  if (std::string failure = ReadMoment(args[0], args[1], moment); !failure.empty()) co_return failure;
  engine::ManualClock& clock = play.Platform().SettableClock();
  clock.Set(moment);
  play.Platform().SetClock(clock);
  co_return "";
}

CommandRun ExpectClock(Play& play, const Arguments& args) {
  engine::LocalDateTime moment;
  if (std::string failure = ReadMoment(args[0], args[1], moment); !failure.empty()) co_return failure;
  const engine::LocalDateTime now = play.Platform().Clock().Now();
  if (now.year != moment.year || now.month != moment.month || now.day != moment.day ||
      now.hour != moment.hour || now.minute != moment.minute) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute);
    co_return std::string("the clock shows ") + shown;
  }
  co_return "";
}

CommandRun MoveClock(Play& play, const Arguments& args) {
  const std::string& step = args[0];
  double seconds = 0.0;
  if (!step.starts_with('+')) co_return Quoted(step) + " is not +SECONDS: the clock only moves on";
  if (std::string failure = ReadNumber(step.substr(1), "a number of seconds", 0.0, kMaxClockStep, seconds);
      !failure.empty() || seconds != std::floor(seconds))
    co_return Quoted(step) + " is not +SECONDS: whole seconds from 0 to " + Shown(kMaxClockStep);
  engine::ManualClock& clock = play.Platform().SettableClock();
  if (!clock.Advance(static_cast<std::int64_t>(seconds))) co_return "the clock would pass the year 9999";
  play.Platform().SetClock(clock);
  co_return "";
}

// The first event named so among those reported since the last one expected, so a row of
// expect-event lines checks the order too. The provider's check answers on a worker thread: a
// while of frames, each after a moment of real time, lets an event that waits for it go out.
CommandRun ExpectEvent(Play& play, const Arguments& args) {
  constexpr long kMostFrames = 120;
  const engine::AnalyticsProvider& analytics = play.Platform().Analytics();
  for (long frame = 0;; ++frame) {
    const std::deque<std::string>& logged = analytics.Logged();
    const std::size_t from =
        play.eventsSeen > analytics.Forgotten() ? play.eventsSeen - analytics.Forgotten() : 0;
    if (const auto found = std::find(logged.begin() + static_cast<long>(std::min(from, logged.size())),
                                     logged.end(), args[0]);
        found != logged.end()) {
      play.eventsSeen = analytics.Forgotten() + static_cast<std::size_t>(found - logged.begin()) + 1;
      co_return "";
    }
    if (frame == kMostFrames) {
      std::string since;
      for (std::size_t i = std::min(from, logged.size()); i < logged.size(); ++i)
        since += (since.empty() ? "" : ", ") + logged[i];
      co_return "not reported; reported since the last expected event: " +
          (since.empty() ? "nothing" : since);
    }
    co_await Frames{1, true};
  }
}

CommandRun Restart(Play& play, const Arguments&) {
  play.session.Restart();
  if (!play.session.Ok()) co_return "the scene could not be built again";
  co_return "";
}

// The scene's rewarded placement, counting the rewards it reports from the first time it is
// asked for; a restart brings a new one, which is counted on from there.
game::VideoRewardAd* WatchedAd(Play& play) {
  game::VideoRewardAd* ad = play.Scene().FindFirstActive<game::VideoRewardAd>();
  if (ad != nullptr && play.watchedAd.Get() != ad) {
    ad->OnReward.Add([&play] { ++play.adRewards; });
    play.watchedAd = ad;
  }
  return ad;
}

CommandRun Ads(Play& play, const Arguments& args) {
  engine::LocalAdProvider& ads = play.Platform().LocalAds();
  const std::string& outcome = args[0];
  if (outcome == "fill") {
    ads.Fill();
  } else if (outcome == "fail") {
    ads.FailNextLoad();
  } else if (outcome == "offline") {
    ads.SetOffline(true);
  } else if (outcome == "skip") {
    ads.SkipNextShow();
  } else if (outcome == "load" || outcome == "show") {
    game::VideoRewardAd* ad = WatchedAd(play);
    if (ad == nullptr) co_return "the scene has no rewarded advert";
    outcome == "load" ? ad->LoadAd() : ad->ShowAd();
  } else {
    co_return Quoted(outcome) + " is none of fill, fail, offline, skip, load, show";
  }
  co_return "";
}

CommandRun ExpectAd(Play& play, const Arguments& args) {
  const std::string& what = args[0];
  const std::string& wanted = args[1];
  WatchedAd(play);
  std::string found;
  if (what == "loaded")
    found = game::VideoRewardAd::isAdLoaded ? "true" : "false";
  else if (what == "rewards")
    found = std::to_string(play.adRewards);
  else if (what == "loads")
    found = std::to_string(play.Platform().LocalAds().LoadsAsked());
  else if (what == "showing")
    found = play.Platform().LocalAds().IsShowing() ? "true" : "false";
  else
    co_return Quoted(what) + " is none of loaded, rewards, loads, showing";
  if (found != wanted) co_return "found " + found;
  co_return "";
}

struct Command {
  std::string_view name;
  // The arguments as the user writes them: "[X]" may be left out, "X..." may hold spaces (at
  // least one word, as many as the line has).
  std::string_view usage;
  CommandRun (*handler)(Play&, const Arguments&);
};

constexpr Command kCommands[] = {
    {"tap", "PATH", Tap},
    {"tap-at", "X Y", TapAt},
    {"drag", "PATH PATH", Drag},
    {"wait", "SECONDS", Wait},
    {"frames", "N", RunFrames},
    {"expect-count", "ITEM... N [KEY]", ExpectCount},
    {"wait-for-count", "ITEM... N SECONDS", WaitForCount},
    {"expect-pref", "KEY VALUE...", ExpectPref},
    {"expect-active", "PATH true|false", ExpectActive},
    {"expect-near", "PATH X Y", ExpectNear},
    {"expect-text", "PATH TEXT...", ExpectText},
    {"open-window", "PATH", OpenWindow},
    {"screenshot", "FILE...", TakeScreenshot},
    {"set-pref", "KEY VALUE...", SetPref},
    {"set-clock", "YYYY-MM-DD HH:MM", SetClock},
    {"clock", "+SECONDS", MoveClock},
    {"expect-clock", "YYYY-MM-DD HH:MM", ExpectClock},
    {"expect-event", "NAME", ExpectEvent},
    {"restart", "", Restart},
    {"ads", "fill|fail|offline|skip|load|show", Ads},
    {"expect-ad", "loaded|rewards|loads|showing VALUE", ExpectAd},
};

enum class LineRead { Line, End, TooLong };

// Reads up to the next newline, never more than kMaxLine bytes of it.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return LineRead::Line;
    if (line.size() == kMaxLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace

ScriptRunner::ScriptRunner(GameSession& session, Screenshot screenshot)
    : session_(session), screenshot_(std::move(screenshot)) {}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Start(std::istream& script, std::string name, std::ostream& report) {
  play_ = std::make_unique<Play>(session_, screenshot_);
  script_ = &script;
  name_ = std::move(name);
  report_ = &report;
  lineNumber_ = 0;
  running_.reset();
  framesLeft_ = 0;
  state_ = State::Playing;
}

FrameStart ScriptRunner::BeginFrame() {
  while (state_ == State::Playing) {
    if (framesLeft_ > 0) {
      --framesLeft_;
      return {FrameStart::Kind::Run, kFrame};
    }
    if (!running_ && !StartNextCommand()) break;
    running_->Resume();
    if (running_->Done()) {
      if (!running_->Failure().empty()) Fail(command_ + ": " + running_->Failure());
      running_.reset();
    } else {
      framesLeft_ = running_->FramesWanted();
    }
  }
  return {FrameStart::Kind::Over};
}

void ScriptRunner::Pace() {
  if (running_ && running_->Paced()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int ScriptRunner::Run(std::istream& script, const std::string& name, std::ostream& report) {
  Start(script, name, report);
  RunFrames(session_, *this);
  return ExitCode();
}

bool ScriptRunner::StartNextCommand() {
  for (;;) {
    ++lineNumber_;
    const LineRead read = ReadLine(*script_, line_);
    if (read == LineRead::End && !script_->bad()) {
      state_ = State::Passed;
      return false;
    }
    if (read == LineRead::End) return Fail("the script could not be read past this line");
    if (read == LineRead::TooLong)
      return Fail("the line is longer than " + std::to_string(kMaxLine) + " bytes");
    command_ = Trim(std::string_view(line_).substr(0, line_.find('#')));
    if (command_.empty()) continue;
    const std::size_t space = std::min(command_.find_first_of(" \t"), command_.size());
    const std::string verb = command_.substr(0, space);
    const Command* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                          [&](const Command& c) { return c.name == verb; });
    if (command == std::end(kCommands)) return Fail("unknown command " + Quoted(verb));
    args_.emplace(std::string_view(command_).substr(space));
    const std::string usage(command->usage);
    const script::Arity arity = script::ArityOf(usage);
    if (args_->Size() < arity.least) return Fail(verb + " needs " + usage);
    if (args_->Size() > arity.most)
      return Fail(verb + " takes " + (usage.empty() ? "nothing" : usage) + ": " +
                  Quoted(args_->Rest(arity.most)) + " is too many");
    running_.emplace(command->handler(*play_, *args_));
    return true;
  }
}

bool ScriptRunner::Fail(const std::string& failure) {
  *report_ << name_ << ":" << lineNumber_ << ": " << failure << "\n";
  state_ = State::Failed;
  return false;
}

}  // namespace app
