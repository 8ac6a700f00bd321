// Screens a player leaves alone, drawn as the window draws them: the title with its pulsing Play
// button and the first table's tutorial over the dealt cards. One second of each through the
// window's own frame loop on a clock of the benchmark's, in a window of the game's size on SDL's
// dummy video driver (the software renderer, no display): frames where the loop runs them, only
// changed rects repainted. The cg/ copies count one such second under callgrind.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "BenchTable.h"
#include "engine/backend/sdl/WindowHost.h"
#include "scene/LayerLogo.h"

namespace {

enum class Screen { Title, Tutorial };

class IdleScreen {
  public:
    explicit IdleScreen(Screen screen) {
        if (screen == Screen::Title) {
            game_ = std::make_unique<bench::BenchGame>();
            game_->director->runWithScene(LayerLogo::createScene());
        } else {
            game_ = std::make_unique<bench::LiveTable>(1, bench::Player::New);
        }
        // After the game, whose set-up resets the Director: the window gives it its size.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::sdl::WindowConfig config;
        config.title = "bench";
        host_ = engine::sdl::WindowHost::open(config);
        if (!host_) return;
        // Past the title's intro and the tutorial's opening: the loops the player is left with.
        run(3);
    }
    ~IdleScreen() {
        if (game_) game_->director->reset();
    }
    bool ready() const { return host_ != nullptr; }

    // `seconds` of frames as the window loop runs them; answers how many drew.
    int run(double seconds) {
        const double end = now_ + seconds;
        int drawn = 0;
        while (true) {
            now_ = std::max(now_, host_->nextFrameAt());
            if (now_ >= end) break;
            drawn += host_->runFrameAt(now_) ? 1 : 0;
        }
        now_ = end;
        return drawn;
    }

  private:
    std::unique_ptr<engine::sdl::WindowHost> host_;
    std::unique_ptr<bench::BenchGame> game_;
    double now_ = 0;
};

// One measured second; callgrind counts inside it alone (--toggle-collect=*measuredSecond*).
[[gnu::noinline]] int measuredSecond(IdleScreen& screen) {
    return screen.run(1);
}

void idle_second(benchmark::State& state, Screen which) {
    IdleScreen screen(which);
    if (!screen.ready()) {
        state.SkipWithError("no window on the dummy video driver");
        return;
    }
    int drawn = 0;
    for (auto _ : state) drawn += measuredSecond(screen);
    state.counters["frames_drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(idle_second, title, Screen::Title)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idle_second, tutorial, Screen::Tutorial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idle_second, title, Screen::Title)->Name("cg/idle_second/title")->Iterations(2);
BENCHMARK_CAPTURE(idle_second, tutorial, Screen::Tutorial)
    ->Name("cg/idle_second/tutorial")
    ->Iterations(2);

}  // namespace
