// The win dialog: it enters the finished deal into the records as it is made, shows the result
// over the dimmed table, and half a second later offers the name entry after a daily game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "shell/LayerBase.h"
#include "table/TableState.h"

class LayerWinEngine : public LayerBase {
  public:
    ENGINE_CREATE_FUNC(LayerWinEngine)
    // What the dialog enters of a win, nothing saved: the day's best score raised to it, and
    // the draw mode's best with its top ten, a new best stamped with `stamp`.
    static void enterDayBest(int score);
    static void enterModeBest(int score, table::DrawMode draw, const std::string& stamp);

    bool init() override;
    void update(float dt) override;
    virtual void onKeyReleased(int keyCode, engine::Event* event);

    void updateShowScore();
    void ShowAd();
    void showSubmitLayer();

    engine::TextAtlas* getScoreLabel() const { return scoreLabel; }
    engine::TextAtlas* getTimeLabel() const { return timeLabel; }
    engine::TextAtlas* getStepLabel() const { return stepLabel; }
    engine::TextAtlas* getHighScoreLabel() const { return highScoreLabel; }
    engine::Button* getButton(int index) const { return buttons.at(index).get(); }

  protected:
    // Enters the deal into the records and saves at once, the statistics the table has just
    // entered with them in the same write, so a dialog closed (or an app killed) in its first
    // half second keeps them, and a save holds all of a win or none of it.
    LayerWinEngine();

  private:
    void dealNext();

    engine::Node* layoutRoot = nullptr;
    std::vector<engine::RefPtr<engine::Button>> buttons;
    engine::TextAtlas* scoreLabel = nullptr;
    engine::TextAtlas* timeLabel = nullptr;
    engine::TextAtlas* stepLabel = nullptr;
    engine::TextAtlas* highScoreLabel = nullptr;
    // The draw mode the deal was won in: its best is the one shown.
    bool drawThree = false;
};
