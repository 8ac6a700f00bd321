// The Klondike table scene: a view over the game on the table (TableGame), with the 52 card
// nodes, the widgets and the frame loop that show it; input becomes calls on the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/core/Types.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "play/KeyboardFocus.h"
#include "play/TableGame.h"
#include "records/WonDeal.h"
#include "scene/ObjPoker.h"
#include "shell/KeyBindings.h"
#include "shell/LayerBase.h"
#include "table/HintMoveData.h"
#include "table/MoveStepData.h"
#include "table/PokerData.h"
#include "table/RestingPlace.h"
#include "table/TableLayout.h"
#include "table/TableState.h"
#include "table/TableStep.h"
#include "tools/GameInProgress.h"

namespace engine {
class Scene;
}

class LayerMainUI : public LayerBase {
  public:
    ENGINE_CREATE_FUNC(LayerMainUI)
    static engine::Scene* createScene();
    // The pictures the table shows first, in the saved theme: for decoding them ahead.
    static std::vector<std::string> firstImages();
    // The faces the kept game that would resume has open, in the saved theme; none when Play
    // would deal.
    static std::vector<std::string> keptFaces();
    // The table's layout as it first shows, without its cards but with a card's back and the
    // faces the kept game that would resume has open: for making its pictures and texts ahead
    // (engine::drawAhead).
    static engine::Node* layoutAhead();

    // Pile positions in use, and the two upright layouts they are filled from (the landscape
    // pair stands beside them in table/TableLayout.h).
    static int LIST_XY[13][2];
    static constexpr const table::PileSpots& LIST_XY_RIGHT = table::LIST_XY_RIGHT;
    static constexpr const table::PileSpots& LIST_XY_LEFT = table::LIST_XY_LEFT;
    // The kind of the running deal, shown as frame gameModeID * 5 of the mode label.
    enum GameMode : int {
        ORDINARY_MODE = 0,
        // Dealt by the pause menu's third button.
        HUOJU_MODE = 1,
        // A daily challenge: a win also counts for the day picked in the calendar.
        DAILY_MODE = 2,
        // Dealt by the settings right after draw three or limited passes was switched on.
        CUSTOM_RULES_MODE = 3
    };
    static int gameModeID;
    // The bottom bar's buttons Button_1..Button_6, by their index in downButtons.
    enum DownButton : int {
        SETTINGS_BUTTON,
        DAILY_BUTTON,
        PAUSE_BUTTON,
        HINT_BUTTON,
        UNDO_BUTTON,
        SLIDE_BUTTON,
        DOWN_BUTTON_COUNT
    };
    // Their names in the layout's bar, in that order.
    static constexpr const char* DOWN_BUTTON_NAMES[DOWN_BUTTON_COUNT] = {
        "Button_1", "Button_2", "Button_3", "Button_4", "Button_5", "Button_6"};
    // Every dialog lies this high on its opener, above the cards and the bar.
    static constexpr int DIALOG_Z = 999;

    // --- building the table; per frame: clock, undo button, labels ---
    bool init() override;
    void update(float dt) override;

    // --- the table's shape: upright or landscape, as the screen is ---
    // A screen turned to the other shape lays the table out again at once: the widgets where
    // that shape's layout puts them, every card at rest on its piles, a held pick put back.
    void onDesignSizeChanged(engine::Size from, engine::Size to) override;
    table::Orientation getOrientation() const { return orientation; }

    // --- deals ---
    // With the settings' "Winnable deals only" on, new games and random deals are deals the
    // solver proved winnable; the daily deal and a replay never are filtered.
    enum class DealFilter { WinnableIfAsked, Any };
    void CreatePoker(DealFilter filter = DealFilter::WinnableIfAsked);
    void DealCard();
    void ResetAllInitData();
    void newGame(DealFilter filter = DealFilter::WinnableIfAsked);
    void replayGame();
    void replayHuoJuGame();

    // --- touch: picks, drag, drop and tap ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool checkTouchBegan(engine::Touch* touch);
    void showTouchSelectEffect(ObjPoker* card, int count);
    // Where a drop or a tap of the held cards goes; nothing when no pile takes them.
    std::optional<int> checkCanMove() const;
    std::optional<int> checkCanAutoMove() const;
    void movePokers(int moveToPile);
    void touchMoveBack();
    void touchPokerShake();
    void moveBackEndRecoverZorder(engine::Node* card);

    // --- stock and waste ---
    void menuOpenCardCallback(engine::Ref* sender, engine::Widget::TouchEventType type);
    void moveLast3Card();
    void updateOpenCardBt();

    // --- undo and redo ---
    void moveUndo();
    // The latest undone step again; a keyboard feature, the bar has no redo button.
    void moveRedo();
    void undoMoveBackEnd(engine::Node* card);

    // --- hint ---
    void ShowHint();
    bool getHintData();
    void moveHint();

    // --- auto-collect, win and finish ---
    bool checkAllPokerIsOpen() const;
    bool checkGameWin() const;
    void updateAutoCollect(float dt);
    void setAutoCollecting(bool on);
    // The auto-collect button: a click as it is pressed, collecting once it is let go.
    void menuAutoCollectCallback(engine::Ref* sender, engine::Widget::TouchEventType type);
    void autoCollectPokerToA();
    void addEffectAEffect(engine::Vec2 position);
    void EndOfAEffect(engine::Node* effect);
    void addXiPaiAni();
    void updateAutoXiPai(float dt);
    void addEffectAllClear();
    void EndOfEffectAllClear();
    void ShowGameWin();

    // --- the solver's uses: winnable deals, each deal's verdict, the honest word ---
    // The settings turned "Winnable deals only"; the switch itself is already stored.
    void winnableDealsOnlyChanged();
    // Deals of the generator passed over for the one on the table.
    int getSkippedDeals() const;
    // Searches still to answer; a test waits for none.
    size_t solverSearchesPending() const;

    // --- figures and statistics ---
    void updateShowData();
    void statisicNewData();
    // A win into the statistics and, for a daily deal, onto the calendar's picked day. Nothing
    // is saved here: the win dialog made next saves it with its records in one write.
    static void statisicWinData(const records::WonDeal& won);
    // The deal on the table as its win is recorded now.
    records::WonDeal wonDeal() const;

    // --- controls: the bar, the back key, the settings' switches, timed offers ---
    virtual void onKeyReleased(int keyCode, engine::Event* event);
    void onKeyPressed(int keyCode, engine::Event* event);
    // Connected to no widget or key.
    void menuCloseCallback(engine::Ref* sender, engine::Widget::TouchEventType type) override;
    virtual void menuPlayCallback(engine::Ref* sender, engine::Widget::TouchEventType type);
    void modifyDownUI();
    void showLayerSet();
    void showLayerDaily();
    void ShowGamePause();
    void ShowLayerHelpTeach();
    void chageThemesMode();
    void changeLeftHanded();
    void showDelayTeach();
    void showDelayAd();
    void showCustomAd();
    // The settings' "Auto-collect" switch: when on, collecting starts by itself as soon as the
    // auto-collect button is shown.
    void applyAutoCollectSetting();
    // The settings' "Show timer" switch: off hides the time and its caption; the clock and the
    // statistics keep running.
    void applyTimerVisibility();

    // --- keyboard: shortcuts and the focus ring ---
    // Keys other than the back key act only while no dialog is up; each does what its button
    // does, with the same sounds and refusals.
    void runKeyAction(KeyAction action);
    // The deal of the pause menu's New game: a plain one, limited passes switched off.
    void dealNewFromMenu();
    void ShowHowToPlay();
    bool hasDialogOpen() const;
    bool isFocusShown() const { return game.focus().has_value(); }
    table::Focus getFocus() const { return game.focus().value_or(table::Focus{}); }
    bool hasKeyboardPick() const { return game.holds(TableGame::HandFrom::Keys); }

    // --- read-only view for the dump and tests ---
    const table::TableState& getTable() const { return game.table(); }
    ObjPoker* nodeOf(PokerData card) const;
    bool getIsAutoCollecting() const { return isAutoCollecting; }
    bool isAutoCollectShown() const;
    bool isUndoEnabled() const;
    int getHintMoveCount() const { return static_cast<int>(hintMoves.size()); }
    bool getIsDownPanelHidden() const { return isDownPanelHidden; }
    // A touch has picked cards and has not yet ended.
    bool isInTouchMove() const { return game.holds(TableGame::HandFrom::Touch); }
    // Cards the hand let go of are still flying: no pick until one lands.
    bool isMoveAniRunning() const { return game.phase() == TableGame::Phase::Flying; }
    // The hand as the table's fields name it: the pile the held cards come from (0 with none
    // held), where its touch began and where the bottom held card rested then, and whether
    // the touch has dragged them.
    int pickFromPile() const { return game.hand() ? game.hand()->pick.fromPile : 0; }
    engine::Vec2 touchBeginPos() const {
        return game.hand() ? game.hand()->touchBeginPos : engine::Vec2{};
    }
    engine::Vec2 pickStartPos() const;
    bool isDragged() const { return game.hand() && game.hand()->isDragged; }
    // The cards in the player's hand, bottom first.
    std::vector<ObjPoker*> pickedPokers() const;
    engine::Button* getOpenCardButton() const { return openCardButton; }
    engine::Button* getAutoCollectButton() const { return autoCollectButton; }
    engine::Button* getDownButton(DownButton b) const { return downButtons.at(b).get(); }
    engine::Node* getDownPanel() const { return downPanel; }
    engine::Node* getAllClearNode() const { return allClearNode; }
    int getXiPaiPattern() const { return xiPaiPattern; }
    engine::TextAtlas* getScoreLabel() const { return scoreLabel; }
    engine::TextAtlas* getTimeLabel() const { return timeLabel; }
    engine::TextAtlas* getStepLabel() const { return stepLabel; }
    engine::ActionTimeline* getModeNameTimeline() const { return modeNameTimeline; }

    // Test seam: replaces the deal by a chosen position and lays new card nodes out for it,
    // every card at its resting place.
    void setTableForTests(const table::TableState& t);

    // --- the game kept between launches ---
    // The table of the scene, or of the running one; null while the title is up.
    static LayerMainUI* inScene(engine::Scene* scene);
    static LayerMainUI* running();
    // The game on the table as its file keeps it.
    GameInProgress gameInProgress() const;
    // Writes the kept game now, clock and all: the app leaves the foreground or quits.
    void keepGame();
    // The game on the table was resumed from the file, not dealt in this launch.
    bool isResumed() const { return game.isResumed(); }

    ~LayerMainUI() override = default;

  protected:
    LayerMainUI();

  private:
    // Applies one step to the deal and shows what it answers.
    table::Outcome applyStep(const table::Step& step);
    // What a call on the game answered: the hand's cards lifted or let go of, then the step's
    // outcome.
    void showHand(const TableGame::Shown& shown);
    void showLetGo(const TableGame::Shown::Released& letGo);
    // The held cards raised over the rest at their resting places, with the highlight.
    void liftPick();
    // Where the card nodes are now, for the hit tests.
    table::PositionOf shownAt() const;
    void showOutcome(const table::Outcome& out);
    void showMotion(const table::Motion& m);
    // Where the card rests in the deal as it stands, on the pile positions in use.
    table::RestingPlace restOf(const ObjPoker* card) const;
    // At once at rest: position and drawing order; its flights end first.
    void placeAtRest(ObjPoker* card);
    // Runs `motion` (after `delay`) as the card's flight, then `landing`.
    void flyCard(ObjPoker* card, engine::FiniteTimeAction* motion, table::OnLanding landing,
                 float delay = 0);
    // Ends the card's flights where it stands, each doing at once what its landing does.
    void cutFlights(ObjPoker* card);
    void landCard(ObjPoker* card, table::OnLanding landing);
    // pokerPiles again from the deal's piles.
    void syncPiles();
    void addCardNodes(const table::TableState& t);
    void removeCardNodes();
    void placeNodesAsDealt();
    void setUndoButtonEnabled(bool enabled);
    void bindDownButtons();
    void openFromBar(void (LayerMainUI::*show)());
    // The table value replaced by `t`, its card nodes made and laid at rest.
    void layOutTable(const table::TableState& t);
    // Lays out the kept game instead of a fresh deal when there is one to go on with: not won,
    // and played under the stock rules the settings hold. Answers whether it did.
    bool resumeKeptGame();
    // Writes the kept game when the table, its kind or its daily day changed; every frame asks.
    void keepGameIfChanged();
    // The win of a kept game that closed during its finish, recorded unless the save has it.
    static void recordKeptWin(const GameInProgress& kept);
    // A new deal or a replay during the show: the win counts as the next launch would count it.
    void recordWinOfTheShow();
    static void placePileWidgets(engine::Node* layout, const table::PileSpots& spots);
    // The layout file and the pile positions of the table's shape and hand.
    static const char* layoutFile(table::Orientation shape);
    static const table::PileSpots& pileSpots(table::Orientation shape);
    const table::PileSpots& pileSpotsInUse() const;
    // The layout of `shape` as the table's first frame shows it, without its cards: the
    // theme's cloth, the piles' placeholders and the stock button on that shape's pile
    // positions, undo off. init builds on it; layoutAhead adds what the cards draw.
    static engine::Node* firstLayout(table::Orientation shape);
    // The bar where the layout has it and where it slides to: off the screen's edge it lies on.
    engine::Vec2 barHiddenAt() const;
    void placeBarAtRest();
    bool isHeld(const ObjPoker* card) const;
    // A card of the win's show set on its round of the screen.
    void flyXiPai(ObjPoker* card);
    void stopFinish();
    // The deal on the table, untouched and no proven win, swapped for the one the solver gave.
    void redeal(const TableGame::Redeal& r);
    void dealOnTable();
    void addFocusRing();
    void showFocus();
    void hideFocus();
    void showKey(const TableGame::Shown& shown);
    // Puts a keyboard pick back where it lies, as a mouse touch starts.
    void putBackKeyboardPick();
    static const char* clothImage();

    // Fields as the table names them.
    std::vector<engine::RefPtr<engine::Button>> downButtons;
    engine::Node* selectEffectNode = nullptr;
    engine::Button* openCardButton = nullptr;
    bool isAutoCollecting = false;
    engine::Button* autoCollectButton = nullptr;
    engine::Node* allClearNode = nullptr;
    engine::ActionTimeline* allClearTimeline = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::ActionTimeline* modeNameTimeline = nullptr;
    engine::TextAtlas* scoreLabel = nullptr;
    engine::TextAtlas* timeLabel = nullptr;
    engine::TextAtlas* stepLabel = nullptr;
    bool isDownPanelHidden = false;
    engine::Node* downPanel = nullptr;
    table::Orientation orientation = table::Orientation::Portrait;
    engine::Vec2 barShownAt;
    float slideTurn = 0;  // the slide button's turn while the bar is shown
    std::vector<std::vector<ObjPoker*>> pokerPiles;
    std::vector<ObjPoker*> xiPaiPokers;
    int xiPaiTick = 0;
    int xiPaiPattern = 0;
    int xiPaiSoundId = -1;
    std::vector<HintMoveData> hintMoves;

    engine::Node* focusRing = nullptr;

    // The game on the table: the deal as a value (piles, figures, moveSteps, dealRecord,
    // isGameOver, drawsLeft, passesLeft), its steps, the hand and focus, the solver's uses and
    // the kept game's bookkeeping. pokerPiles shows it, card for card.
    TableGame game;
    // The card nodes by identity (rank - 1) * 4 + suit.
    std::array<ObjPoker*, table::DECK_SIZE> cardNodes{};
};
