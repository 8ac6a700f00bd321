// Lines of outside input (a script, standard input) read with a cap on each line and on the
// whole, so a file without line breaks or an input that never ends cannot take the game's
// memory or keep it busy for ever. Any command that reads lines from outside reads them here.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace host {

class LineReader {
  public:
    struct Limits {
        size_t lineBytes;   // longest line, its line break not counted
        size_t totalBytes;  // the whole input, line breaks counted
    };
    // Far more than any script a person or a test writes (the longest, the monkey's, take a few
    // megabytes), far less than the memory of any machine the game runs on.
    static constexpr Limits kScriptLimits{size_t{64} << 10, size_t{256} << 20};

    enum class Result { Line, End, LineTooLong, InputTooLong };

    LineReader(std::istream& in, Limits limits) : in_(in), limits_(limits) {}

    // Line: the next line in `line`, without its line break (a last line may lack one). End:
    // nothing is left. LineTooLong: `line` holds the line's first lineBytes bytes and the rest
    // of the input stays unread. InputTooLong: the input goes on beyond totalBytes.
    Result next(std::string& line);

    // The number of the line last read, from 1.
    int lineNumber() const { return lineNumber_; }
    // Why reading stopped, for a message after "klondike: ": "line 3: longer than 65536 bytes:
    // 'frames 1...'" or "the input goes on beyond 268435456 bytes (line 9)".
    std::string problem(Result result, std::string_view line) const;

  private:
    std::istream& in_;
    Limits limits_;
    size_t read_ = 0;
    int lineNumber_ = 0;
};

// The start of `text` for a message: at most `most` bytes, control bytes written as \xNN and
// "..." after a cut, so a huge or binary line never floods the terminal.
std::string quoteStart(std::string_view text, size_t most = 40);

}  // namespace host
