// The row order of the save file, written once and walked by both the reader and the writer.
#include "tools/SaveRecord.h"

#include "extension/io/IOHelper.h"

namespace {

// Both directions go through this one walk, so they can never disagree on order or counts.
// `Rec` is SaveRecord when reading and const SaveRecord when writing.
template <class Io, class Rec>
void walkRows(Io& io, Rec& r) {
    io.field(r.pokerMode);
    io.field(r.dailyTopScore);
    for (int i = 0; i < 10; ++i) {
        io.field(r.scoreDailyTop[i]);
        io.field(r.scoreDailyName[i]);
    }
    for (auto& slot : r.dailyData) {
        for (auto& v : slot) io.field(v);
    }
    for (int i = 0; i < 5; ++i) {
        io.field(r.statisticsData[i]);
        io.field(r.statisticsData1Card[i]);
        io.field(r.statisticsData3Card[i]);
    }
    io.field(r.highScore3Card);
    for (int i = 0; i < 10; ++i) {
        io.field(r.scoreTop3Card[i]);
        io.field(r.scoreTopTime[i]);
        io.field(r.scoreTopTime3Card[i]);
    }
    for (auto& v : r.C_OnOff) io.field(v);
    io.field(r.teachIndex);
    for (auto& v : r.scoreTop) io.field(v);
    io.field(r.firstRate);
    io.field(r.highScore);
    io.field(r.curCoin);
    io.field(r.curZuan);
    io.field(r.loginDays);
    io.field(r.lastAllDays);
    io.field(r.isFirtFreeAwardGo);
    io.field(r.isFirtFreeAwardReset);
    io.field(r.onLineReceivedCount);
    for (auto& v : r.mapInfo) io.field(v);
    for (auto& v : r.mapStar) io.field(v);
    for (int i = 0; i < 25; ++i) {
        for (int j = 0; j < 3; ++j) {
            io.field(r.maoDifLockInfo[i][j]);
            io.field(r.mapDifRateInfo[i][j]);
        }
    }
    for (auto& v : r.curTaskCount) io.field(v);
    for (auto& v : r.taskMarkType) io.field(v);
    for (auto& v : r.taskBox) io.field(v);
    io.field(r.curSkillPonts);
    for (auto& v : r.skillLockInfo) io.field(v);
    for (auto& v : r.gunLockInfo) io.field(v);
    for (auto& v : r.curInClipNum) io.field(v);
    for (auto& v : r.curBulletNum) io.field(v);
    for (auto& v : r.knifeLockInfo) io.field(v);
    for (auto& v : r.equipBoxInfo) io.field(v);
}

struct RowReader {
    IOHelper::Reader in;
    void field(int& v) { v = in.readInt(); }
    void field(bool& v) { v = in.readBool(); }
    void field(std::string& v) { v = in.readUTF8String(); }
};

struct RowWriter {
    IOHelper::Writer out;
    void field(int v) { out.writeInt(v); }
    void field(bool v) { out.writeBool(v); }
    void field(const std::string& v) { out.writeUTF8String(v); }
};

}  // namespace

SaveRecord SaveRecord::fromBytes(std::string_view bytes, bool* ranOut) {
    RowReader reader{IOHelper::Reader(bytes)};
    SaveRecord record;
    walkRows(reader, record);
    if (ranOut) *ranOut = reader.in.ranOut();
    return record;
}

SaveRecord SaveRecord::fromBytes(const uint8_t* data, size_t size) {
    return fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string SaveRecord::toBytes() const {
    RowWriter writer;
    walkRows(writer, *this);
    return writer.out.bytes();
}
