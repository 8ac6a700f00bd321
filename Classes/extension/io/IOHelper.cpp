// Byte-level encoding of the save file's ints, bools and strings.
#include "extension/io/IOHelper.h"

#include <algorithm>

bool IOHelper::Reader::take(size_t wanted, const char** start) {
    const size_t got = std::min(wanted, remaining());
    *start = bytes_.data() + pos_;
    pos_ += got;
    if (got < wanted) ranOut_ = true;
    return got == wanted;
}

int IOHelper::Reader::readInt() {
    const char* p = nullptr;
    // A value cut by the end of the record reads 0, not a mix of its bytes.
    if (!take(4, &p)) return 0;
    const uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(p[0])) |
                       static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8 |
                       static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16 |
                       static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
    return static_cast<int>(v);
}

bool IOHelper::Reader::readBool() {
    const char* p = nullptr;
    return take(1, &p) && *p != 0;
}

std::string IOHelper::Reader::readUTF8String() {
    const int length = readInt();
    if (length <= 0) return {};
    const char* p = nullptr;
    const size_t available = std::min(static_cast<size_t>(length), remaining());
    take(static_cast<size_t>(length), &p);
    return std::string(p, std::min(available, static_cast<size_t>(kMaxStringBytes)));
}

void IOHelper::Writer::writeInt(int value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes_.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
}

void IOHelper::Writer::writeUTF8String(const std::string& text) {
    const size_t length = std::min(text.size(), static_cast<size_t>(kMaxStringBytes));
    writeInt(static_cast<int>(length));
    bytes_.append(text, 0, length);
}
