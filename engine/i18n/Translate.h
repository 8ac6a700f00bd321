// The game's words in the player's language. Every string a player reads goes through tr() or
// trn(); the catalogs are gettext's (.po compiled to .mo, under the domain the host names), read
// by our own small reader so the same catalogs serve the desktop, the phone and the browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The translation of `message` in the language in use, or `message` itself.
std::string tr(std::string_view message);
// The translated form of `singular` or `plural` that stands with `n` (the caller puts the
// number in).
std::string trn(std::string_view singular, std::string_view plural, unsigned long n);
// Marks `message` for the catalogs without translating it: for words kept as written and
// translated each time they are shown, so that they follow a change of language.
constexpr const char* trLater(const char* message) {
    return message;
}

}  // namespace engine

namespace engine::i18n {

// Catalog names to try for one language setting, most specific first: "pt_BR.UTF-8@x" gives
// "pt_BR" then "pt". None for "", "C", "C.UTF-8" and "POSIX", which ask for the original text.
std::vector<std::string> candidates(std::string_view language);
// A phone's or a browser's language tag as a catalog name: "pt-BR" is "pt_BR", "de" stays "de",
// "zh-Hant-TW" is "zh_TW" (the script is dropped: catalogs are named by language and region).
std::string fromLanguageTag(std::string_view tag);
// What the environment asks for, in order: LANGUAGE's colon-separated list, then the first set
// of LC_ALL, LC_MESSAGES and LANG. Null stands for unset.
std::vector<std::string> languagesFromEnvironment(const char* language, const char* lcAll,
                                                  const char* lcMessages, const char* lang);

// Set once by the host: where catalogs are and the product's name for them (each is
// FOLDER/NAME/LC_MESSAGES/DOMAIN.mo), and the languages the desktop, phone or browser asks for.
void setCatalogFolders(std::vector<std::string> folders, std::string domain);
void setHostLanguages(std::vector<std::string> languages);
const std::vector<std::string>& hostLanguages();

// Uses the first of `languages` that has a catalog; the original text when none has. Returns
// the catalog's name, or "" for none.
std::string useLanguage(const std::vector<std::string>& languages);
const std::string& languageInUse();

}  // namespace engine::i18n
