// Text as the player reads it, with the game's real fonts: every label of every layout fits its
// box, names of any width stay on one line inside their row, and characters the game's font
// lacks are drawn by an installed font or left out, never shown as empty boxes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/ImageInfo.h"
#include "engine/core/Node.h"
#include "engine/i18n/Translate.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/QuitPrompt.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextWrap.h"
#include "host/QuitWords.h"

namespace engine::sdl::test {
namespace {

namespace fs = std::filesystem;

struct Ink {
    int left = 0, right = -1, bottom = 0, top = -1;  // design pixels, inclusive
    bool any() const { return right >= left; }
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};

class TextFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance()->reset();
        FileUtils& files = FileUtils::getInstance();
        files.setResourceRoot(KLONDIKE_BUILD_DIR);
        const auto& paths = files.getSearchPaths();
        if (std::find(paths.begin(), paths.end(), "res") == paths.end()) files.addSearchPath("res");
        target = OffscreenTarget::create(720, 1280);
        ASSERT_TRUE(target);
        measure.emplace(target->fonts());
    }
    void TearDown() override {
        measure.reset();
        target.reset();
        Director::getInstance()->reset();
    }

    // Draws `node` alone, in white on black, where its layout put it.
    Ink inkOf(Node& node) {
        RefPtr<Node> tree = Node::create();
        node.setColor({255, 255, 255});
        tree->addChild(&node);
        target->draw(*tree);
        node.removeFromParent();
        Ink ink{720, -1, 1280, -1};
        SDL_Surface* s = target->surface();
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                if (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 120) continue;
                const int designY = s->h - 1 - y;
                ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.bottom, designY),
                       std::max(ink.top, designY)};
            }
        }
        return ink;
    }

    std::unique_ptr<OffscreenTarget> target;
    std::optional<FontCache::ScopedTextMeasure> measure;
};

std::string resDir() {
    return std::string(KLONDIKE_BUILD_DIR) + "/res";
}

Size measureImage(const std::string& name) {
    return ImageInfo::getInstance().sizeOf(name).value_or(Size{});
}

void forEachNode(const NodeDesc& node, const std::function<void(const NodeDesc&)>& visit) {
    visit(node);
    for (const NodeDesc& child : node.children) forEachNode(child, visit);
}

// Every node of every built layout file, with the file's name.
void forEachLayoutNode(const std::function<void(const std::string& file, const NodeDesc&)>& visit) {
    for (const auto& entry : fs::directory_iterator(resDir())) {
        if (entry.path().extension() != ".csb") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string file = entry.path().filename().string();
        const LayoutParseResult parsed = parseLayout(text.str(), file);
        if (!parsed.layout) {
            ADD_FAILURE() << file << ": " << parsed.error;
            continue;
        }
        forEachNode(parsed.layout->root, [&](const NodeDesc& d) { visit(file, d); });
    }
}

// The languages the game ships, and "" for its own words.
std::vector<std::string> languages() {
    std::vector<std::string> names{""};
    for (const auto& entry : fs::directory_iterator(resDir() + "/locale")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The smallest share of its design size a label or a button's title may shrink to and still
// read well (titles are large to begin with). Small print has nothing to give: a point less of
// a 17-px line is a third of its height in the smallest window.
constexpr float kSmallestShrink = 0.75f;
constexpr float kSmallestTitleShrink = 0.65f;
constexpr float kSmallPrint = 18;

// Punctuation that belongs to the word before it ("»", ":", "?" after a French space) or to the
// word after it ("«"): a line never starts with the one nor ends with the other.
bool startsWithClosingMark(const std::string& line) {
    for (const char* mark :
         {"»", "›", ":", ";", "!", "?", ",", ".", ")", "]", "”", "’", "…", "%"}) {
        if (line.rfind(mark, 0) == 0) return true;
    }
    return false;
}
bool endsWithOpeningMark(const std::string& line) {
    for (const std::string mark : {"«", "‹", "„", "("}) {
        if (line.size() >= mark.size() &&
            line.compare(line.size() - mark.size(), mark.size(), mark) == 0)
            return true;
    }
    return false;
}

// A label's box as a language fills it, at the size it is drawn: every line inside it, no
// line led by punctuation that belongs to the line before, and no last word wrapped onto a
// line alone ("table." below the rest).
void checkLabel(const NodeDesc& d, const std::string& text) {
    const float size = d.overflow == TextOverflow::Shrink
                           ? fittingFontSizeInBox(text, d.font, d.fontSize, *d.size)
                           : d.fontSize;
    EXPECT_GE(size, kSmallestShrink * d.fontSize) << "shrinks from " << d.fontSize << ": " << text;
    if (d.fontSize <= kSmallPrint) {
        EXPECT_EQ(size, d.fontSize) << "small print shrinks: " << text;
    }
    const TextWidth widthOf = [&](std::string_view line) {
        return measureText(line, d.font, size).width;
    };
    std::istringstream paragraphs(text);
    size_t lines = 0;
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        const std::vector<std::string> shown = wrapText(paragraph, d.size->width, widthOf);
        lines += shown.size();
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_LE(widthOf(shown[i]), d.size->width + 1) << "wider than its box: " << shown[i];
            if (i == 0) continue;
            EXPECT_FALSE(startsWithClosingMark(shown[i]) || endsWithOpeningMark(shown[i - 1]))
                << "punctuation torn from its word: \"" << shown[i - 1] << "\" / \"" << shown[i]
                << '"';
        }
        if (shown.size() > 1) {
            EXPECT_NE(shown.back().find(' '), std::string::npos)
                << '"' << shown.back() << "\" alone below \"" << shown[shown.size() - 2] << '"';
        }
    }
    const float lineHeight = measureText("Ag", d.font, size).height;
    EXPECT_LE(static_cast<float>(lines) * lineHeight, d.size->height + 1)
        << lines << " lines of " << lineHeight << ": " << text;
}

TEST_F(TextFitTest, EveryLabelAndTitleOfEveryLayoutFitsItsBoxInEveryLanguage) {
    i18n::setCatalogFolders({resDir() + "/locale"}, KLONDIKE_TEXT_DOMAIN);
    int checked = 0;
    for (const std::string& language : languages()) {
        ASSERT_EQ(i18n::useLanguage({language}), language);
        forEachLayoutNode([&](const std::string& file, const NodeDesc& d) {
            if (std::none_of(d.text.begin(), d.text.end(),
                             [](unsigned char c) { return std::isalpha(c); })) {
                return;
            }
            SCOPED_TRACE("[" + language + "] " + file + " " + d.name);
            const std::string shown = tr(d.text);
            const bool label = d.kind == NodeKind::Text || d.kind == NodeKind::TextBMFont;
            if (label) {
                // Without a box a longer word in another language runs into its neighbours.
                ASSERT_TRUE(d.size) << "a label with words needs a size";
                checkLabel(d, shown);
                ++checked;
            } else if (d.kind == NodeKind::Button) {
                const float room = measureImage(d.image).width - 2 * Button::kTitleMargin;
                EXPECT_GE(fittingFontSize(shown, d.font, d.fontSize, room),
                          kSmallestTitleShrink * d.fontSize)
                    << shown;
                ++checked;
            }
        });
    }
    i18n::useLanguage({});
    EXPECT_GT(checked, 150) << "the layouts' labels were not found in " << resDir();
}

// The button art is painted without words: a layout that shows it as a picture (a button to
// look at, not to press) puts the button's words on it as a label.
TEST_F(TextFitTest, EveryPictureOfAButtonCarriesItsWords) {
    int pictures = 0;
    forEachLayoutNode([&](const std::string& file, const NodeDesc& d) {
        if (d.kind == NodeKind::Button || d.image.rfind("res/ui/btn_", 0) != 0) return;
        ++pictures;
        EXPECT_TRUE(std::any_of(
            d.children.begin(), d.children.end(),
            [](const NodeDesc& c) { return c.kind == NodeKind::Text && !c.text.empty(); }))
            << file << " " << d.name << " shows no words";
    });
    EXPECT_GT(pictures, 0) << "no picture of a button found in " << resDir();
}

TEST_F(TextFitTest, TheQuitBoxAsksInEveryLanguageAndItsWordsFitIt) {
    i18n::setCatalogFolders({resDir() + "/locale"}, KLONDIKE_TEXT_DOMAIN);
    const host::QuitWords hosts[] = {host::windowQuitWords(), host::pageQuitWords()};
    for (const std::string& language : languages()) {
        ASSERT_EQ(i18n::useLanguage({language}), language);
        for (const host::QuitWords& words : hosts) {
            const QuitPrompt box(words.question, words.hint);
            for (const QuitPrompt::Line& line : box.lines({720, 1280})) {
                SCOPED_TRACE("[" + language + "] " + line.text);
                if (!language.empty()) {
                    EXPECT_NE(line.text, words.question);
                    EXPECT_NE(line.text, words.hint);
                }
                NodeDesc d;
                d.font = line.font;
                d.fontSize = line.designSize;
                d.size = line.area.size;
                checkLabel(d, line.text);
            }
        }
    }
    i18n::useLanguage({});
}

struct NameCase {
    const char* layout;
    const char* node;
    const char* name;
};

TEST_F(TextFitTest, WideAndMixedScriptNamesStayOnOneLineInsideTheirBox) {
    const std::string wide(16, 'W');  // the longest name the field takes, in the widest letter
    const std::string mixed = "Zoë Ωμέγα Жук 漢字かな한글";
    const NameCase cases[] = {
        {"Scene6_submit.csb", "TextField_name", wide.c_str()},
        {"Scene6_submit.csb", "TextField_name", mixed.c_str()},
        {"Scene6_topScore_Daily.csb", "AtlasLabel_20", wide.c_str()},
        {"Scene6_topScore_Daily.csb", "AtlasLabel_29", mixed.c_str()},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.node + " \"" + c.name + "\"");
        RefPtr<Node> root = CSLoader::createNode(c.layout);
        ASSERT_TRUE(root);
        Node* node = root->getChildByName(c.node);
        ASSERT_TRUE(node);
        float fontSize = 0;
        if (auto* field = dynamic_cast<TextField*>(node)) {
            field->setString(c.name);
            fontSize = 28;
        } else if (auto* label = dynamic_cast<Text*>(node)) {
            label->setString(c.name);
            fontSize = label->getFontSize();
        }
        ASSERT_GT(fontSize, 0);
        ASSERT_EQ(node->getParent(), root.get()) << "boxes are read in the root's space";
        const Rect box = node->getBoundingBox();
        RefPtr<Node> keep(node);
        node->removeFromParent();
        const Ink ink = inkOf(*node);
        ASSERT_TRUE(ink.any());
        EXPECT_GE(ink.left, box.getMinX() - 1);
        EXPECT_LE(ink.right, box.getMaxX() + 1);
        EXPECT_GE(ink.bottom, box.getMinY() - 1);
        EXPECT_LE(ink.top, box.getMaxY() + 1);
        // One line: no taller than the font's own line.
        EXPECT_LE(ink.height(), 1.3f * fontSize);
    }
}

TEST_F(TextFitTest, CharactersTheGameFontLacksAreDrawnByAnotherFontOrLeftOut) {
    auto inkOfText = [this](const std::string& text) {
        RefPtr<Text> label = Text::create(text, "fonts/DejaVuSans.ttf", 40);
        label->setPosition(360, 640);
        return inkOf(*label);
    };
    // No installed font has a glyph in the last private-use plane: nothing, not a box.
    EXPECT_FALSE(inkOfText("\U0010FFFD").any());
    const Ink latin = inkOfText("Zoe");
    const Ink withGap = inkOfText("Zo\U0010FFFDe");
    EXPECT_EQ(withGap.width(), latin.width()) << "the missing character takes no room";

    // Empty boxes look alike whatever they stand for; real glyphs differ. The game's font has
    // none of these, so each must come from an installed font.
    const char* const foreign[] = {"漢", "字", "か", "한"};
    std::vector<std::vector<Uint32>> pictures;
    for (const char* c : foreign) {
        SCOPED_TRACE(c);
        const Ink ink = inkOfText(c);
        ASSERT_TRUE(ink.any()) << "no installed font draws it (the tests need fonts-wqy-microhei)";
        SDL_Surface* s = target->surface();
        const auto* pixels = static_cast<const Uint32*>(s->pixels);
        pictures.emplace_back(pixels, pixels + s->h * (s->pitch / 4));
    }
    for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[0]) << foreign[i];

    // The measure that sizes labels agrees with what is drawn.
    const std::string mixed = "Zoë Ωμέγα Жук 漢字かな한글";
    const Ink drawn = inkOfText(mixed);
    const float measured = measureText(mixed, "fonts/DejaVuSans.ttf", 40).width;
    EXPECT_NEAR(drawn.width(), measured, 8);
}

}  // namespace
}  // namespace engine::sdl::test
