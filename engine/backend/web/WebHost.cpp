// The page's events and the frame loop of the web build.
#include "engine/backend/web/WebHost.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/backend/web/WebImages.h"
#include "engine/backend/web/WebKeys.h"
#include "engine/core/ArtDensity.h"
#include "engine/core/Director.h"
#include "engine/core/ImagePrefetch.h"
#include "engine/core/InstallOffer.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/KeyCodes.h"

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, kl_attach, (), { EngineHost.attach(); });
EM_JS(void, kl_load_fonts, (const char* dir), {
    EngineCanvas.loadFonts(UTF8ToString(dir), function() { Module['_engineFontsLoaded'](); });
});
EM_JS(void, kl_request_frame, (), { EngineHost.requestFrame(); });
EM_JS(void, kl_wake_after, (double ms), { EngineHost.wakeAfter(ms); });
EM_JS(void, kl_cancel_frames, (), { EngineHost.cancelFrames(); });
EM_JS(void, kl_first_frame, (), { if (Module['onFirstFrame']) Module['onFirstFrame'](); });
EM_JS(void, kl_frame_drawn, (), { EngineHost.framesDrawn++; });
EM_JS(void, kl_leave_page, (), { EngineHost.leave(); });
EM_JS(void, kl_take_install_offer, (), { Module['takeInstallOffer'](); });
// clang-format on

// The longest a still table sleeps before a frame looks whether time shows on it.
constexpr double kTimeCheckSeconds = 1.0;

std::unique_ptr<WebHost>& theHost() {
    static std::unique_ptr<WebHost> host;
    return host;
}

Director& director() {
    return *Director::getInstance();
}

}  // namespace

WebHost& WebHost::open(WebConfig config) {
    theHost().reset(new WebHost(std::move(config)));
    WebHost& host = *theHost();
    WebImages& images = WebImages::getInstance();
    images.setOnDecoded([] {
        Director::setNeedsRedraw();
        if (WebHost* live = get()) live->wake();
    });
    setImagePrefetcher([&images](const std::string& name) { images.request(name); });
    // Attached first: the canvas's first size picks the art the first pictures come from.
    kl_attach();
    for (const std::string& name : host.config_.prefetch) images.request(name);
    kl_load_fonts(host.config_.fontDir.c_str());
    return host;
}

WebHost* WebHost::get() {
    return theHost().get();
}

void WebHost::fontsLoaded() {
    WebCanvas::installTextMeasure();
    WebImages::getInstance().whenSettled([this] {
        config_.launch();
        launched_ = true;
        wake();
    });
}

void WebHost::quitRequested() {
    if (prompt_.isOpen()) return;
    // A drag under way ends here: the box takes the finger's release.
    if (std::exchange(touching_, false)) director().getEventDispatcher().dispatchTouchCancelled({});
    prompt_.open();
    Director::setNeedsRedraw();
    wake();
}

void WebHost::answerPrompt(QuitPrompt::Answer answer) {
    if (answer == QuitPrompt::Answer::Undecided) return;
    prompt_.close();
    Director::setNeedsRedraw();
    wake();
    if (answer == QuitPrompt::Answer::Quit) kl_leave_page();
}

void WebHost::wake() {
    waitingOnTimer_ = false;
    timeShows_ = true;
    kl_request_frame();
}

void WebHost::frame(double milliseconds) {
    if (!launched_) return;
    const bool timed = std::exchange(waitingOnTimer_, false);
    const double now = milliseconds / 1000;
    // After a pause (the background) the first frame covers one slot: the game clock stood still.
    const double dt = lastFrame_ < 0 ? director().getAnimationInterval() : now - lastFrame_;
    lastFrame_ = now;
    director().mainLoop(static_cast<float>(std::max(0.0, dt)));
    const bool drew = Director::needsRedraw();
    const bool unpaced = Director::changedUnpaced();
    if (drew) {
        // The game turns the design to the page's shape from its launch on.
        const Letterbox& box = canvas_.letterbox();
        if (box.design != director().getWinSize())
            canvas_.setOutput(box.drawable, director().getWinSize());
        canvas_.beginFrame({0, 0, 0, 255});
        director().render(canvas_);
        prompt_.draw(canvas_, director().getWinSize());
        canvas_.endFrame();
        Director::clearRedraw();
        kl_frame_drawn();
        if (!std::exchange(firstShown_, true)) kl_first_frame();
    }
    if (timed) timeShows_ = drew;
    scheduleAfter(drew && unpaced);
}

void WebHost::scheduleAfter(bool drewUnpaced) {
    // In the background the Director wants no frames; coming back wakes the loop.
    if (!director().isAnimating() || !visible_) return;
    if (director().needsNextSlot(drewUnpaced)) {
        kl_request_frame();
        return;
    }
    // The title's and the tutorial's decoration say themselves when they next change by a
    // whole pixel, as the desktop window paces them.
    double wait = director().secondsToNextChange();
    if (timeShows_) wait = wait < 0 ? kTimeCheckSeconds : std::min(wait, kTimeCheckSeconds);
    if (wait < 0) return;
    waitingOnTimer_ = true;
    kl_wake_after(wait * 1000);
}

void WebHost::pointer(int phase, Vec2 canvasPoint) {
    EventDispatcher& events = director().getEventDispatcher();
    const Letterbox& box = canvas_.letterbox();
    if (prompt_.isOpen()) {
        // A tap answers it as it lifts, as a click does on the desktop.
        if (phase == 2)
            answerPrompt(prompt_.onClick(box.toDesign(canvasPoint), director().getWinSize()));
        return;
    }
    if (phase == 0) {
        // A touch in the margin touches nothing.
        if (const auto design = box.toDesign(canvasPoint); design && !touching_) {
            touching_ = true;
            events.dispatchTouchBegan(*design);
        }
    } else if (touching_ && phase == 1) {
        events.dispatchTouchMoved(box.toDesignUnbounded(canvasPoint));
    } else if (touching_) {
        touching_ = false;
        const Vec2 design = box.toDesignUnbounded(canvasPoint);
        if (phase == 2) {
            events.dispatchTouchEnded(design);
        } else {
            events.dispatchTouchCancelled(design);
        }
    }
    wake();
}

bool WebHost::key(std::string_view name, bool down, HeldModifiers held, bool repeat) {
    EventDispatcher& events = director().getEventDispatcher();
    const Typing typing = events.hasTextInputReceiver() ? Typing::Yes : Typing::No;
    const std::optional<int> code = keyChord(keyCodeOfPageKey(name), held, typing);
    if (!code || !launched_) return false;
    if (prompt_.isOpen()) {
        if (!down) answerPrompt(prompt_.onKey(*code));
        return *code == kKeyCodeBack || *code == key::Enter;
    }
    // A key held down repeats its presses; the game hears the first only.
    if (!down) {
        events.dispatchKeyReleased(*code);
    } else if (!repeat) {
        events.dispatchKeyPressed(*code);
    }
    wake();
    return *code == kKeyCodeBack || (config_.takesKey && config_.takesKey(*code));
}

void WebHost::backGesture() {
    if (!launched_) return;
    if (prompt_.isOpen()) {
        answerPrompt(prompt_.onKey(kKeyCodeBack));
        return;
    }
    EventDispatcher& events = director().getEventDispatcher();
    events.dispatchKeyPressed(kKeyCodeBack);
    events.dispatchKeyReleased(kKeyCodeBack);
    wake();
}

void WebHost::text(const std::string& typed) {
    EventDispatcher& events = director().getEventDispatcher();
    if (events.hasTextInputReceiver()) events.dispatchTextInput(typed);
    wake();
}

bool WebHost::wantsText() const {
    return director().getEventDispatcher().hasTextInputReceiver();
}

void WebHost::installOffered(bool offered) {
    InstallOffer::set(offered ? std::function<void()>(kl_take_install_offer) : nullptr);
    Director::setNeedsRedraw();
    wake();
}

void WebHost::setVisible(bool visible) {
    if (visible == visible_ || !launched_) return;
    visible_ = visible;
    if (!visible) {
        // A finger on the glass when the page went away never lifts for the game.
        if (std::exchange(touching_, false))
            director().getEventDispatcher().dispatchTouchCancelled({0, 0});
        if (config_.enterBackground) config_.enterBackground();
        // A frame or a timer asked for while the page showed would wake it for nothing.
        kl_cancel_frames();
        return;
    }
    if (config_.enterForeground) config_.enterForeground();
    lastFrame_ = -1;
    Director::setNeedsRedraw();
    wake();
}

void WebHost::pageHidden() {
    if (launched_ && config_.leave) config_.leave();
}

void WebHost::resize(Size canvasPixels, Size pagePixels) {
    // The frame's shape picks the design's orientation, which the canvas then fits. Its size is
    // in the page's own (CSS) pixels, as the desktop window's is in points: decoration is paced
    // to changes of a page pixel, not of each of the three device pixels a phone has for one.
    director().setFrameSize(pagePixels.width, pagePixels.height);
    canvas_.setOutput(canvasPixels, director().getWinSize());
    WebImages::getInstance().setDensity(artDensityFor(canvas_.letterbox().scale));
    Director::setNeedsRedraw();
    wake();
}

}  // namespace engine::web

using engine::web::WebHost;

extern "C" {

EMSCRIPTEN_KEEPALIVE void engineFontsLoaded() {
    if (WebHost* host = WebHost::get()) host->fontsLoaded();
}

EMSCRIPTEN_KEEPALIVE void engineFrame(double milliseconds) {
    if (WebHost* host = WebHost::get()) host->frame(milliseconds);
}

EMSCRIPTEN_KEEPALIVE void enginePointer(int phase, float x, float y) {
    if (WebHost* host = WebHost::get()) host->pointer(phase, {x, y});
}

EMSCRIPTEN_KEEPALIVE int engineKey(const char* key, int down, int ctrl, int shift, int repeat) {
    WebHost* host = WebHost::get();
    return host && host->key(key, down != 0, {ctrl != 0, shift != 0}, repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void engineBackGesture() {
    if (WebHost* host = WebHost::get()) host->backGesture();
}

EMSCRIPTEN_KEEPALIVE void engineRepaintWhole() {
    if (WebHost* host = WebHost::get()) host->repaintWhole();
}

EMSCRIPTEN_KEEPALIVE int engineAskingToQuit() {
    WebHost* host = WebHost::get();
    return host && host->isAskingToQuit() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void engineText(const char* typed) {
    if (WebHost* host = WebHost::get()) host->text(typed);
}

EMSCRIPTEN_KEEPALIVE int engineWantsText() {
    WebHost* host = WebHost::get();
    return host && host->wantsText() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void engineInstallOffered(int offered) {
    if (WebHost* host = WebHost::get()) host->installOffered(offered != 0);
}

EMSCRIPTEN_KEEPALIVE void engineVisible(int visible) {
    if (WebHost* host = WebHost::get()) host->setVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void enginePageHidden() {
    if (WebHost* host = WebHost::get()) host->pageHidden();
}

EMSCRIPTEN_KEEPALIVE void engineResize(int width, int height, float pageWidth, float pageHeight) {
    if (WebHost* host = WebHost::get())
        host->resize({static_cast<float>(width), static_cast<float>(height)},
                     {pageWidth, pageHeight});
}

}  // extern "C"
