// A card's identity as a plain value, and the two placement rules every move of the game rests
// on (inline: the solver asks them millions of times a second).
#pragma once

struct PokerData {
    int rank = 1;  // 1 ace .. 13 king
    int suit = 0;  // 0..3; suits of equal parity share a colour

    constexpr bool operator==(const PokerData&) const = default;
};

constexpr int RANK_ACE = 1;
constexpr int RANK_KING = 13;
constexpr int SUIT_COUNT = 4;

// May `placed` lie on `onto` in a tableau pile: one rank lower, the other colour.
constexpr bool checkKDow(PokerData placed, PokerData onto) {
    return placed.rank + 1 == onto.rank && placed.suit % 2 != onto.suit % 2;
}
// May `placed` lie on `onto` on a foundation: one rank higher, the same suit.
constexpr bool checkAUp(PokerData placed, PokerData onto) {
    return placed.rank == onto.rank + 1 && placed.suit == onto.suit;
}
