// The game's calls to the platform SDK (ads, rating, quit) and the holders of the host's
// callbacks into the game.
#pragma once

#include <functional>
#include <string>

class VandorSDK {
  public:
    // Position codes of showBanner.
    static constexpr int BANNER_TABLE = 3;         // the table is in front
    static constexpr int BANNER_UNDER_DIALOG = 4;  // a dialog of the table's bottom bar is up
    static void showBanner(int position);
    // Placement tag "custom" or "passlevel".
    static void showFullAd(const char* tag);
    static void onQuit();
    static void rate();

    // Filled by whoever wants the host's answers; empty ones make the host's calls only log.
    static inline std::function<void(bool, int)> rewardAdCallback_;
    static inline std::function<void(int, bool, int)> snsCallback_;
    static inline std::function<void(bool, bool, const std::string&, const std::string&)>
        leaderBoardCallback_;
    static inline std::function<void(int, bool, const std::string&)> serverCallback_;
    static inline std::function<void(int, bool, const std::string&)> cacheCallback_;
    static inline std::function<void(int)> adclickedCallback_;
    static inline std::function<void(int)> adclosedCallback_;
};
