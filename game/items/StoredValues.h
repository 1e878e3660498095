#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"
#include "game/items/ItemData.h"

namespace game {

// How a stored flag reads; each key keeps the rule it was released with.
enum class FlagRule {
  AboveZero,   // set when greater than 0 (islands, tutorial steps)
  NotZero,     // set when not 0, negative values included (skins, guests)
  ExactlyOne,  // set when exactly 1 (the sound switches)
};

// The reads of the preference store, bounded to what the game can use, one per kind of stored
// value. Whatever a store holds (an old version's save, a damaged file, a hand edit), a value out
// of range or of the wrong type is that key's problem only: one error line naming the key, and the
// value reads as absent or clamped. Nothing here writes: a bad value stays as it is in the store
// until the game saves that key for its own reasons.
class StoredValues {
 public:
  explicit StoredValues(const engine::PrefsStore& store) : store_(store) {}

  // The store tells a value's type only through the other type's default, so an empty text and
  // the int 0 read alike: as 0, or as an empty text. Every other value of the wrong type is seen.
  // The int under the key; absent, or a text where an int belongs (an error line), is nothing.
  std::optional<int> Int(std::string_view key) const;
  // The text under the key; absent, or a number where a text belongs (an error line), is nothing.
  std::optional<std::string> Text(std::string_view key) const;

  // Energy cut into 0..most (most below 0 counts as 0). Nothing when absent.
  std::optional<int> Energy(std::string_view key, int most) const;
  // A container's bought slot count: absent or 0 means `authored`; below it, `authored`; above
  // `most` (never below `authored`), `most`.
  int SlotCount(std::string_view key, int authored, int most) const;
  // An index into a list of `count` entries: absent means 0, and so does one outside 0..count-1.
  int Index(std::string_view key, int count) const;
  // An index into a list that starts again after its end: the stored value modulo `count`, never
  // negative, 0 when absent (or when the list is empty).
  int CyclicIndex(std::string_view key, int count) const;
  // A level bought out of `most`: absent means 0; one outside 0..most reads as the nearest of
  // the two ends, so that a damaged save neither gives levels away for free nor takes them back.
  int Level(std::string_view key, int most) const;
  bool Flag(std::string_view key, FlagRule rule, bool whenAbsent = false) const;
  // A choice out of a few numbers (a setting): the stored one when it is among `allowed`, else
  // `fallback`; a value that is not among them is reported.
  int Choice(std::string_view key, std::initializer_list<int> allowed, int fallback) const;
  // A number within least..most; one outside is reported and reads as absent.
  std::optional<int> Within(std::string_view key, int least, int most) const;

  // A saved stack's count bounded by its item: above the item's maxStack it is cut to it, at 0
  // units or fewer it is nothing (the stack is dropped). When it was bounded, `fault` is set to
  // what was wrong, for the caller's one error line about the whole key.
  static std::optional<int> StackCount(const ItemData& item, int count, std::string& fault);

 private:
  const engine::PrefsStore& store_;
};

}  // namespace game
