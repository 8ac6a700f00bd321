// The engine log: one printf-style line per call, to stderr (or a sink a test installs).
#pragma once

#include <functional>
#include <string>

namespace engine {

// Writes one line. The format must be a literal of the caller's: data (names, paths) goes
// through "%s", never as the format itself.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go (nullptr restores stderr). Tests use it to read what was logged.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
