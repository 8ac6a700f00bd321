// A fresh headless "process" for each scene test: the build's resources, virtual time, silent
// recording audio and SDK, an empty save directory, a running scene to add nodes to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "VandorSDK/SdkBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/headless/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "shell/MusicHelper.h"
#include "tools/GameInProgressFile.h"
#include "tools/RecordFileOps.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"

class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "scene-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(KLONDIKE_BUILD_DIR);
        const auto& paths = files.getSearchPaths();
        if (std::find(paths.begin(), paths.end(), "res") == paths.end()) files.addSearchPath("res");
        files.setWritablePath(dir.string());
        engine::setLogSink([](const std::string&) {});
        engine::Clock::start(engine::Clock::Mode::Virtual, 1'700'000'000);
        auto backend = std::make_unique<engine::NullAudio>();
        audio = backend.get();
        engine::AudioEngine::install(std::move(backend));
        MusicHelper::purgeShared();
        auto sdkBackend = std::make_unique<RecordingSdk>();
        sdk = sdkBackend.get();
        SdkBackend::install(std::move(sdkBackend));
        RecordFileOps::install(nullptr);
        uiData::resetForTests();
        uiData::getInstance();
        GameInProgressFile::resetForTests();
        WinnableDeals::resetForTests();
        engine::Director::getInstance()->reset();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        MusicHelper::purgeShared();
        engine::AudioEngine::install(nullptr);
        SdkBackend::install(nullptr);
        uiData::resetForTests();
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(dir);
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // Effects asked for since the last call, by resource name (the backend sees full paths).
    bool played(const std::string& name) const {
        return std::any_of(audio->effectsPlayed.begin(), audio->effectsPlayed.end(),
                           [&](const std::string& p) {
                               return p.size() >= name.size() &&
                                      p.compare(p.size() - name.size(), name.size(), name) == 0;
                           });
    }

    std::filesystem::path dir;
    engine::NullAudio* audio = nullptr;
    RecordingSdk* sdk = nullptr;
    engine::Scene* scene = nullptr;
};
