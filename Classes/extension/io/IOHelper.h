// The save file's primitives: little-endian ints, one-byte bools and length-prefixed UTF-8
// strings, read from a byte cursor and written into an in-memory record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class IOHelper {
  public:
    // A stored string never holds more than this; names and dates in the game are short.
    static constexpr int kMaxStringBytes = 4096;

    // A cursor over the bytes of a record. Past the end it yields 0, false and "" and
    // remembers that it ran out, which is exactly how a save cut off by a crash must read.
    class Reader {
      public:
        explicit Reader(std::string_view bytes) : bytes_(bytes) {}

        int readInt();
        bool readBool();
        // The length is untrusted: negative reads as 0, and only what the record still holds
        // is consumed; the text keeps at most kMaxStringBytes of it.
        std::string readUTF8String();

        bool ranOut() const { return ranOut_; }
        size_t remaining() const { return bytes_.size() - pos_; }

      private:
        // Consumes up to `wanted` bytes; true when all of them were there.
        bool take(size_t wanted, const char** start);

        std::string_view bytes_;
        size_t pos_ = 0;
        bool ranOut_ = false;
    };

    // Builds a whole record in memory, so nothing reaches the disk half-made.
    class Writer {
      public:
        void writeInt(int value);
        void writeBool(bool value) { bytes_.push_back(value ? 1 : 0); }
        // Text longer than kMaxStringBytes is cut there, so what is written reads back whole.
        void writeUTF8String(const std::string& text);

        const std::string& bytes() const { return bytes_; }

      private:
        std::string bytes_;
    };
};
