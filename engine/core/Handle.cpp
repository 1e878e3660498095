/*
 * Maps originals to counterparts in an open table with linear probing, keyed by lifetime address.
 * Map grows the table through Reserve before it would pass half full, and Find shares its probe,
 * SlotOf.
 */
#include "engine/core/Handle.h"

#include <bit>
#include <functional>

namespace engine {

void HandleRemap::Reserve(std::size_t count) {
  // For 10 originals this asks for 36 slots and gets 64.
  const std::size_t size = std::bit_ceil(2 * count + 16);
  if (size <= slots_.size()) return;
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(size, Slot{});
  count_ = 0;
  for (const Slot& slot : old)
    if (slot.key != nullptr) {
      slots_[SlotOf(slot.key)] = slot;
      ++count_;
    }
}

void HandleRemap::Map(const Tracked& original, Tracked& counterpart) {
  if (2 * (count_ + 1) > slots_.size()) Reserve(count_ + 1);
  const Lifetime* key = original.GetLifetime().get();
  Slot& slot = slots_[SlotOf(key)];
  // Mapping an original again replaces its pair without raising the count.
  if (slot.key == nullptr) ++count_;
  slot = {key, {&original, &counterpart}};
}

const HandleRemap::Pair* HandleRemap::Find(const Lifetime* original) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[SlotOf(original)];
  return slot.key == original ? &slot.pair : nullptr;
}

// The slot that holds `key`, or the empty one where it would go.
std::size_t HandleRemap::SlotOf(const Lifetime* key) const {
  const std::size_t mask = slots_.size() - 1;
  // The scan wraps at the end and stops because empty slots always remain.
  for (std::size_t i = std::hash<const void*>()(key) * 0x9e3779b97f4a7c15ULL >> 20 & mask;;
       i = (i + 1) & mask)
    if (slots_[i].key == key || slots_[i].key == nullptr) return i;
}

}  // namespace engine
