// The desktop window: the design picture letterboxed into it, SDL events to engine touches, keys
// and text, focus to background and foreground, and the frame loop that draws only changed
// frames and sleeps while still.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/FontCache.h"
#include "engine/backend/sdl/FramePacer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/core/Letterbox.h"
#include "engine/ui/QuitPrompt.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

struct WindowConfig {
    std::string title;
    // Where the window last was; none for a first window, sized to the screen.
    std::optional<WindowPlacement> placement;
    // Smaller than this the bar's labels would not read.
    int minWidth = 270;
    int minHeight = 480;
    // The window's icon: a resource name, "" for none.
    std::string icon;
    // What the window asks when the game wants to quit, and how to answer: messages of the
    // catalogs, shown in the language in use.
    std::string quitQuestion = "Quit?";
    std::string quitHint;
    // Where F12 writes its pictures; "" turns them off.
    std::string screenshotDir;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // Once, right after the first picture is on screen: slow set-up that need not delay it.
    std::function<void()> afterFirstFrame;
    // Images (resource names) the first scene shows, decoded while the window opens.
    std::vector<std::string> prefetch;
};

class WindowHost {
  public:
    // Null when there is no display or no window or renderer can be made; the reason goes to
    // `error`, or to the log when no string is given.
    static std::unique_ptr<WindowHost> open(const WindowConfig& config,
                                            std::string* error = nullptr);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs frames until the window is closed or quit() is called (from inside the loop).
    void run();
    void quit() { quitting_ = true; }
    // The game asked to quit: the window asks the player first, over the picture.
    void askToQuit();
    bool isAskingToQuit() const { return prompt_.isOpen(); }
    bool quitRequested() const { return quitting_; }

    // One event as the loop handles it, for tests that feed events in.
    void handleEvent(const SDL_Event& event);
    // One frame of `dt` seconds through the Director, drawn when anything changed; answers
    // whether it drew. The loop calls it; benchmarks call it directly.
    bool runFrame(float dt);
    // Repaints the whole running scene and presents it, whether or not it changed.
    void drawNow();
    // The loop's own two steps, for benchmarks that drive it on a clock of their own (seconds):
    // when the next frame is due, and that frame run at `now` (answers whether it drew).
    double nextFrameAt() const;
    bool runFrameAt(double now);

    SDL_Window* window() const { return window_; }
    // Where the window is now, for the next run to open there.
    WindowPlacement placement() const;
    // F11: desktop fullscreen and back.
    void toggleFullscreen();
    SdlRenderer& painter() { return *painter_; }
    bool inBackground() const { return background_; }
    // Name of the renderer SDL picked ("opengl", "software", ...).
    std::string rendererName() const;

  private:
    explicit WindowHost(WindowConfig config)
        : config_(std::move(config)), prompt_(config_.quitQuestion, config_.quitHint) {}
    // Keys and clicks while the quit box is open are its own; true when the event was.
    bool answerPrompt(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setBackground(bool background);
    void syncSizes();
    void rememberNormalPlacement();
    // The design point under a mouse position in window coordinates: none in the margins,
    // unless `anywhere` (a drag that left the picture still follows the pointer).
    std::optional<Vec2> designPointAt(int x, int y, bool anywhere) const;
    void writeScreenshot();
    // Repaints what changed since the last frame and presents it; false when nothing did.
    bool drawChanges();
    // Lets go of what the frames stopped drawing (SdlRenderer::releaseUndrawn); then, with no
    // picture waiting, giveBackMemory() frees a left scene's spares and, when that was much,
    // gives the heap back to the system.
    void releaseUndrawn(bool sceneLeft);
    void giveBackMemory();

    WindowConfig config_;
    QuitPrompt prompt_;
    // The design picture letterboxed into the output pixels, and output pixels per window
    // coordinate (above 1 on a high-density screen).
    Letterbox fit_;
    // The window's size and the position of its frame's outer corner the last time it was
    // neither fullscreen nor maximised: a window manager places the frame there when the window
    // opens, so the next run opens exactly where this one was.
    WindowPlacement normal_;
    Vec2 pixelsPerPoint_{1, 1};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SdlRenderer> painter_;
    FramePacer pacer_;
    bool quitting_ = false;
    bool background_ = false;
    bool touching_ = false;
    // Input arrived, or the last frame drew: the next frame slot is needed.
    bool busy_ = true;
    // A press, release or key arrived since the last frame.
    bool acted_ = false;
    // The scene the last drawn frame showed; only compared, never followed.
    const Scene* drawnScene_ = nullptr;
    bool trimHeap_ = false;
    bool exposed_ = false;
    // SDL's software renderer: changed rects are shown on their own.
    bool onSurface_ = false;
    int screenshots_ = 0;
};

}  // namespace engine::sdl
