// The window placement file: what is written reads back, and a damaged file never gives a
// window of an impossible size.
#include "host/WindowPlacementFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::sdl::WindowPlacement;
using engine::sdl::WindowPosition;

TEST(WindowPlacementFile, WrittenPlacementsReadBack) {
    const WindowPlacement cases[] = {
        {},
        {720, 1280, WindowPosition{-40, 12}, false},
        {1000, 600, std::nullopt, true},
    };
    for (const WindowPlacement& p : cases) {
        SCOPED_TRACE(host::formatPlacement(p));
        EXPECT_EQ(host::parsePlacement(host::formatPlacement(p)), p);
    }
}

struct DamagedCase {
    const char* name;
    const char* text;
    std::optional<WindowPlacement> read;
};

TEST(WindowPlacementFile, DamagedLinesAreSkippedAndImpossibleSizesRefused) {
    const DamagedCase cases[] = {
        {"empty file: the default", "", WindowPlacement{}},
        {"unknown and broken lines skipped", "colour red\nwidth 500\nheight 8OO\nx\n",
         WindowPlacement{500, 720, std::nullopt, false}},
        {"x without y: centred", "x 10\n", WindowPlacement{}},
        {"no newline at the end", "width 300\nheight 500", WindowPlacement{300, 500, {}, false}},
        {"too small", "width 10\n", std::nullopt},
        {"too large", "height 99999\n", std::nullopt},
        // What --size takes, and no more: this one held 1.24 GB.
        {"larger than --size takes", "width 16384\nheight 16384\n", std::nullopt},
        {"the largest --size takes", "width 4096\nheight 4096\n",
         WindowPlacement{4096, 4096, {}, false}},
        {"overflowing", "width 4294967360\n", WindowPlacement{}},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host::parsePlacement(c.text), c.read);
    }
}

TEST(WindowPlacementFile, LivesBesideTheSaveAndIsRewrittenOnlyWhenItChanged) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("placement_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(host::loadWindowPlacement(dir.string()), std::nullopt) << "none kept: to the screen";
    const WindowPlacement moved{600, 900, WindowPosition{5, 6}, false};
    host::saveWindowPlacement(dir.string(), moved);
    const auto file = dir / host::kWindowPlacementFile;
    const auto written = std::filesystem::last_write_time(file);
    EXPECT_EQ(host::loadWindowPlacement(dir.string()), moved);
    std::filesystem::last_write_time(file, written - std::chrono::hours(1));
    host::saveWindowPlacement(dir.string(), moved);
    EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
    std::filesystem::remove_all(dir);
}

}  // namespace
