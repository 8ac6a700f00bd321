// The save file's costs: one writeRMS (the whole record written to a temporary file, synced
// and renamed over the save) and one read of it back into the store.
#include <benchmark/benchmark.h>

#include "BenchTable.h"
#include "tools/uiRms.h"

namespace {

class SaveFolder {
  public:
    SaveFolder() {
        bench::useGameResources();
        engine::setLogSink([](const std::string&) {});
        uiData::resetForTests();
        uiData::getInstance();
    }
    ~SaveFolder() { engine::setLogSink(nullptr); }
};

void BM_WriteRMSWithSafeRename(benchmark::State& state) {
    SaveFolder folder;
    for (auto _ : state) uiRms::writeRMS();
}
BENCHMARK(BM_WriteRMSWithSafeRename)->Unit(benchmark::kMicrosecond);

void BM_ReadRMS(benchmark::State& state) {
    SaveFolder folder;
    uiRms::writeRMS();
    for (auto _ : state) uiRms::readRMS();
}
BENCHMARK(BM_ReadRMS)->Unit(benchmark::kMicrosecond);

}  // namespace
