// Linear probing over a power-of-two table kept at most half full.
#include "solver/SeenPositions.h"

#include <cassert>

namespace solver {

namespace {

constexpr size_t FIRST_SLOTS = size_t{1} << 16;

bool place(std::vector<uint64_t>& slots, uint64_t key) {
    const size_t mask = slots.size() - 1;
    for (size_t i = key & mask;; i = (i + 1) & mask) {
        if (slots[i] == key) return false;
        if (slots[i] == 0) {
            slots[i] = key;
            return true;
        }
    }
}

}  // namespace

SeenPositions::SeenPositions() : slots(FIRST_SLOTS, 0) {}

bool SeenPositions::insert(uint64_t key) {
    if (key == 0) key = 1;
    if (!place(slots, key)) return false;
    if (++count * 2 > slots.size()) grow();
    return true;
}

void SeenPositions::grow() {
    assert(slots.size() < (size_t{1} << SLOT_BITS));
    std::vector<uint64_t> old(slots.size() * 2, 0);
    old.swap(slots);
    for (uint64_t key : old) {
        if (key != 0) place(slots, key);
    }
}

}  // namespace solver
