// Reading capped lines from a stream buffer, and quoting their start.
#include "host/LineReader.h"

#include <cstdio>

namespace host {

LineReader::Result LineReader::next(std::string& line) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    if (!buffer) return Result::End;
    ++lineNumber_;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A last line without its line break is a line like the others.
            if (line.empty()) {
                --lineNumber_;
                return Result::End;
            }
            return Result::Line;
        }
        if (++read_ > limits_.totalBytes) return Result::InputTooLong;
        if (c == '\n') return Result::Line;
        if (line.size() == limits_.lineBytes) return Result::LineTooLong;
        line.push_back(static_cast<char>(c));
    }
}

std::string LineReader::problem(Result result, std::string_view line) const {
    const std::string number = std::to_string(lineNumber_);
    if (result == Result::LineTooLong) {
        return "line " + number + ": longer than " + std::to_string(limits_.lineBytes) +
               " bytes: " + quoteStart(line);
    }
    if (result == Result::InputTooLong) {
        return "the input goes on beyond " + std::to_string(limits_.totalBytes) + " bytes (line " +
               number + ")";
    }
    return "";
}

std::string quoteStart(std::string_view text, size_t most) {
    std::string quoted = "'";
    for (size_t i = 0; i < text.size() && i < most; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + (text.size() > most ? "...'" : "'");
}

}  // namespace host
