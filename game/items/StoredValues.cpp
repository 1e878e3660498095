#include "game/items/StoredValues.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/QuotedText.h"

namespace game {
namespace {

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

void Report(std::string_view key, const std::string& problem) {
  engine::Log::Error("stored key " + Quoted(key) + " " + problem);
}

}  // namespace

std::optional<int> StoredValues::Int(std::string_view key) const {
  if (!store_.HasKey(key)) return std::nullopt;
  const int value = store_.GetInt(key);
  // A key holding a text reads 0 as an int; only a text says which of the two it is.
  if (value == 0) {
    const std::string text = store_.GetText(key);
    if (!text.empty()) {
      Report(key, "holds the text " + engine::QuotedText(text) + " where a number belongs; read as absent");
      return std::nullopt;
    }
  }
  return value;
}

// The mirror of Int: only an empty text is in doubt, and a non-zero int under the same key proves
// that a number is stored there.
std::optional<std::string> StoredValues::Text(std::string_view key) const {
  if (!store_.HasKey(key)) return std::nullopt;
  std::string text = store_.GetText(key);
  if (text.empty()) {
    const int value = store_.GetInt(key);
    if (value != 0) {
      Report(key, "holds the number " + std::to_string(value) + " where a text belongs; read as absent");
      return std::nullopt;
    }
  }
  return text;
}

std::optional<int> StoredValues::Energy(std::string_view key, int most) const {
  const std::optional<int> stored = Int(key);
  if (!stored) return std::nullopt;
  // std::clamp needs its lower bound not to exceed the upper one, so a negative `most` is raised
  // to 0 first.
  const int highest = std::max(0, most);
  const int energy = std::clamp(*stored, 0, highest);
  if (energy != *stored)
    Report(key, "holds the energy " + std::to_string(*stored) + ", outside 0.." + std::to_string(highest) +
                    "; read as " + std::to_string(energy));
  return energy;
}

// With authored 6 and most 12, a stored 9 reads as 9, 4 reads as 6 without an error line, and 20
// reads as 12 with one.
int StoredValues::SlotCount(std::string_view key, int authored, int most) const {
  const std::optional<int> stored = Int(key);
  // 0 is how an unbought count has always read; a count below the scene's start can only come
  // from a save made before the scene raised it, and the scene's start is the floor anyway.
  if (!stored || *stored == 0) return authored;
  if (*stored < 0) {
    Report(key, "holds the slot count " + std::to_string(*stored) + "; read as the scene's " +
                    std::to_string(authored));
    return authored;
  }
  // If `most` is below `authored`, the scene's own count becomes the limit, so the result never
  // falls under it.
  const int highest = std::max(authored, most);
  if (*stored > highest) {
    Report(key, "holds the slot count " + std::to_string(*stored) + ", above the most this container has (" +
                    std::to_string(highest) + "); read as " + std::to_string(highest));
    return highest;
  }
  return std::max(*stored, authored);
}

// With a count of 0 every stored value is outside, and the result is still 0, so a caller has to
// check for an empty list before using it as an index.
int StoredValues::Index(std::string_view key, int count) const {
  const std::optional<int> stored = Int(key);
  if (!stored) return 0;
  if (*stored >= 0 && *stored < count) return *stored;
  Report(key, "holds the index " + std::to_string(*stored) + ", outside the list's " + std::to_string(count) +
                  " entries; read as 0");
  return 0;
}

int StoredValues::CyclicIndex(std::string_view key, int count) const {
  const std::optional<int> stored = Int(key);
  // The count is checked before the remainder is taken, as a division by 0 would be undefined.
  if (!stored || count <= 0) return 0;
  // The remainder keeps the sign of a negative value; one more turn brings it into the list.
  const int remainder = *stored % count;
  // With 5 entries, 12 gives 2; -7 leaves the remainder -2, which becomes 3.
  const int index = remainder < 0 ? remainder + count : remainder;
  if (*stored < 0)
    Report(key, "holds the index " + std::to_string(*stored) + ", below 0; read as " + std::to_string(index));
  return index;
}

// With most 3, a stored 7 reads as 3 and -1 as 0, each with an error line.
int StoredValues::Level(std::string_view key, int most) const {
  const std::optional<int> stored = Int(key);
  if (!stored) return 0;
  const int level = std::clamp(*stored, 0, std::max(0, most));
  if (level != *stored)
    Report(key, "holds the level " + std::to_string(*stored) + ", outside 0.." +
                    std::to_string(std::max(0, most)) + "; read as " + std::to_string(level));
  return level;
}

// A text under the key counts as absent too, since Int gives nothing for it, and so reads as
// `whenAbsent`.
bool StoredValues::Flag(std::string_view key, FlagRule rule, bool whenAbsent) const {
  const std::optional<int> stored = Int(key);
  if (!stored) return whenAbsent;
  switch (rule) {
    case FlagRule::AboveZero:
      return *stored > 0;
    case FlagRule::NotZero:
      return *stored != 0;
    case FlagRule::ExactlyOne:
      return *stored == 1;
  }
  return whenAbsent;
}

// `fault` is left untouched when the count fits, so the caller has to pass it in empty. With
// maxStack 20, a count of 25 returns 20 and sets it.
std::optional<int> StoredValues::StackCount(const ItemData& item, int count, std::string& fault) {
  const std::string stack = "stack of " + std::to_string(count) + " " + item.Name;
  if (count <= 0) {
    fault = stack + " holds nothing and was dropped";
    return std::nullopt;
  }
  if (count > item.maxStack) {
    // Cutting to a maxStack of 0 or less would produce a stack without units, so the stack is
    // dropped instead.
    if (item.maxStack <= 0) {
      fault = stack + " cannot be held (maxStack " + std::to_string(item.maxStack) + ") and was dropped";
      return std::nullopt;
    }
    fault = stack + " is above its maxStack and was cut to " + std::to_string(item.maxStack);
    return item.maxStack;
  }
  return count;
}

int StoredValues::Choice(std::string_view key, std::initializer_list<int> allowed, int fallback) const {
  const std::optional<int> stored = Int(key);
  if (!stored) return fallback;
  if (std::find(allowed.begin(), allowed.end(), *stored) != allowed.end()) return *stored;
  std::string choices;
  for (const int value : allowed) choices += (choices.empty() ? "" : ", ") + std::to_string(value);
  Report(key, "holds " + std::to_string(*stored) + ", not one of " + choices + "; read as " +
                  std::to_string(fallback));
  return fallback;
}

std::optional<int> StoredValues::Within(std::string_view key, int least, int most) const {
  const std::optional<int> stored = Int(key);
  if (!stored || (*stored >= least && *stored <= most)) return stored;
  Report(key, "holds " + std::to_string(*stored) + ", outside " + std::to_string(least) + ".." +
                  std::to_string(most) + "; read as absent");
  return std::nullopt;
}

}  // namespace game
