// The catalog in use, chosen once at launch (or again from the settings), and the lookups.
#include "engine/i18n/Translate.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/i18n/Catalog.h"

namespace engine {
namespace {

constexpr std::streamsize kMaxCatalogBytes = 4 << 20;

struct InUse {
    std::optional<i18n::Catalog> catalog;
    std::string name;
    std::vector<std::string> folders;
    std::string domain;
    std::vector<std::string> hostLanguages;
};

InUse& inUse() {
    static InUse state;
    return state;
}

std::optional<std::string> readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    bytes.resize(kMaxCatalogBytes + 1);
    in.read(bytes.data(), kMaxCatalogBytes + 1);
    if (in.gcount() > kMaxCatalogBytes) return std::nullopt;
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::string tr(std::string_view message) {
    const InUse& state = inUse();
    if (message.empty() || !state.catalog) return std::string(message);
    const std::string* found = state.catalog->find(message);
    return found ? *found : std::string(message);
}

std::string trn(std::string_view singular, std::string_view plural, unsigned long n) {
    const InUse& state = inUse();
    if (state.catalog) {
        if (const std::string* found = state.catalog->findPlural(singular, n)) return *found;
    }
    return std::string(n == 1 ? singular : plural);
}

}  // namespace engine

namespace engine::i18n {

std::vector<std::string> candidates(std::string_view language) {
    const std::string_view name = language.substr(0, language.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    std::vector<std::string> names{std::string(name)};
    const size_t territory = name.find('_');
    if (territory != std::string_view::npos && territory > 0)
        names.emplace_back(name.substr(0, territory));
    return names;
}

std::string fromLanguageTag(std::string_view tag) {
    std::string name;
    for (size_t start = 0, part = 0; start <= tag.size(); ++part) {
        const size_t end = std::min(tag.find_first_of("-_", start), tag.size());
        const std::string_view subtag = tag.substr(start, end - start);
        if (part == 0) {
            name = std::string(subtag);
        } else if (subtag.size() == 2) {
            name += "_" + std::string(subtag);
            break;
        }
        start = end + 1;
    }
    return name;
}

std::vector<std::string> languagesFromEnvironment(const char* language, const char* lcAll,
                                                  const char* lcMessages, const char* lang) {
    std::vector<std::string> languages;
    if (language) {
        const std::string_view list(language);
        for (size_t start = 0; start <= list.size();) {
            const size_t colon = std::min(list.find(':', start), list.size());
            if (colon > start) languages.emplace_back(list.substr(start, colon - start));
            start = colon + 1;
        }
    }
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (locale && *locale) {
            languages.emplace_back(locale);
            break;
        }
    }
    return languages;
}

void setCatalogFolders(std::vector<std::string> folders, std::string domain) {
    inUse().folders = std::move(folders);
    inUse().domain = std::move(domain);
}

void setHostLanguages(std::vector<std::string> languages) {
    inUse().hostLanguages = std::move(languages);
}

const std::vector<std::string>& hostLanguages() {
    return inUse().hostLanguages;
}

std::string useLanguage(const std::vector<std::string>& languages) {
    InUse& state = inUse();
    state.catalog.reset();
    state.name.clear();
    for (const std::string& language : languages) {
        for (const std::string& name : candidates(language)) {
            for (const std::string& folder : state.folders) {
                const std::string path =
                    folder + "/" + name + "/LC_MESSAGES/" + state.domain + ".mo";
                const std::optional<std::string> bytes = readSmallFile(path);
                if (!bytes) continue;
                std::optional<Catalog> catalog = Catalog::fromBytes(*bytes);
                if (!catalog) {
                    log("i18n: %s is not a readable catalog", path.c_str());
                    continue;
                }
                state.catalog = std::move(catalog);
                state.name = name;
                return name;
            }
        }
    }
    return "";
}

const std::string& languageInUse() {
    return inUse().name;
}

}  // namespace engine::i18n
