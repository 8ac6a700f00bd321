// A real dealt table for benchmarks: the game's table scene on virtual time with silent audio,
// its saves in a scratch folder, resources from the build's res/ beside bench/.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "host/HostSetup.h"
#include "scene/LayerMainUI.h"
#include "shell/MusicHelper.h"
#include "tools/uiData.h"

namespace bench {

// The scratch folder the benchmark's saves go to, removed when the program ends.
inline const std::filesystem::path& scratchRoot() {
    struct Folder {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("klondike_bench_" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Emptied for each use: a save left by an earlier table, or by an earlier program that had the
// same process id, would change what is measured.
inline std::string scratchDir() {
    std::filesystem::remove_all(scratchRoot());
    std::filesystem::create_directories(scratchRoot());
    return scratchRoot().string();
}

inline void useGameResources() {
    char* base = SDL_GetBasePath();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(std::string(base ? base : "./") + "..");
    SDL_free(base);
    files.addSearchPath("res");
    files.setWritablePath(scratchDir());
}

// The game around a benchmark: the build's resources, a silent log, virtual time from a fixed
// date, silent audio and a fresh store with no save; the Director emptied before and after.
class BenchGame {
  public:
    BenchGame() {
        // The allocator as the game's start-up sets it: the solver's big tables freed after a
        // deal would otherwise stay in the heap, growth the game never has.
        host::returnBigBlocksToTheSystem();
        useGameResources();
        engine::setLogSink([](const std::string&) {});
        engine::Clock::start(engine::Clock::Mode::Virtual, 1'700'000'000);
        engine::AudioEngine::install(std::make_unique<engine::NullAudio>());
        MusicHelper::purgeShared();
        uiData::resetForTests();
        uiData::getInstance();
        director->reset();
    }
    ~BenchGame() {
        director->reset();
        MusicHelper::purgeShared();
        engine::AudioEngine::install(nullptr);
        engine::setLogSink(nullptr);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(1.0f / 60);
    }

    engine::Director* director = engine::Director::getInstance();
};

// A returning player has seen the tutorial; the first table ever opens it after 1.2 s.
enum class Player { Returning, New };

class LiveTable : public BenchGame {
  public:
    explicit LiveTable(long seed = 1, Player player = Player::Returning) {
        uiData::teachIndex = player == Player::Returning ? 1 : 0;
        scene = engine::Scene::create();
        director->runWithScene(scene);
        srand48(seed);
        layer = LayerMainUI::create();
        scene->addChild(layer);
        frames(120);
    }

    engine::Scene* scene = nullptr;
    LayerMainUI* layer = nullptr;
};

}  // namespace bench
