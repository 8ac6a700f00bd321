// The "Winnable deals only" switch and the count of the player's deals the solver proved
// winnable, kept in a small file of their own beside the save ("winnable-deals.json"), since
// the save's record has no room for them and keeps its format.
#pragma once

#include <array>
#include <string>

// What the file holds. The statistics' groups: all deals, draw-one deals, draw-three deals.
struct WinnableDealsRecord {
    static constexpr int kGroups = 3;
    bool only = false;  // deal only deals proven winnable; off at first
    using Counts = std::array<int, kGroups>;
    Counts judged{};  // deals the solver decided, won or lost
    Counts winnable{};
};

class WinnableDeals {
  public:
    static constexpr const char* kFileName = "winnable-deals.json";
    using Record = WinnableDealsRecord;
    static constexpr int kGroups = Record::kGroups;

    // What the file holds, read on first use; without a file, the defaults. A file that cannot
    // be read, or holds what the game never writes, is set aside like a damaged kept game
    // (winnable-deals.json.bad, one log line) and play goes on with the defaults; one that
    // cannot be set aside stays as it is and is not written over in this launch.
    static const Record& get();
    // Each that changes what the file holds writes it (in a window once the frame is shown); a
    // failed write is logged and play goes on.
    static void setOnly(bool on);
    // A deal of the player's, dealt in draw-three play or not, that the solver decided.
    static void countDeal(bool drawThree, bool winnable);
    // The statistics' reset clears the counts, not the switch.
    static void clearCounts();

    // Forgets what this process read, as a new launch would.
    static void resetForTests();

  private:
    static std::string path();
    static void save();
    static void writeFile();
    static Record& loaded();
    static void setAside(const std::string& problem);

    static Record record;
    static bool read;
    static bool keptAsItIs;  // damaged and not set aside: no write may replace it
};
