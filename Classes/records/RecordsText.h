// How the game writes its figures: minutes and seconds, scores and empty rows, the moment a
// record was set, and the statistics' six figures.
#pragma once

#include <string>

#include "tools/uiTools.h"

namespace records {

// "%02d<separator>%02d" of whole minutes (uncapped) and seconds, the fraction dropped;
// negative times read as 0 and times beyond the int range as its top, so no figure read from a
// save can overflow.
std::string minutesSeconds(double seconds, char separator);
// "%d".
std::string scoreText(int score);
// "///" for an empty row (0), else "%d".
std::string scoreOrEmpty(int score);
// "%d/%d/%d %d:%d" of the year, month, day, hour and minute, without leading zeros.
std::string timeStamp(const MyDate& at);
// The time stamp of the local time now.
std::string timeStampNow();

}  // namespace records
