// Reading and writing a save record, both along the one row walk.
#include "tools/SaveRecord.h"

#include "extension/io/IOHelper.h"
#include "tools/SaveRows.h"

namespace {

struct RowReader {
    IOHelper::Reader in;
    template <class... Index>
    void field(const char*, int& v, Index...) {
        v = in.readInt();
    }
    template <class... Index>
    void field(const char*, bool& v, Index...) {
        v = in.readBool();
    }
    template <class... Index>
    void field(const char*, std::string& v, Index...) {
        v = in.readUTF8String();
    }
};

struct RowWriter {
    IOHelper::Writer out;
    template <class... Index>
    void field(const char*, int v, Index...) {
        out.writeInt(v);
    }
    template <class... Index>
    void field(const char*, bool v, Index...) {
        out.writeBool(v);
    }
    template <class... Index>
    void field(const char*, const std::string& v, Index...) {
        out.writeUTF8String(v);
    }
};

}  // namespace

SaveRecord SaveRecord::fromBytes(std::string_view bytes, bool* ranOut) {
    RowReader reader{IOHelper::Reader(bytes)};
    SaveRecord record;
    walkSaveRows(reader, record);
    if (ranOut) *ranOut = reader.in.ranOut();
    return record;
}

SaveRecord SaveRecord::fromBytes(const uint8_t* data, size_t size) {
    return fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
}

std::string SaveRecord::toBytes() const {
    RowWriter writer;
    walkSaveRows(writer, *this);
    return writer.out.bytes();
}
