#include "app/ScriptStoreCommands.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "game/bag/Inventory.h"
#include "game/items/SaveSystem.h"

namespace app::script {

// What a count command asks for. Outside the anonymous namespace, since the commands' coroutine
// frames hold one.
struct CountArguments {
  std::string item;
  long count = 0;
  std::string key;
};

namespace {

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

// "ITEM... N" or "ITEM... N KEY": the item may hold spaces, so the count is found from the end.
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

}  // namespace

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

}  // namespace app::script
