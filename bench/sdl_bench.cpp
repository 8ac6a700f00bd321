// Drawing costs of the SDL backend: a dealt table (cloth, 52 cards, bars and labels), a drag
// and cards in flight, offscreen with the software renderer and in a window; and the CPU an
// idle window uses per second of wall time.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/sdl/OffscreenTarget.h"
#include "engine/backend/sdl/WindowHost.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The build's generated res/ sits beside bench/.
void useBuildResources() {
    static bool done = false;
    if (done) return;
    done = true;
    char* base = SDL_GetBasePath();
    FileUtils::getInstance().setResourceRoot(std::string(base ? base : "./") + "../res");
    SDL_free(base);
}

enum class Table { Dealt, Dragging, InFlight };

// A table like the game's: cloth, seven fanned piles, stock, foundations, bottom bar and labels.
RefPtr<Scene> buildTable(Table state) {
    useBuildResources();
    Director::getInstance()->reset();
    RefPtr<Scene> scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    Sprite* cloth = Sprite::create("uipoker/pukedi.png");
    cloth->setAnchorPoint({0, 0});
    layer->addChild(cloth);
    Sprite* bottom = Sprite::create("ui/bar_bottom.png");
    bottom->setPosition(360, bottom->getContentSize().height / 2);
    layer->addChild(bottom);
    float labelX = 120;
    for (const char* label : {"Score 1250", "Time 03:27", "Moves 48"}) {
        Text* text = Text::create(label, "", 28);
        text->setPosition(labelX, 1240);
        layer->addChild(text);
        labelX += 240;
    }
    int card = 0;
    for (int pile = 0; pile < 7; ++pile) {
        for (int i = 0; i < 7; ++i, ++card) {
            const std::string face = "poker/poker_c" + std::to_string(card % 4) + "_" +
                                     std::to_string(card % 13 + 1) + ".png";
            Sprite* s = Sprite::create(face);
            s->setPosition(60 + 100 * pile, 900 - 50 * i);
            if (state == Table::InFlight && i >= 3) {
                s->setRotation(float(card * 37 % 360));
                s->setScale(0.8f + 0.1f * float(card % 4));
                s->setPosition(100 + 11 * card, 300 + 13 * (card % 30));
            }
            layer->addChild(s);
        }
    }
    for (; card < 52; ++card) {
        Sprite* s = Sprite::create("poker/poker_c1_1.png");
        s->setPosition(60 + 100 * (card - 49), 1120);
        layer->addChild(s);
    }
    if (state == Table::Dragging) {
        // A run of five lifted off a pile and held over another.
        for (int i = 0; i < 5; ++i) {
            Sprite* s = Sprite::create("poker/poker_c2_" + std::to_string(13 - i) + ".png");
            s->setPosition(333, 640 - 50 * i);
            layer->addChild(s, 10);
        }
    }
    return scene;
}

void offscreen(benchmark::State& state, Table table) {
    RefPtr<Scene> scene = buildTable(table);
    auto target = sdl::OffscreenTarget::create(720, 1280);
    if (!target) {
        state.SkipWithError("no offscreen target");
        return;
    }
    for (auto _ : state) {
        target->draw(*scene);
        benchmark::DoNotOptimize(target->surface()->pixels);
    }
}
BENCHMARK_CAPTURE(offscreen, dealt_table, Table::Dealt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(offscreen, drag, Table::Dragging)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(offscreen, cards_in_flight, Table::InFlight)->Unit(benchmark::kMillisecond);

// The window of the real game's size; under Xvfb the default renderer, else SDL's dummy video.
std::unique_ptr<sdl::WindowHost> openWindow(benchmark::State& state) {
    if (!SDL_getenv("DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl::WindowConfig config;
    config.title = "bench";
    auto host = sdl::WindowHost::open(config);
    if (!host)
        state.SkipWithError("no window");
    else
        state.SetLabel(host->rendererName());
    return host;
}

void windowed(benchmark::State& state, Table table) {
    RefPtr<Scene> scene = buildTable(table);
    auto host = openWindow(state);
    if (!host) return;
    Director::getInstance()->runWithScene(scene.get());
    for (auto _ : state) host->drawNow();
    Director::getInstance()->reset();
}
BENCHMARK_CAPTURE(windowed, dealt_table, Table::Dealt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowed, drag, Table::Dragging)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowed, cards_in_flight, Table::InFlight)->Unit(benchmark::kMillisecond);

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Uint32 pushQuit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

// The window loop left alone on a dealt table for three seconds: CPU per wall second, in percent
// of one core. `ticking` adds a label changed once a second, like the running game clock.
void idle_window(benchmark::State& state) {
    const bool ticking = state.range(0) != 0;
    RefPtr<Scene> scene = buildTable(Table::Dealt);
    auto host = openWindow(state);
    if (!host || SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return;
    Director::getInstance()->runWithScene(scene.get());
    if (ticking) {
        Text* clock = Text::create("0", "", 28);
        clock->setPosition(360, 1200);
        scene->addChild(clock);
        int seconds = 0;
        clock->schedule([clock, &seconds](float) { clock->setString(std::to_string(++seconds)); },
                        1.0f, "clock");
    }
    // Settle first: the window's first exposure draws a frame that is not the idle cost.
    SDL_AddTimer(500, pushQuit, nullptr);
    host->run();
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        const Uint64 start = SDL_GetTicks64();
        SDL_AddTimer(3000, pushQuit, nullptr);
        host->run();
        cpu += cpuSeconds() - cpu0;
        wall += double(SDL_GetTicks64() - start) / 1000.0;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / std::max(wall, 1e-9);
    Director::getInstance()->reset();
}
BENCHMARK(idle_window)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
