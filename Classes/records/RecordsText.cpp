// The texts of the figures and records: times, scores, empty rows and time stamps.
#include "records/RecordsText.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace records {

std::string minutesSeconds(double seconds, char separator) {
    const int t = static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(INT_MAX)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d%c%02d", t / 60, separator, t % 60);
    return text;
}

std::string scoreText(int score) {
    return std::to_string(score);
}

std::string scoreOrEmpty(int score) {
    return score == 0 ? "///" : scoreText(score);
}

std::string timeStamp(const MyDate& at) {
    // Room for five ints of any size, so no clock value can cut the text.
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%d", at.year, at.month, at.day, at.hour,
                  at.minute);
    return text;
}

std::string timeStampNow() {
    return timeStamp(uiTools::getcurrTime());
}

}  // namespace records
