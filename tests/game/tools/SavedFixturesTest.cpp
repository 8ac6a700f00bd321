// Save files written by an earlier build (tests/fixtures/save) must load field by field as
// their dumps say and be written back byte for byte, so a change of the format cannot slip by.
#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "tools/uiDataDump.h"

namespace {

std::string fixtureText(const std::string& file) {
    std::ifstream in(std::string(KLONDIKE_TEST_DATA) + "/fixtures/save/" + file, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << file;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST_F(StoreFixture, SaveFilesOfAnEarlierBuildLoadFieldByFieldAndWriteBackTheSameBytes) {
    for (const char* name : {"fresh", "mid-use", "utf8-names", "long-name"}) {
        SCOPED_TRACE(name);
        const std::string bytes = fixtureText(std::string(name) + ".sav");
        const nlohmann::json expected =
            nlohmann::json::parse(fixtureText(std::string(name) + ".json"));
        writeSave(bytes);
        relaunch();

        const nlohmann::json loaded = uiDataDump::toJson();
        for (const auto& [field, value] : expected.items()) {
            EXPECT_EQ(loaded.value(field, nlohmann::json()), value) << "field " << field;
        }
        for (const auto& [field, value] : loaded.items()) {
            EXPECT_TRUE(expected.contains(field)) << "field " << field << " is not in the fixture";
        }

        std::filesystem::remove(savePath());
        uiRms::writeRMS();
        EXPECT_EQ(readSave(), bytes) << "this build writes the loaded record differently";
    }
}
