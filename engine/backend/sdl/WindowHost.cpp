// The SDL window, its events and the frame loop.
#include "engine/backend/sdl/WindowHost.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/backend/sdl/KeyMap.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/WindowSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/DrawAhead.h"
#include "engine/core/ImagePrefetch.h"
#include "engine/core/Log.h"
#include "engine/core/PictureNames.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {
namespace {

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

Director& director() {
    return *Director::getInstance();
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(const WindowConfig& config, std::string* reason) {
    const auto fail = [reason](const std::string& why) -> std::unique_ptr<WindowHost> {
        if (reason) {
            *reason = why;
        } else {
            log("sdl: %s", why.c_str());
        }
        return nullptr;
    };
    // Starting video takes about as long as decoding a screen-sized picture: both at once.
    auto decoder = std::make_unique<ImageDecoder>();
    for (const std::string& name : config.prefetch) decoder->request(name);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("cannot start video (") + SDL_GetError() + ")");
    }
    if (startedWithoutDisplay()) {
        // A window there would run for ever where nobody sees it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("no display to open a window on");
    }
    std::unique_ptr<WindowHost> host(new WindowHost(config));
    const WindowPlacement placement = config.placement ? fittedToScreen(*config.placement)
                                                       : firstPlacement(director().getWinSize());
    const WindowPosition at = openingPosition(placement);
    host->window_ =
        SDL_CreateWindow(config.title.c_str(), at.x, at.y, placement.width, placement.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!host->window_) {
        return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
    }
    SDL_SetWindowMinimumSize(host->window_, config.minWidth, config.minHeight);
    setWindowIcon(host->window_, config.icon);
    host->normal_ = placement;
    host->rememberNormalPlacement();
    host->renderer_ = createWindowRenderer(host->window_);
    if (!host->renderer_) return fail("cannot make a renderer for the window");
    host->onSurface_ = drawsOnWindowSurface(host->renderer_);
    host->fonts_ = std::make_unique<FontCache>();
    host->textures_ = std::make_unique<TextureCache>(host->renderer_, std::move(decoder));
    setImagePrefetcher(
        [&textures = *host->textures_](const std::string& name) { textures.prefetch(name); });
    host->painter_ =
        std::make_unique<SdlRenderer>(host->renderer_, *host->textures_, *host->fonts_);
    setDrawAhead([&painter = *host->painter_](Node& layout, Ahead what) {
        painter.drawAhead(layout, what);
    });
    // Only what changed is repainted: on the window's own pixels, which stay between frames, or
    // on a canvas that outlives the presented frame.
    host->painter_->setRetain(host->onSurface_ ? Retain::Direct : Retain::Canvas);
    host->painter_->setScaling(Scaling::Smooth);
    // Labels take the size their text really has in the fonts this window draws with.
    TextCache& texts = host->painter_->texts();
    setTextMeasure([&texts](std::string_view text, std::string_view font, float fontSize) {
        return texts.measure(text, font, std::max(1, static_cast<int>(std::lround(fontSize))));
    });
    host->syncSizes();
    SDL_StartTextInput();
    return host;
}

WindowHost::~WindowHost() {
    if (painter_) {
        setTextMeasure(nullptr);
        setImagePrefetcher(nullptr);
        setDrawAhead(nullptr);
    }
    painter_.reset();
    textures_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string WindowHost::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

void WindowHost::syncSizes() {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    director().setFrameSize(static_cast<float>(w), static_cast<float>(h));
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Mouse positions come in window coordinates; drawing goes to output pixels, which differ
    // on high-density screens.
    pixelsPerPoint_ = {w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1,
                       h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1};
    fit_ =
        Letterbox::fit(director().getWinSize(), {static_cast<float>(pw), static_cast<float>(ph)});
    textures_->setShownScale(fit_.scale);
    painter_->setOutput(fit_);
    Director::setNeedsRedraw();
}

std::optional<Vec2> WindowHost::designPointAt(int x, int y, bool anywhere) const {
    const Vec2 pixel{static_cast<float>(x) * pixelsPerPoint_.x,
                     static_cast<float>(y) * pixelsPerPoint_.y};
    if (anywhere) return fit_.toDesignUnbounded(pixel);
    return fit_.toDesign(pixel);
}

void WindowHost::rememberNormalPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
    normal_.position = framePosition(window_);
}

WindowPlacement WindowHost::placement() const {
    WindowPlacement now = normal_;
    now.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return now;
}

void WindowHost::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("sdl: cannot switch fullscreen (%s)", SDL_GetError());
        return;
    }
    // Back at the size and place it had: without a window manager nobody else restores them.
    if (full) {
        SDL_SetWindowSize(window_, normal_.width, normal_.height);
        // A window manager puts the frame's corner where a window is asked to go.
        if (normal_.position)
            SDL_SetWindowPosition(window_, normal_.position->x, normal_.position->y);
    }
    syncSizes();
}

void WindowHost::setBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    touching_ = false;
    const auto& notify = background ? config_.enterBackground : config_.enterForeground;
    if (notify) notify();
    if (!background) {
        pacer_.restart();
        Director::setNeedsRedraw();
    }
}

void WindowHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setBackground(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            setBackground(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            syncSizes();
            rememberNormalPlacement();
            break;
        case SDL_WINDOWEVENT_MOVED:
            rememberNormalPlacement();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The canvas still holds the picture; it only needs showing again.
            exposed_ = true;
            Director::setNeedsRedraw();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quitting_ = true;
            break;
        default:
            break;
    }
}

void WindowHost::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    EventDispatcher& events = director().getEventDispatcher();
    const bool typing = events.hasTextInputReceiver();
    if (event.type == SDL_KEYDOWN) {
        if (event.repeat == 0 && key == SDLK_F12) writeScreenshot();
        if (event.repeat == 0 && key == SDLK_F11) toggleFullscreen();
        if (key == SDLK_BACKSPACE && typing) events.dispatchTextInput("\b");
    }
    const std::optional<int> code = engineKeyCode(event.keysym, typing ? Typing::Yes : Typing::No);
    if (!code) return;
    if (event.type == SDL_KEYUP) {
        events.dispatchKeyReleased(*code);
    } else if (event.repeat == 0) {
        events.dispatchKeyPressed(*code);
    }
}

void WindowHost::askToQuit() {
    if (prompt_.isOpen()) return;
    // A drag under way ends here: the box takes the button's release.
    if (touching_) {
        touching_ = false;
        director().getEventDispatcher().dispatchTouchCancelled({});
    }
    prompt_.open();
    Director::setNeedsRedraw();
}

bool WindowHost::answerPrompt(const SDL_Event& event) {
    QuitPrompt::Answer answer = QuitPrompt::Answer::Undecided;
    switch (event.type) {
        case SDL_KEYUP:
            if (const std::optional<int> code = engineKeyCode(event.key.keysym, Typing::No))
                answer = prompt_.onKey(*code);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                answer = prompt_.onClick(designPointAt(event.button.x, event.button.y, false),
                                         director().getWinSize());
            break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
            break;
        default:
            return false;
    }
    if (answer == QuitPrompt::Answer::Undecided) return true;
    prompt_.close();
    Director::setNeedsRedraw();
    if (answer == QuitPrompt::Answer::Quit) quitting_ = true;
    return true;
}

void WindowHost::handleEvent(const SDL_Event& event) {
    EventDispatcher& events = director().getEventDispatcher();
    busy_ = true;
    if (prompt_.isOpen() && answerPrompt(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            quitting_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button != SDL_BUTTON_LEFT || touching_) break;
            // A press in the margin touches nothing.
            const std::optional<Vec2> at = designPointAt(event.button.x, event.button.y, false);
            if (!at) break;
            touching_ = true;
            acted_ = true;
            events.dispatchTouchBegan(*at);
            break;
        }
        case SDL_MOUSEMOTION:
            if (touching_)
                events.dispatchTouchMoved(*designPointAt(event.motion.x, event.motion.y, true));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !touching_) break;
            touching_ = false;
            acted_ = true;
            events.dispatchTouchEnded(*designPointAt(event.button.x, event.button.y, true));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            acted_ = true;
            handleKey(event.key);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            painter_->invalidate();
            Director::setNeedsRedraw();
            break;
        case SDL_TEXTINPUT:
            if (events.hasTextInputReceiver()) events.dispatchTextInput(event.text.text);
            break;
        default:
            break;
    }
}

void WindowHost::releaseUndrawn(bool sceneLeft) {
    if (painter_->releaseUndrawn(sceneLeft)) trimHeap_ = true;
}

void WindowHost::giveBackMemory() {
    painter_->dropSpares();
    if (!std::exchange(trimHeap_, false)) return;
#ifdef __GLIBC__
    // Freed pictures, texts and fonts leave holes in the heap that the allocator keeps; a
    // closed dialog should give its memory back to the system, not only to the allocator.
    malloc_trim(0);
#endif
}

bool WindowHost::drawChanges() {
    // The game may turn the design after the window took its size (it follows the frame's
    // shape from its launch on): the picture is fitted again for it.
    if (fit_.design != director().getWinSize()) syncSizes();
    // A replaced scene takes its pictures with it before the new one is drawn, so the two
    // screens' pictures are never held at once (the two scenes are alive together while one
    // replaces the other, so the pointers differ).
    const Scene* scene = director().getRunningScene();
    if (std::exchange(drawnScene_, scene) != scene) {
        releaseUndrawn(true);
        // The new scene's pictures are decoded on the image thread from the last one drawn,
        // while this thread decodes from the first: the two meet halfway.
        PictureNames pictures;
        director().render(pictures);
        for (auto name = pictures.names.rbegin(); name != pictures.names.rend(); ++name)
            textures_->prefetch(*name);
    }
    painter_->beginFrame({0, 0, 0, 255});
    director().render(*painter_);
    prompt_.draw(*painter_, director().getWinSize());
    painter_->endFrame();
    Director::clearRedraw();
    const std::vector<SDL_Rect>& damage = painter_->damage();
    const bool changed = !damage.empty() || exposed_;
    if (changed && onSurface_) {
        SDL_RenderFlush(renderer_);
        if (exposed_)
            SDL_UpdateWindowSurface(window_);
        else
            SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size()));
    } else if (changed) {
        painter_->present();
    }
    exposed_ = false;
    // Only once the picture is out: freeing and giving memory back take a while.
    giveBackMemory();
    return changed;
}

void WindowHost::drawNow() {
    painter_->invalidate();
    drawChanges();
}

bool WindowHost::runFrame(float dt) {
    director().mainLoop(dt);
    const bool unpaced = Director::changedUnpaced();
    // A change that leaves the picture as it was (a label set to its own text) shows nothing.
    const bool drew = Director::needsRedraw() && drawChanges();
    // Pictures left undrawn go while the window stands still too (a dialog closed).
    if (!drew) {
        releaseUndrawn(false);
        giveBackMemory();
    }
    busy_ = director().needsNextSlot(drew && unpaced);
    return drew;
}

double WindowHost::nextFrameAt() const {
    return pacer_.nextFrameAt(busy_, director().secondsToNextChange());
}

bool WindowHost::runFrameAt(double now) {
    const bool drew = runFrame(static_cast<float>(pacer_.frameRun(now)));
    if (drew && config_.afterFirstFrame) std::exchange(config_.afterFirstFrame, nullptr)();
    return drew;
}

void WindowHost::run() {
    quitting_ = false;
    pacer_.restart();
    // The saves a frame asks for are written once its picture is out, in the same pass.
    director().setHostRunsWorkAfterFrame(true);
    while (!quitting_) {
        // In the background the Director wants no frames: wait for the window to come back.
        const bool animating = director().isAnimating();
        const double wait = animating ? nextFrameAt() - nowSeconds() : -1;
        SDL_Event event;
        // A wait that ran out has just looked for events: each look asks the display server.
        bool timedOut = false;
        if (!animating) {
            if (SDL_WaitEvent(&event) != 0) handleEvent(event);
        } else if (wait > 0) {
            timedOut = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000))) == 0;
            if (!timedOut) handleEvent(event);
        }
        if (!timedOut) {
            while (SDL_PollEvent(&event)) handleEvent(event);
        }
        if (!quitting_ && director().isAnimating()) {
            const double now = nowSeconds();
            // A press, a release or a key is answered in a frame of its own, at once: the scene
            // it opens is drawn without waiting for the next slot.
            if (std::exchange(acted_, false) || now >= nextFrameAt() - 0.0005) runFrameAt(now);
        }
        // Also after events alone (going to the background, quitting): nothing waits past a pass.
        director().runWorkAfterFrame();
    }
    director().setHostRunsWorkAfterFrame(false);
}

void WindowHost::writeScreenshot() {
    Scene* scene = director().getRunningScene();
    if (config_.screenshotDir.empty() || !scene) return;
    const std::tm local = Clock::localTime();
    char name[64];
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S", &local);
    std::string path = config_.screenshotDir;
    if (path.back() != '/') path += '/';
    path += std::string(name) + "-" + std::to_string(++screenshots_) + ".png";
    if (renderToPng(*scene, path)) log("screenshot written to %s", path.c_str());
}

}  // namespace engine::sdl
