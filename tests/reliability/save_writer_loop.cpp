// Test program for the kill test: loads the store from DIR, checks the save it found is one
// whole generation, then saves generation after generation until it is killed.
// Usage: save_writer_loop DIR [CHUNK]. Prints "loaded G" once, then "wrote G" after each save.
// With CHUNK, every write call moves at most CHUNK bytes, so kills land between pieces.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "GenerationRecord.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "tools/RecordFileOps.h"
#include "tools/RecordStore.h"
#include "tools/uiData.h"
#include "tools/uiRms.h"

namespace {

class ChunkedOps : public PosixRecordFileOps {
  public:
    explicit ChunkedOps(size_t chunk) : chunk_(chunk) {}
    ssize_t write(int fd, const void* data, size_t size) override {
        return PosixRecordFileOps::write(fd, data, std::min(size, chunk_));
    }

  private:
    size_t chunk_;
};

// Unbuffered, so every line the parent reads was printed before the kill.
void say(const char* what, int g) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%s %d\n", what, g);
    if (::write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) std::exit(5);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_writer_loop DIR [CHUNK]\n");
        return 2;
    }
    if (argc > 2) RecordFileOps::install(std::make_unique<ChunkedOps>(std::stoul(argv[2])));
    engine::FileUtils::getInstance().setWritablePath(argv[1]);
    engine::setLogSink([](const std::string& line) {
        if (line == "write error!") {
            std::fprintf(stderr, "save failed\n");
            std::exit(4);
        }
    });

    const std::string path = RecordStore::pathOf(uiRms::kRecordStoreName);
    const bool hadSave = std::filesystem::exists(path);
    uiData::getInstance();
    int g = uiData::pokerMode;
    // What the next launch loads must be a whole generation too, leftover temporary file or not.
    if (hadSave && !(uiData::record == generationRecord(g))) {
        std::fprintf(stderr, "loaded a save that is no whole generation\n");
        return 3;
    }
    say("loaded", g);
    for (;;) {
        ++g;
        uiData::record = generationRecord(g);
        uiRms::writeRMS();
        say("wrote", g);
    }
}
