// Checks the build's res/ against every resource name the game loads: present, right format, right
// size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Looked up the way the host sets it up: the build tree is the resource root, with the
// search paths "" and "res".
std::string resolve(const std::string& name) {
    for (const char* dir : {"", "res/"}) {
        const std::string path = std::string(KLONDIKE_BUILD_DIR) + "/" + dir + name;
        if (std::filesystem::is_regular_file(path)) return path;
    }
    return "";
}

std::string bytesOf(const std::string& name) {
    std::ifstream in(resolve(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> cardFaces() {
    std::vector<std::string> names;
    for (const char* dir : {"res/poker", "res/poker1", "res/poker2"})
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                names.push_back(std::string(dir) + "/poker_c" + std::to_string(suit) + "_" +
                                std::to_string(rank) + ".png");
    return names;
}

// Every image the game code names, besides the card faces.
const std::vector<std::string> NAMED_IMAGES = {
    "res/uipoker/beimian.png",
    "res/poker1/cardbg1.png",
    "res/poker2/cardbg2.png",
    "res/uipoker/pukedi.png",
    "res/uipoker/pukedi2.png",
    "res/uipoker/pukedi3.png",
    "res/uipoker/xuanzhutu.png",
    "res/uipoker/flipsmore1.png",
    "res/uipoker/flipsmore2.png",
    "res/uipoker/outoffflips.png",
    "res/uiset/on.png",
    "res/uiset/off.png",
    "res/uiset/pokermode0.png",
    "res/uiset/pokermode1.png",
    "res/uiset/pokermode2.png",
    "res/statistic/btcard0.png",
    "res/statistic/btcard1.png",
    "res/statistic/btcard2.png",
    "res/statistic/btcardon0.png",
    "res/statistic/btcardon1.png",
    "res/statistic/btcardon2.png",
    "res/topscore/btcard1.png",
    "res/topscore/btcard2.png",
    "res/topscore/btcardon1.png",
    "res/topscore/btcardon2.png",
};

// The fifteen preloaded effects and the music, as the game names them.
const std::vector<std::string> NAMED_SOUNDS = {
    "music/fapai.ogg",     "music/card_shuffle.ogg", "music/shake.ogg",
    "music/cardaland.mp3", "music/pai_03_move.ogg",  "music/tip_open_card.mp3",
    "music/clear_ani.mp3", "sound/click.mp3",        "sound/hover.ogg",
    "sound/hitcoll2.ogg",  "sound/pop_star.mp3",     "sound/hwin.ogg",
    "sound/ready.mp3",     "sound/score.ogg",        "sound/achieveOneAch.mp3",
    "music/bgm.ogg",
};

struct PngSize {
    std::uint32_t width = 0, height = 0;
};

// Width and height from the PNG header; zeros when the file is not a PNG.
PngSize pngSize(const std::string& name) {
    const std::string b = bytesOf(name);
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0)
        return {};
    const auto be32 = [&](size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
    };
    return {be32(16), be32(20)};
}

TEST(ArtResources, EveryNamedResourceIsInTheBuild) {
    std::vector<std::string> all = cardFaces();
    all.insert(all.end(), NAMED_IMAGES.begin(), NAMED_IMAGES.end());
    all.insert(all.end(), NAMED_SOUNDS.begin(), NAMED_SOUNDS.end());
    all.insert(all.end(), {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"});
    for (const std::string& name : all) {
        EXPECT_FALSE(resolve(name).empty()) << name << " is missing from " << KLONDIKE_BUILD_DIR;
        EXPECT_GT(bytesOf(name).size(), 100u) << name << " is empty or cut";
    }
}

TEST(ArtResources, ImagesHaveTheSizeTheTableLaysOut) {
    struct Case {
        std::string name;
        std::uint32_t width, height;
    };
    std::vector<Case> cases = {
        {"res/uipoker/beimian.png", 98, 137},     {"res/poker1/cardbg1.png", 98, 137},
        {"res/poker2/cardbg2.png", 98, 137},      {"res/uipoker/xuanzhutu.png", 98, 137},
        {"res/uipoker/flipsmore1.png", 98, 137},  {"res/uipoker/flipsmore2.png", 98, 137},
        {"res/uipoker/outoffflips.png", 98, 137}, {"res/uipoker/pukedi.png", 720, 1280},
        {"res/uipoker/pukedi2.png", 720, 1280},   {"res/uipoker/pukedi3.png", 720, 1280},
    };
    for (const std::string& face : cardFaces()) cases.push_back({face, 98, 137});
    for (const Case& c : cases) {
        const PngSize s = pngSize(c.name);
        EXPECT_EQ(s.width, c.width) << c.name;
        EXPECT_EQ(s.height, c.height) << c.name;
    }
}

TEST(ArtResources, EveryNamedImageIsAPng) {
    for (const std::string& name : NAMED_IMAGES) EXPECT_GT(pngSize(name).width, 0u) << name;
}

TEST(ArtResources, ThemesDrawTheirOwnFacesBacksAndCloths) {
    const std::vector<std::vector<std::string>> sets = {
        {"res/poker/poker_c1_12.png", "res/poker1/poker_c1_12.png", "res/poker2/poker_c1_12.png"},
        {"res/poker/poker_c2_1.png", "res/poker1/poker_c2_1.png", "res/poker2/poker_c2_1.png"},
        {"res/uipoker/beimian.png", "res/poker1/cardbg1.png", "res/poker2/cardbg2.png"},
        {"res/uipoker/pukedi.png", "res/uipoker/pukedi2.png", "res/uipoker/pukedi3.png"},
        {"res/uiset/pokermode0.png", "res/uiset/pokermode1.png", "res/uiset/pokermode2.png"},
        {"res/uiset/on.png", "res/uiset/off.png"},
        {"res/statistic/btcard1.png", "res/statistic/btcardon1.png"},
    };
    for (const auto& set : sets)
        for (size_t i = 0; i < set.size(); ++i)
            for (size_t j = i + 1; j < set.size(); ++j)
                EXPECT_NE(bytesOf(set[i]), bytesOf(set[j]))
                    << set[i] << " and " << set[j] << " are the same picture";
}

TEST(ArtResources, SoundsAreEncodedAsTheirNamesSay) {
    for (const std::string& name : NAMED_SOUNDS) {
        const std::string b = bytesOf(name);
        if (name.ends_with(".ogg")) {
            EXPECT_EQ(b.substr(0, 4), "OggS") << name;
        } else {
            const bool id3 = b.starts_with("ID3");
            const bool frameSync = b.size() > 1 && static_cast<unsigned char>(b[0]) == 0xff &&
                                   (static_cast<unsigned char>(b[1]) & 0xe0) == 0xe0;
            EXPECT_TRUE(id3 || frameSync) << name << " is not MPEG audio";
        }
    }
}

// Length of an Ogg Vorbis file: the last page's granule position over the sample rate.
double oggSeconds(const std::string& b) {
    const size_t first = b.find("\x01vorbis");
    const size_t last = b.rfind("OggS");
    if (first == std::string::npos || last == std::string::npos || last + 14 > b.size() ||
        first + 16 > b.size())
        return 0;
    const auto le = [&](size_t at, int n) {
        std::uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
        return v;
    };
    const std::uint64_t rate = le(first + 12, 4);
    return rate ? static_cast<double>(le(last + 6, 8)) / rate : 0;
}

TEST(ArtResources, MusicLoopLastsAtLeastTwentySecondsAndEffectsStayShort) {
    EXPECT_GE(oggSeconds(bytesOf("music/bgm.ogg")), 20.0);
    for (const std::string& name : NAMED_SOUNDS) {
        if (name.ends_with(".ogg") && name != "music/bgm.ogg") {
            const double s = oggSeconds(bytesOf(name));
            EXPECT_GT(s, 0.02) << name;
            EXPECT_LT(s, 3.0) << name << " is too long for an effect";
        }
    }
}

TEST(ArtResources, DigitAtlasesHoldOneCellPerCharacterFromSpaceToColon) {
    const int cells = ':' - ' ' + 1;
    const struct {
        const char* name;
        std::uint32_t cellW, cellH;
    } atlases[] = {
        {"res/ui/digits_light.png", 22, 32},     {"res/ui/digits_dark.png", 22, 32},
        {"res/ui/digits_gold.png", 36, 52},      {"res/ui/digits_small.png", 16, 24},
        {"res/ui/digits_clock.png", 22, 32},     {"res/ui/digits_dark_percent.png", 22, 32},
        {"res/ui/digits_small_dash.png", 16, 24}};
    for (const auto& a : atlases) {
        const PngSize s = pngSize(a.name);
        EXPECT_EQ(s.width, a.cellW * cells) << a.name;
        EXPECT_EQ(s.height, a.cellH) << a.name;
    }
}

}  // namespace
