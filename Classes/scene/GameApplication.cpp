// Launch settings, the detached one-second clock thread and the app's trips to the background.
#include "scene/GameApplication.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "scene/LayerLogo.h"
#include "scene/LayerMainUI.h"
#include "shell/LanguageChoice.h"
#include "shell/MusicHelper.h"
#include "tools/uiData.h"

GameApplication::~GameApplication() {
    engine::AudioEngine::getInstance().end();
    MusicHelper::purgeShared();
}

void GameApplication::initGLContextAttrs() {
    setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(720, 1280);
    // A window or page wider than tall gets the landscape table.
    director->setDesignFollowsFrame(true);
    director->setAnimationInterval(1.0 / 60);
    CreateTimeThread();
    engine::FileUtils::getInstance().addSearchPath("res");
    LanguageChoice::apply();
    engine::Scene* title = LayerLogo::createScene();
    if (!title) return false;
    director->runWithScene(title);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // A phone may end a backgrounded app without another word.
    if (LayerMainUI* table = LayerMainUI::running()) table->keepGame();
    uiData::timeBackGround = 0;
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->pause();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    director->resume();
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
}

void GameApplication::applicationWillTerminate() {
    if (LayerMainUI* table = LayerMainUI::running()) table->keepGame();
}

namespace {

// What the clock threads wait on. Never destroyed: a detached thread may still be waiting on
// it while the process exits.
struct ClockThreads {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    int running = 0;
};

ClockThreads& clockThreads() {
    static auto* threads = new ClockThreads;
    return *threads;
}

}  // namespace

void GameApplication::tickClockCounters() {
    // Only this tick read-modify-writes the counters, so a compare-exchange loop is not needed
    // against the main thread's plain stores; the floor keeps the countdown at 0.
    if (uiData::onLineSecond.fetch_sub(1) - 1 < 1) uiData::onLineSecond = 0;
    ++uiData::timeBackGround;
}

void GameApplication::CreateTimeThread() {
    if (engine::Clock::secondsFollowFrames()) {
        engine::Clock::addSecondListener(&GameApplication::tickClockCounters);
        return;
    }
    ClockThreads& threads = clockThreads();
    {
        const std::lock_guard lock(threads.mutex);
        threads.stopping = false;
        ++threads.running;
    }
    std::thread(&GameApplication::TimeThread).detach();
}

void GameApplication::TimeThread() {
    ClockThreads& threads = clockThreads();
    std::unique_lock lock(threads.mutex);
    while (!threads.wake.wait_for(lock, std::chrono::seconds(1), [&] { return threads.stopping; }))
        tickClockCounters();
    --threads.running;
    threads.wake.notify_all();
}

void GameApplication::stopTimeThreadsForTests() {
    ClockThreads& threads = clockThreads();
    std::unique_lock lock(threads.mutex);
    threads.stopping = true;
    threads.wake.notify_all();
    threads.wake.wait(lock, [&] { return threads.running == 0; });
}
