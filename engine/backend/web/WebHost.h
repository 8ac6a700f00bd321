// The browser page as the game's host: pointer, keys, the back gesture, text, visibility and
// the browser's install offer from the page, the quit box before the page is left, the canvas
// letterboxed to its size, and frames on the page's animation frames only while something
// moves, else when the next timer or self-pacing action is due (no frame at all on a still
// table).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/web/WebCanvas.h"
#include "engine/event/KeyChord.h"
#include "engine/ui/QuitPrompt.h"

namespace engine::web {

struct WebConfig {
    // Builds the first scene, once the fonts and the first pictures are in.
    std::function<void()> launch;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // The page is going away (closed, reloaded, left): what must outlive it is kept now.
    std::function<void()> leave;
    // Pictures (resource names) the first scene shows, decoded before its first frame.
    std::vector<std::string> prefetch;
    // The folder of the virtual file system whose fonts the canvas draws with.
    std::string fontDir;
    // What the quit box asks, and how a phone answers it.
    std::string quitQuestion;
    std::string quitHint;
    // Keys (engine codes) the game answers, kept from the browser; the others (F5, Ctrl+R,
    // F11) do what the browser does with them.
    std::function<bool(int code)> takesKey;
};

class WebHost {
  public:
    // The one host of the page: attaches to its canvas and starts loading; null until then.
    static WebHost& open(WebConfig config);
    static WebHost* get();

    // The game asked to quit: the quit box asks the player; a yes leaves the page.
    void quitRequested();
    bool isAskingToQuit() const { return prompt_.isOpen(); }

    // Entry points of the page.
    void fontsLoaded();
    void frame(double milliseconds);
    void pointer(int phase, Vec2 canvasPoint);
    // A key went down or up (`key` as the page names it); answers whether the game took it.
    bool key(std::string_view key, bool down, HeldModifiers held, bool repeat);
    // The page's history went back: the back key, pressed and let go.
    void backGesture();
    void text(const std::string& typed);
    bool wantsText() const;
    // The browser offers to install the page as an app, or no longer does.
    void installOffered(bool offered);
    void setVisible(bool visible);
    void pageHidden();
    // `pagePixels`: the canvas's size in the page's own (CSS) pixels, a window's points.
    void resize(Size canvasPixels, Size pagePixels);
    // For tests: the latest frame painted again over the whole canvas.
    void repaintWhole() const { canvas_.repaintWhole(); }

  private:
    explicit WebHost(WebConfig config)
        : config_(std::move(config)), prompt_(config_.quitQuestion, config_.quitHint) {}
    // Something happened: a frame is wanted, and the table may start moving again.
    void wake();
    void scheduleAfter(bool drewUnpaced);
    void answerPrompt(QuitPrompt::Answer answer);

    WebConfig config_;
    WebCanvas canvas_;
    QuitPrompt prompt_;
    bool launched_ = false;
    bool touching_ = false;
    bool visible_ = true;
    bool firstShown_ = false;
    double lastFrame_ = -1;
    // A frame woken by the timer that drew something shows the time passing (the game clock):
    // keep waking once a second. One that drew nothing means nothing shows time: sleep.
    bool waitingOnTimer_ = false;
    bool timeShows_ = true;
};

}  // namespace engine::web
