// The daily top-10 table: its refill on a new day and the insertion of one entry, both on the
// data store alone. (The dialog that shows the table joins this class.)
#pragma once

#include <array>
#include <string>

class LayerDailyTop {
  public:
    static constexpr int kEntries = 10;

    // Refills the table for a new day: ten simulated entries, best first. The caller saves.
    static void initDailyTopInfo();
    // Enters (score, name) below every entry that is at least as good; entry 9 drops out.
    // An empty name enters as a random pool name; a score of 0 or less never enters. The
    // third argument has no effect. Nothing is saved here.
    static void commitScore(int score, const std::string& name, bool unused = false);

    // Orders the entries best first with the table's own exchange sort, each name moving
    // with its score; the opening update sorts with it too.
    static void sortEntries();
    static const std::string& randomPoolName();

    // The player's name for the table, set by the name entry; empty until then.
    static inline std::string roleName;

    static const std::array<std::string, 80> dailyNamePool;
};
