// The game in the browser: the web backend chosen, the saves in IndexedDB, the page's address
// read as the command line (?seed=N, ?now=...), and the test hooks: the dump, widget centres.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SyncedRecordFileOps.h"
#include "VandorSDK/SdkBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/web/WebAudio.h"
#include "engine/backend/web/WebHost.h"
#include "engine/backend/web/WebLanguages.h"
#include "engine/backend/web/WebSaves.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Translate.h"
#include "host/CommandLine.h"
#include "host/HostSetup.h"
#include "host/QuitWords.h"
#include "host/StateDump.h"
#include "host/WidgetFinder.h"
#include "play/TableSolver.h"
#include "scene/GameApplication.h"
#include "scene/LayerLogo.h"
#include "shell/KeyBindings.h"
#include "tools/SaveProblem.h"

namespace {

// The page lives until it is closed; so does the game.
GameApplication& application() {
    static GameApplication app;
    return app;
}

CommandLine optionsOf(int argc, char** argv) {
    const CommandLineParse parsed = parseCommandLine({argv + 1, argv + argc});
    if (parsed.options) return *parsed.options;
    engine::log("klondike: %s; the page's address is ignored", parsed.error.c_str());
    return {};
}

// The catalogs packaged under /res/locale, in the first of the browser's languages that has one.
void chooseLanguage() {
    std::vector<std::string> languages;
    for (const std::string& tag : engine::web::browserLanguageTags())
        languages.push_back(engine::i18n::fromLanguageTag(tag));
    engine::i18n::setCatalogFolders({"/res/locale"}, KLONDIKE_TEXT_DOMAIN);
    engine::i18n::setHostLanguages(std::move(languages));
    engine::i18n::useLanguage(engine::i18n::hostLanguages());
}

// The browser keeps nothing of the page's (saves.js says why in the console): the table tells
// the player that progress cannot be saved.
void tellSavesNotKept() {
    SaveProblem::report(SaveProblem::Writer::Storage,
                        engine::tr("the browser keeps no data for this page"));
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine options = optionsOf(argc, argv);
    host::seedRandom(options);
    // No threads here: the frames tick the once-a-second counters, and searches run inline.
    engine::Clock::start(engine::Clock::Mode::Real, options.now.value_or(std::time(nullptr)),
                         engine::Clock::Seconds::Frames);
    TableSolver::setSearchMode(solver::SolverWorker::Mode::Inline);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot("/");
    files.setWritablePath(engine::web::kSaveDir);
    chooseLanguage();
    RecordFileOps::install(std::make_unique<SyncedRecordFileOps>());
    engine::web::whenSavesAreNotKept(tellSavesNotKept);
    // The back key on the title and the table asks to quit: the page asks the player, then
    // leaves by its history.
    auto sdk = std::make_unique<RecordingSdk>();
    sdk->quitHook = [] {
        if (engine::web::WebHost* host = engine::web::WebHost::get()) host->quitRequested();
    };
    SdkBackend::install(std::move(sdk));
    engine::AudioEngine::install(std::make_unique<engine::web::WebAudio>());

    GameApplication& app = application();
    app.initGLContextAttrs();
    engine::web::WebConfig config;
    config.launch = [&app] {
        if (!app.applicationDidFinishLaunching())
            engine::log("klondike: cannot build the title scene; are the resources packaged?");
    };
    config.enterBackground = [&app] { app.applicationDidEnterBackground(); };
    config.enterForeground = [&app] { app.applicationWillEnterForeground(); };
    config.leave = [&app] { app.applicationWillTerminate(); };
    config.prefetch = LayerLogo::firstImages();
    config.fontDir = "/res/fonts";
    const host::QuitWords quit = host::pageQuitWords();
    config.quitQuestion = quit.question;
    config.quitHint = quit.hint;
    config.takesKey = [](int code) { return isGameKey(code); };
    engine::web::WebHost::open(std::move(config));
    return 0;
}

// For tests: the same JSON line as the headless runner's `dump`, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* klondikeDump() {
    static std::string last;
    last = dumpState();
    return last.c_str();
}

// For tests: where the headless runner's `press NAME` would tap, as "[x, y]" in design
// coordinates, or "null" when no layer shows that widget.
extern "C" EMSCRIPTEN_KEEPALIVE const char* klondikeWidgetCentre(const char* name) {
    static std::string last;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const auto centre = scene ? widgetCentre(*scene, name) : std::nullopt;
    last =
        centre ? "[" + std::to_string(centre->x) + ", " + std::to_string(centre->y) + "]" : "null";
    return last.c_str();
}

// For the page: its own words in the game's language, with that language's tag, as one JSON
// object. The page keeps them for its next loading screen, which shows before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* klondikePageWords() {
    static std::string last;
    std::string tag = engine::i18n::languageInUse();
    if (tag.empty()) tag = "en";
    for (char& c : tag) c = c == '_' ? '-' : c;
    const nlohmann::json words = {
        {"lang", tag},
        {"loading", engine::tr("Loading")},
        // TRANSLATORS: a notice over the game in the browser when a newer build has arrived.
        {"newVersion", engine::tr("A new version is ready")},
        // TRANSLATORS: the button of that notice: the page starts again in the new version.
        {"reload", engine::tr("Reload")},
        // TRANSLATORS: over the page of a second browser tab: one tab at a time plays.
        {"inUse", engine::tr("The game is open in another tab")},
        // TRANSLATORS: over the page of the tab whose game a second tab took over.
        {"takenOver", engine::tr("The game is now open in another tab; this one no longer saves")},
        // TRANSLATORS: the button under either: the game plays in this tab instead.
        {"playHere", engine::tr("Play here")},
    };
    last = words.dump();
    return last.c_str();
}
