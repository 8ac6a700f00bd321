// The search's memory of the positions it has met: an open-addressing set of 64-bit keys that
// grows by doubling, so an easy deal costs little memory and a hard one at most its budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

class SeenPositions {
  public:
    // A key's low bits pick its slot, in a table of at most 2^SLOT_BITS slots (2 GB).
    static constexpr int SLOT_BITS = 28;
    // `key` with the slot bits of `near`: the two are looked for in the same few slots, which
    // load from memory as one.
    static constexpr uint64_t near(uint64_t near, uint64_t key) {
        constexpr uint64_t slotBits = (uint64_t{1} << SLOT_BITS) - 1;
        return (near & slotBits) | (key & ~slotBits);
    }

    SeenPositions();

    // True when the key is new (and now remembered), false when it was met before.
    bool insert(uint64_t key);
    bool contains(uint64_t key) const {
        if (key == 0) key = 1;
        const size_t mask = slots.size() - 1;
        for (size_t i = key & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) return true;
            if (slots[i] == 0) return false;
        }
    }
    // Starts loading the key's slot, so that several lookups wait for memory at once.
    void prefetch(uint64_t key) const {
        __builtin_prefetch(&slots[(key == 0 ? 1 : key) & (slots.size() - 1)]);
    }
    size_t size() const { return count; }
    size_t bytes() const { return slots.size() * sizeof(uint64_t); }

  private:
    void grow();

    std::vector<uint64_t> slots;  // 0 marks a free slot; key 0 is stored as 1
    size_t count = 0;
};

}  // namespace solver
