// Walks the saved rows under their names, then adds what the file does not carry.
#include "tools/uiDataDump.h"

#include <nlohmann/json.hpp>

#include "tools/SaveRows.h"
#include "tools/uiData.h"

namespace {

struct JsonRows {
    nlohmann::json out = nlohmann::json::object();

    template <class T>
    void field(const char* name, const T& v) {
        out[name] = v;
    }
    template <class T>
    void field(const char* name, const T& v, int i) {
        out[name][static_cast<size_t>(i)] = v;
    }
    template <class T>
    void field(const char* name, const T& v, int i, int j) {
        out[name][static_cast<size_t>(i)][static_cast<size_t>(j)] = v;
    }
};

}  // namespace

nlohmann::json uiDataDump::toJson() {
    JsonRows rows;
    walkSaveRows(rows, std::as_const(uiData::record));
    // The win rates close their arrays; the file leaves them out.
    rows.field("statisticsData", uiData::statisticsData[5], 5);
    rows.field("statisticsData1Card", uiData::statisticsData1Card[5], 5);
    rows.field("statisticsData3Card", uiData::statisticsData3Card[5], 5);
    rows.field("curScore", uiData::curScore);
    rows.field("curTimeInGame", uiData::curTimeInGame);
    rows.field("curMoveStep", uiData::curMoveStep);
    rows.field("onLineSecond", uiData::onLineSecond.load());
    rows.field("timeBackGround", uiData::timeBackGround.load());
    return rows.out;
}
