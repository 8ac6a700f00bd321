// The desktop game and its headless script runner: one executable, backends chosen here.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include "VandorSDK/SdkBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/MessageBox.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/WindowHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Translate.h"
#include "host/CommandLine.h"
#include "host/HeadlessRunner.h"
#include "host/HostSetup.h"
#include "host/QuitWords.h"
#include "host/SaveFolderLock.h"
#include "host/SolveCommand.h"
#include "host/StateDump.h"
#include "host/WindowPlacementFile.h"
#include "play/TableSolver.h"
#include "scene/GameApplication.h"
#include "scene/LayerLogo.h"

namespace {

constexpr size_t kWindowSdkCallsKept = 256;

// Trace lines on stderr: --verbose, or KLONDIKE_VERBOSE set to anything but "" and "0".
bool wantsTraces(const CommandLine& options) {
    const char* env = std::getenv("KLONDIKE_VERBOSE");
    return options.verbose || (env && *env && std::string_view(env) != "0");
}

bool launch(GameApplication& app) {
    if (app.applicationDidFinishLaunching()) return true;
    std::cerr << "klondike: cannot build the title scene; are the game's resources installed?\n";
    // Frees what the failed build left for the frame that never comes.
    engine::Director::getInstance()->end();
    return false;
}

// The script of a headless run: standard input, or the file opened into `file`; nothing, with
// a message, when it cannot be read. Opened before the save folder is touched.
std::istream* openScript(const std::string& path, std::ifstream& file) {
    if (path == "-") return &std::cin;
    file.open(path);
    // A folder opens as a stream that reads nothing: the run would do nothing and pass.
    std::error_code unknown;
    const bool folder = std::filesystem::is_directory(path, unknown);
    if (!file || folder) {
        std::cerr << "klondike: cannot read script " << path
                  << (folder ? ": it is a folder\n" : "\n");
        return nullptr;
    }
    return &file;
}

int runHeadless(std::istream& script, GameApplication& app) {
    HeadlessRunner::Hooks hooks;
    hooks.dump = dumpState;
    hooks.screenshot = [](const std::string& path, std::string& error) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            error = "no scene is running";
        } else if (!engine::sdl::renderToPng(*scene, path)) {
            error = "cannot draw or write " + path;
        }
        return error.empty();
    };
    hooks.enterBackground = [&app] { app.applicationDidEnterBackground(); };
    hooks.enterForeground = [&app] { app.applicationWillEnterForeground(); };
    HeadlessRunner runner(hooks, std::cout, std::cerr);
    return runner.run(script);
}

int runWindow(const CommandLine& options, GameApplication& app, const std::string& dataDir) {
    engine::sdl::WindowConfig config;
    config.title = "Klondike";
    config.icon = "res/icon/icon_128.png";
    const host::QuitWords quit = host::windowQuitWords();
    config.quitQuestion = quit.question;
    config.quitHint = quit.hint;
    config.placement = host::loadWindowPlacement(dataDir);
    if (options.windowSizeGiven) {
        engine::sdl::WindowPlacement sized =
            config.placement.value_or(engine::sdl::WindowPlacement{});
        sized.width = options.windowWidth;
        sized.height = options.windowHeight;
        config.placement = sized;
    }
    config.screenshotDir = dataDir;
    config.enterBackground = [&app] { app.applicationDidEnterBackground(); };
    config.enterForeground = [&app] { app.applicationWillEnterForeground(); };
    // The audio thread starts once the title is on screen, so that starting the sound driver
    // (its libraries, its devices) takes nothing from the first frame; the music the title
    // started moves over to it.
    config.afterFirstFrame = [] { engine::AudioEngine::takeOver(engine::sdl::SdlAudio::open()); };
    config.prefetch = LayerLogo::firstImages();
    std::string error;
    std::unique_ptr<engine::sdl::WindowHost> window = engine::sdl::WindowHost::open(config, &error);
    if (!window) {
        std::cerr << "klondike: " << error << " (--headless runs without one)\n";
        return 1;
    }
    // The back key asks the SDK to quit; on the desktop the window asks the player first.
    // Nothing reads the calls in a window: only the latest are kept, for a debugger's eyes.
    auto sdk = std::make_unique<RecordingSdk>(kWindowSdkCallsKept);
    sdk->quitHook = [&window] { window->askToQuit(); };
    SdkBackend::install(std::move(sdk));
    if (!launch(app)) return 1;
    window->run();
    app.applicationWillTerminate();
    host::saveWindowPlacement(dataDir, window->placement());
    engine::Director::getInstance()->end();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLineParse parsed = parseCommandLine({argv + 1, argv + argc});
    if (!parsed.options) {
        std::cerr << "klondike: " << parsed.error << '\n' << commandLineUsage();
        return 2;
    }
    const CommandLine& options = *parsed.options;
    if (options.request == CommandLine::Request::Help) {
        std::cout << commandLineHelp();
        return 0;
    }
    if (options.request == CommandLine::Request::Version) {
        std::cout << commandLineVersion();
        return 0;
    }
    if (options.request == CommandLine::Request::Solve) {
        return host::runSolve(options, std::cin, std::cout, std::cerr);
    }
    std::ifstream scriptFile;
    std::istream* script = options.headless ? openScript(options.script, scriptFile) : nullptr;
    if (options.headless && !script) return 2;
    engine::showTraces(wantsTraces(options));
    host::returnBigBlocksToTheSystem();
    host::seedRandom(options);
    engine::Clock::start(
        options.headless ? engine::Clock::Mode::Virtual : engine::Clock::Mode::Real,
        options.now.value_or(std::time(nullptr)));
    // The window's searches run on a worker; headless ones inline, so a script runs the same.
    TableSolver::setSearchMode(options.headless ? solver::SolverWorker::Mode::Inline
                                                : solver::SolverWorker::Mode::Thread);
    std::string error;
    const std::string dataDir = host::prepareDataDir(options, error);
    if (dataDir.empty()) {
        std::cerr << "klondike: " << error << '\n';
        return 1;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(host::findResourceRoot());
    files.setWritablePath(dataDir);
    host::chooseLanguage();
    if (host::lockSaveFolder(dataDir) == host::FolderLock::Busy) {
        std::cerr << "klondike: another game is using " << dataDir << '\n';
        // Started from a menu, the player sees no terminal.
        if (!options.headless) {
            engine::sdl::showMessageBox(
                "Klondike", engine::tr("Another game is using the save folder. Close it, then "
                                       "start this one again.") +
                                "\n\n" + dataDir);
        }
        return 2;
    }

    GameApplication app;
    app.initGLContextAttrs();
    if (!options.headless) return runWindow(options, app, dataDir);
    // Labels size themselves as the offscreen pictures will draw them.
    engine::sdl::FontCache fonts;
    engine::sdl::FontCache::ScopedTextMeasure measure(fonts);
    // The shape of the frame picks the layout the game is drawn in, as a window's would.
    if (options.windowSizeGiven) {
        engine::Director::getInstance()->setFrameSize(static_cast<float>(options.windowWidth),
                                                      static_cast<float>(options.windowHeight));
    }
    if (!launch(app)) return 1;
    const int code = runHeadless(*script, app);
    app.applicationWillTerminate();
    return code;
}
