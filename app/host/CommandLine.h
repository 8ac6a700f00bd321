// The game's command line: where saves live, the random seed, the launch time, headless mode.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::string dataDir;             // "" = the default save folder
    std::optional<long> seed;        // srand48(seed) instead of a random seed
    std::optional<std::time_t> now;  // local launch time instead of the system clock
    bool headless = false;
    std::string script;  // with headless: a file, or "-" for standard input
    int windowWidth = 405;
    int windowHeight = 720;
};

struct CommandLineParse {
    std::optional<CommandLine> options;
    std::string error;  // set when the arguments are wrong; the caller prints usage
};

CommandLineParse parseCommandLine(const std::vector<std::string>& args);
const char* commandLineUsage();
