// Catalogs as the game reads them: plural rules of real languages, well-formed and damaged .mo
// files, the language the environment asks for, and the fallback to the original text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/i18n/Catalog.h"
#include "engine/i18n/PluralRule.h"
#include "engine/i18n/Translate.h"

namespace engine::i18n {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

// A .mo file as msgfmt writes one: originals sorted, no hash table.
std::string moBytes(Entries entries) {
    std::sort(entries.begin(), entries.end());
    const auto n = static_cast<uint32_t>(entries.size());
    std::string out;
    auto word = [&](uint32_t w) { out.append(reinterpret_cast<const char*>(&w), 4); };
    word(0x950412de);
    word(0);
    word(n);
    word(28);
    word(28 + 8 * n);
    word(0);
    word(28 + 16 * n);
    uint32_t at = 28 + 16 * n;
    std::string strings;
    for (int table = 0; table < 2; ++table) {
        for (const auto& [original, translation] : entries) {
            const std::string& s = table == 0 ? original : translation;
            word(static_cast<uint32_t>(s.size()));
            word(at);
            at += static_cast<uint32_t>(s.size()) + 1;
            strings += s;
            strings += '\0';
        }
    }
    return out + strings;
}

const std::string kRussianForms =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
    "n%100>=20) ? 1 : 2);";

// A literal with NULs inside, as plural entries hold their forms.
template <size_t N>
std::string withNuls(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

Entries russian() {
    return {{"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + kRussianForms + "\n"},
            {"Settings", "Настройки"},
            {withNuls("%d card\0%d cards"), withNuls("%d карта\0%d карты\0%d карт")}};
}

TEST(PluralRule, PicksEachLanguagesFormForTheNumber) {
    struct Case {
        const char* name;
        std::string forms;
        std::vector<std::pair<unsigned long, int>> expect;
    } cases[] = {
        {"English by default", "", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"French counts zero as one", "nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"German", "nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {7, 1}}},
        {"Russian's three forms",
         kRussianForms,
         {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}}},
        {"A form beyond the count falls back to the first", "nplurals=2; plural=n;", {{5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PluralRule> rule =
            c.forms.empty() ? PluralRule() : PluralRule::parse(c.forms);
        ASSERT_TRUE(rule);
        for (const auto& [n, form] : c.expect) EXPECT_EQ(rule->formFor(n), form) << n;
    }
}

TEST(PluralRule, RefusesWhatIsNotAnExpression) {
    const std::string deep =
        "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
    for (const std::string& bad :
         {std::string("nplurals=2; plural=n +;"), std::string("nplurals=2; plural=(n;"),
          std::string("plural=n;"), std::string("nplurals=0; plural=0;"),
          std::string("nplurals=2; plural=n ? 1;"), std::string("nplurals=2; plural=x;"), deep}) {
        SCOPED_TRACE(bad.substr(0, 40));
        EXPECT_FALSE(PluralRule::parse(bad));
    }
}

TEST(Catalog, FindsMessagesAndPluralFormsByTheOriginal) {
    const std::optional<Catalog> catalog = Catalog::fromBytes(moBytes(russian()));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(*catalog->find("Settings"), "Настройки");
    EXPECT_EQ(catalog->find("Sound"), nullptr);
    EXPECT_EQ(*catalog->findPlural("%d card", 1), "%d карта");
    EXPECT_EQ(*catalog->findPlural("%d card", 3), "%d карты");
    EXPECT_EQ(*catalog->findPlural("%d card", 5), "%d карт");
    EXPECT_EQ(catalog->pluralRule().count(), 3);
}

TEST(Catalog, DamagedFilesAreRefusedWithoutReadingOutsideThem) {
    const std::string good = moBytes(russian());
    // Every cut of the file: refused, or read in full only where nothing was lost.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::optional<Catalog> read = Catalog::fromBytes(good.substr(0, cut));
        if (read) {
            EXPECT_EQ(read->size(), 2u);
        }
    }
    std::string wildOffset = good;
    const uint32_t far = 0x7ffffff0;
    std::memcpy(wildOffset.data() + 28 + 4, &far, 4);  // the first original's offset
    EXPECT_FALSE(Catalog::fromBytes(wildOffset));
    std::string tooMany = good;
    const uint32_t count = 0xffffffff;
    std::memcpy(tooMany.data() + 8, &count, 4);
    EXPECT_FALSE(Catalog::fromBytes(tooMany));
    EXPECT_FALSE(Catalog::fromBytes("not a catalog at all, just some words"));
}

TEST(Languages, EnvironmentAndSettingsNameTheCatalogsToTry) {
    EXPECT_EQ(languagesFromEnvironment("de:fr", "", "ru_RU.UTF-8", "es_ES.UTF-8"),
              (std::vector<std::string>{"de", "fr", "ru_RU.UTF-8"}));
    EXPECT_EQ(languagesFromEnvironment(nullptr, nullptr, nullptr, "pt_BR.UTF-8"),
              (std::vector<std::string>{"pt_BR.UTF-8"}));
    EXPECT_EQ(languagesFromEnvironment("", nullptr, nullptr, nullptr), std::vector<std::string>{});
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"pt_BR.UTF-8", {"pt_BR", "pt"}},
        {"de_AT@euro", {"de_AT", "de"}},
        {"fr", {"fr"}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
    };
    for (const auto& [setting, names] : cases) EXPECT_EQ(candidates(setting), names) << setting;
    const std::pair<const char*, const char*> tags[] = {{"pt-BR", "pt_BR"},
                                                        {"de", "de"},
                                                        {"zh-Hant-TW", "zh_TW"},
                                                        {"en-US-x-twain", "en_US"},
                                                        {"", ""}};
    for (const auto& [tag, name] : tags) EXPECT_EQ(fromLanguageTag(tag), name) << tag;
}

class CatalogFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("i18n_test_" + std::to_string(::getpid()));
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        useLanguage({});
        setCatalogFolders({}, "");
        setLogSink(nullptr);
        fs::remove_all(dir);
    }
    void write(const std::string& name, const std::string& bytes) {
        const fs::path folder = dir / name / "LC_MESSAGES";
        fs::create_directories(folder);
        std::ofstream(folder / "words.mo", std::ios::binary) << bytes;
    }
    fs::path dir;
    std::vector<std::string> logged;
};

TEST_F(CatalogFolder, FirstLanguageWithAReadableCatalogIsUsedElseTheOriginalText) {
    write("ru", moBytes(russian()));
    write("fr", "damaged");
    setCatalogFolders({"/nowhere", dir.string()}, "words");
    EXPECT_EQ(useLanguage({"fr_FR.UTF-8", "ru_RU.UTF-8"}), "ru");
    EXPECT_EQ(languageInUse(), "ru");
    EXPECT_EQ(tr("Settings"), "Настройки");
    EXPECT_EQ(tr("Not translated"), "Not translated");
    EXPECT_EQ(trn("%d card", "%d cards", 22), "%d карты");
    ASSERT_EQ(logged.size(), 1u) << "the damaged catalog is named once";
    EXPECT_NE(logged[0].find("fr/LC_MESSAGES/words.mo"), std::string::npos);

    EXPECT_EQ(useLanguage({"de"}), "");
    EXPECT_EQ(tr("Settings"), "Settings");
    EXPECT_EQ(trn("%d card", "%d cards", 1), "%d card");
    EXPECT_EQ(trn("%d card", "%d cards", 0), "%d cards");
}

}  // namespace
}  // namespace engine::i18n
