// The Director: the running scene, the frame loop (clock, scheduler, actions, autorelease pool),
// pause and resume, the design resolution (turned to the frame's orientation when asked) with
// its exact-fit mapping, and the redraw flag.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Director {
  public:
    static Director* getInstance();

    // Runs the first scene at once.
    void runWithScene(Scene* scene);
    // The old scene leaves and is released at the start of the next frame, a safe point even
    // when the call comes from inside the old scene's own callbacks.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }

    // Holds the scheduler and actions; events still flow.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The host stops calling for frames while stopped (in the background); mainLoop then only
    // keeps time and drains the pool.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Window (or surface) size in pixels, and the design size every node works in.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    // With `follows` on, a frame wider than tall gets the design size on its side (1280 x 720
    // for 720 x 1280), a taller one the upright size. When the design size changes, a touch under
    // way is cancelled and the running scene (and the one about to replace it) hears it through
    // Node::onDesignSizeChanged.
    void setDesignFollowsFrame(bool follows);
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Exact fit: each axis stretched on its own. Window origin top-left with y down; design
    // origin bottom-left with y up.
    Vec2 convertToDesign(Vec2 windowPoint) const;
    Vec2 convertToWindow(Vec2 designPoint) const;

    Scheduler& getScheduler() const { return *scheduler_; }
    ActionManager& getActionManager() const { return *actionManager_; }
    EventDispatcher& getEventDispatcher() const { return *eventDispatcher_; }

    // One frame of `dt` seconds: switch to a replaced scene, advance the clock seam, run actions
    // and then the scheduler unless paused or stopped, give the audio engine its turn, drain
    // the autorelease pool.
    void mainLoop(float dt);
    // Until the next interval timer or self-pacing action is due; negative when nothing is.
    // Every-frame selectors are not counted: a host that runs frames only for changes gives
    // them the time in between at the next frame.
    double secondsToNextChange() const;
    // Whether a host that runs frames only for changes runs the very next frame slot: after a
    // drawn change from outside a self-pacing action (`drewUnpaced`: it may be one of a run, a
    // scroll or a per-frame update), or while an action needs every frame. Otherwise the next
    // frame is due at secondsToNextChange().
    bool needsNextSlot(bool drewUnpaced) const;
    // Draws the running scene in drawing order.
    void render(Renderer& renderer);

    // Work that need not hold the picture back (a durable write, pictures made ahead). While a
    // host that presents frames has said it runs such work, it waits for the host's
    // runWorkAfterFrame() once the pass's frame is handed over; otherwise it runs at once.
    void afterFrame(std::function<void()> work);
    void setHostRunsWorkAfterFrame(bool runs) { hostRunsWorkAfterFrame_ = runs; }
    // Runs the waiting work in the order asked, including work it asks for itself.
    void runWorkAfterFrame();

    // Whether anything visible changed since the last clearRedraw().
    static bool needsRedraw() { return needsRedraw_; }
    static void setNeedsRedraw() {
        needsRedraw_ = true;
        if (pacedDepth_ == 0) unpacedChange_ = true;
    }
    static void clearRedraw() { needsRedraw_ = unpacedChange_ = false; }
    // Whether a change since the last clearRedraw() came from outside a self-pacing action:
    // such changes may come one a frame (a scroll, a per-frame update), so the host keeps the
    // next frame slot free for them.
    static bool changedUnpaced() { return unpacedChange_; }
    // Changes made while one lives are a self-pacing action's: they are drawn, but ask for no
    // frame of their own.
    class PacedChanges {
      public:
        explicit PacedChanges(bool paced) : paced_(paced) { pacedDepth_ += paced_ ? 1 : 0; }
        ~PacedChanges() { pacedDepth_ -= paced_ ? 1 : 0; }
        PacedChanges(const PacedChanges&) = delete;
        PacedChanges& operator=(const PacedChanges&) = delete;

      private:
        bool paced_;
    };

    // Tears everything down: scenes left and released, selectors, actions and listeners gone, the
    // pool drained, sizes and flags back to their defaults, work waiting for the frame done
    // first. For tests and the end of the process.
    void reset();
    void end() { reset(); }

  private:
    Director();
    ~Director();
    void switchScene();
    // The design size the frame's orientation asks for, made current and announced.
    void orientDesign();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool paused_ = false;
    bool animating_ = true;
    double animationInterval_ = 1.0 / 60;
    static constexpr Size kDefaultSize{720, 1280};
    Size frameSize_ = kDefaultSize;
    Size designAsked_ = kDefaultSize;  // as setDesignResolutionSize gave it
    Size designSize_ = kDefaultSize;   // in use: designAsked_, turned when it follows the frame
    bool followsFrame_ = false;
    bool hostRunsWorkAfterFrame_ = false;
    std::vector<std::function<void()>> afterFrame_;
    static inline bool needsRedraw_ = true;
    static inline bool unpacedChange_ = true;
    static inline int pacedDepth_ = 0;
};

}  // namespace engine
