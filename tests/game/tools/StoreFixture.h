// A fresh "process" for each store test: an empty writable directory, the log captured, the
// store and the winnable deals' counts forgotten and the file layer back to POSIX.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "tools/RecordFileOps.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

class StoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::FileUtils::getInstance().setWritablePath(dir.string());
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        RecordFileOps::install(nullptr);
        uiData::resetForTests();
        WinnableDeals::resetForTests();
    }

    void TearDown() override {
        WinnableDeals::resetForTests();
        uiData::resetForTests();
        RecordFileOps::install(nullptr);
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path savePath() const { return dir / "engine_poker_rms_db"; }

    static std::string contentOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string readSave() const { return contentOf(savePath()); }

    void writeSave(const std::string& bytes) const {
        std::ofstream(savePath(), std::ios::binary) << bytes;
    }

    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }

    // A new launch: the store forgotten, then created again from whatever is on disk.
    void relaunch() {
        uiData::resetForTests();
        uiData::getInstance();
    }

    std::filesystem::path dir;
    std::vector<std::string> logLines;
};

// The little-endian int at `offset` of a record, decoded independently of the reader.
inline int intAt(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return static_cast<int>(v);
}

inline std::string intBytes(int value) {
    std::string out;
    const uint32_t v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift & 0xFF));
    return out;
}
