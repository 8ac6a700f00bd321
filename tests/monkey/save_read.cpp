// Reads a save file the way the game loads it and prints the store it yields as one JSON line,
// with whether the file ended before the record did. Usage: monkey_save_read FILE
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/SaveRecord.h"
#include "tools/uiDataDump.h"
#include "tools/uiRms.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: monkey_save_read FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "monkey_save_read: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    bool ranOut = false;
    SaveRecord::fromBytes(bytes, &ranOut);
    uiRms::readRMSFromBytes(bytes);
    const nlohmann::json out = {
        {"size", bytes.size()}, {"ranOut", ranOut}, {"data", uiDataDump::toJson()}};
    std::printf("%s\n", out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
}
