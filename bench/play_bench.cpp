// Play's first table frame as a player has it in the window: the title left alone until its
// intro is over, then Play clicked in an instant (the press and the release in one pass), and
// the frame that shows the table drawn; for a fresh deal and for a kept game resumed. A window
// of the game's size on SDL's dummy video driver (the software renderer, no display), with its
// caches as a launch has them. The cg/ copies count the click's frame under callgrind.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BenchTable.h"
#include "engine/backend/sdl/WindowHost.h"
#include "play/TableSolver.h"
#include "scene/LayerLogo.h"
#include "scene/LayerMainUI.h"
#include "tools/GameInProgressFile.h"

namespace {

enum class Game { Deal, Resume };

// Play in window coordinates of the 405 x 720 window.
constexpr int kPlayX = 202;
constexpr int kPlayY = 534;

class TitleWindow {
  public:
    // `kept`: the bytes of the kept game a resume goes on with ("" for a deal).
    explicit TitleWindow(const std::string& kept) {
        if (!kept.empty()) std::ofstream(GameInProgressFile::path(), std::ios::binary) << kept;
        uiData::teachIndex = 1;  // a returning player: no tutorial over the table
        // As the window game has it: the table's searches on a thread of their own.
        TableSolver::setSearchMode(solver::SolverWorker::Mode::Thread);
        game_.director->runWithScene(LayerLogo::createScene());
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::sdl::WindowConfig config;
        config.title = "bench";
        config.prefetch = LayerLogo::firstImages();
        config.placement = engine::sdl::WindowPlacement{};  // 405 x 720, whatever the screen
        host_ = engine::sdl::WindowHost::open(config);
        // As in the window's loop: what a frame asks for afterwards runs once its picture is out.
        game_.director->setHostRunsWorkAfterFrame(true);
        if (host_) frames(2.0);
    }
    ~TitleWindow() {
        game_.director->setHostRunsWorkAfterFrame(false);
        game_.director->reset();
        TableSolver::setSearchMode(solver::SolverWorker::Mode::Inline);
    }
    bool ready() const { return host_ != nullptr; }

    void frames(double seconds) {
        for (const double end = now_ + seconds; now_ < end;) {
            now_ = std::max(now_ + 1.0 / 60, host_->nextFrameAt());
            host_->runFrameAt(now_);
            game_.director->runWorkAfterFrame();
        }
    }

    // The instant click and the frame the window loop runs for it at once.
    void clickPlay() {
        SDL_Event event{};
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = kPlayX;
        event.button.y = kPlayY;
        event.type = SDL_MOUSEBUTTONDOWN;
        host_->handleEvent(event);
        event.type = SDL_MOUSEBUTTONUP;
        host_->handleEvent(event);
        host_->runFrameAt(now_);
    }
    // What the click's frame asked for once its picture is out (the saves), outside the time
    // to the picture.
    void afterTheFrame() { game_.director->runWorkAfterFrame(); }

  private:
    bench::BenchGame game_;
    std::unique_ptr<engine::sdl::WindowHost> host_;
    double now_ = 0;
};

// The file of the game a resume goes on with: a deal kept as the table keeps it.
std::string keptGame() {
    bench::LiveTable table;
    GameInProgressFile::resetForTests();  // a file written by an earlier iteration is gone
    table.layer->keepGame();
    table.frames(1);  // the write waits for the frame's end
    std::ifstream file(GameInProgressFile::path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// One measured click; callgrind counts inside it alone (--toggle-collect=*measuredPlay*).
[[gnu::noinline]] void measuredPlay(TitleWindow& title) {
    title.clickPlay();
}

void play_window(benchmark::State& state, Game game) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string kept = game == Game::Resume ? keptGame() : "";
        // Each a launch of its own: a fresh store and save folder, a window with empty caches.
        auto title = std::make_unique<TitleWindow>(kept);
        if (!title->ready()) {
            state.SkipWithError("no window");
            return;
        }
        state.ResumeTiming();
        measuredPlay(*title);
        state.PauseTiming();
        title->afterTheFrame();
        const LayerMainUI* table = LayerMainUI::running();
        if (!table || table->isResumed() != (game == Game::Resume)) {
            state.SkipWithError("Play did not deal or resume as asked");
            return;
        }
        title.reset();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(play_window, deal, Game::Deal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(play_window, resume, Game::Resume)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(play_window, deal, Game::Deal)->Name("cg/play_window/deal")->Iterations(1);
BENCHMARK_CAPTURE(play_window, resume, Game::Resume)->Name("cg/play_window/resume")->Iterations(1);

}  // namespace
