// The pick on disk through the save's crash-safe writer, and in use through the catalogs.
#include "shell/LanguageChoice.h"

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/i18n/Translate.h"
#include "tools/RecordStore.h"

const std::vector<LanguageChoice::Option>& LanguageChoice::options() {
    static const std::vector<Option> all = {
        {"", nullptr},  // the device's: named in the language in use, see LayerSet
        {"en", "English"},
        {"de", "Deutsch"},
        {"es", "Español"},
        {"fr", "Français"},
        {"pt_BR", "Português (Brasil)"},
        {"ru", "Русский"},
    };
    return all;
}

std::string LanguageChoice::path() {
    return engine::FileUtils::getInstance().getWritablePath() + kFileName;
}

std::string LanguageChoice::saved() {
    FileFault fault;
    const std::optional<std::string> bytes = RecordStore::readFile(path(), fault);
    if (!bytes) {
        // Something is there (a folder, a pipe, a device, a link to nothing): say so, once per
        // reading, and follow the device.
        if (!fault.noFile()) engine::log("LanguageChoice: %s", fault.describe().c_str());
        return "";
    }
    const std::string code = bytes->substr(0, bytes->find('\n'));
    const auto& all = options();
    if (std::none_of(all.begin(), all.end(), [&](const Option& o) { return code == o.code; })) {
        engine::log("LanguageChoice: %s names no language of the game", path().c_str());
        return "";
    }
    return code;
}

void LanguageChoice::choose(const std::string& code) {
    FileFault fault;
    if (!RecordStore::replaceFile(path(), code + "\n", fault)) {
        engine::log("LanguageChoice: %s", fault.describe().c_str());
    }
    use(code);
}

void LanguageChoice::apply() {
    use(saved());
}

size_t LanguageChoice::current() {
    const auto& all = options();
    const auto found =
        std::find_if(all.begin(), all.end(), [](const Option& o) { return chosen_ == o.code; });
    return found == all.end() ? 0 : static_cast<size_t>(found - all.begin());
}

void LanguageChoice::use(const std::string& code) {
    chosen_ = code;
    engine::i18n::useLanguage(code.empty() ? engine::i18n::hostLanguages()
                                           : std::vector<std::string>{code});
}
