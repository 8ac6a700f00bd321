// The desktop game and its headless script runner: one executable, backends chosen here.
#include <fstream>
#include <iostream>
#include <memory>

#include "GameApplication.h"
#include "VandorSDK/SdkBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "host/CommandLine.h"
#include "host/HeadlessRunner.h"
#include "host/HostSetup.h"
#include "host/StateDump.h"

namespace {

int runHeadless(const CommandLine& options, GameApplication& app) {
    HeadlessRunner::Hooks hooks;
    hooks.dump = dumpState;
    hooks.screenshot = [](const std::string&, std::string& error) {
        error = "drawing is not available in this build";
        return false;
    };
    hooks.enterBackground = [&app] { app.applicationDidEnterBackground(); };
    hooks.enterForeground = [&app] { app.applicationWillEnterForeground(); };
    HeadlessRunner runner(hooks, std::cout, std::cerr);
    if (options.script == "-") return runner.run(std::cin);
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "klondike: cannot read script " << options.script << '\n';
        return 2;
    }
    return runner.run(script);
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLineParse parsed = parseCommandLine({argv + 1, argv + argc});
    if (!parsed.options) {
        std::cerr << "klondike: " << parsed.error << '\n' << commandLineUsage();
        return 2;
    }
    const CommandLine& options = *parsed.options;
    host::seedRandom(options);
    engine::Clock::start(options.headless ? engine::Clock::Mode::Virtual : engine::Clock::Mode::Real,
                         options.now.value_or(std::time(nullptr)));
    std::string error;
    const std::string dataDir = host::prepareDataDir(options, error);
    if (dataDir.empty()) {
        std::cerr << "klondike: " << error << '\n';
        return 1;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(host::findResourceRoot());
    files.setWritablePath(dataDir);

    GameApplication app;
    app.initGLContextAttrs();
    if (!options.headless) {
        std::cerr << "klondike: the window is not built yet; run with --headless --script FILE\n";
        return 1;
    }
    if (!app.applicationDidFinishLaunching()) return 1;
    return runHeadless(options, app);
}
