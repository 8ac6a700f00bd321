// The game on the table as a value, between the rules and the table scene: the running deal,
// the steps applied to it, the player's hand, the keyboard's focus, the deal's clock, the
// solver's questions and answers, and what the kept game's file holds with the win still to
// record. It holds no node; the scene shows what each call answers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "play/KeyboardFocus.h"
#include "play/TableSolver.h"
#include "table/TableHitTest.h"
#include "table/TableLayout.h"
#include "table/TableRules.h"
#include "table/TableState.h"
#include "table/TableStep.h"
#include "tools/GameInProgress.h"

class TableGame {
  public:
    // What the table does with the player's input. Auto-collect is no phase of its own: its
    // ticks wait while the hand holds cards and go on while the hand's cards fly.
    enum class Phase {
        Idle,     // waiting for the player
        Holding,  // the hand holds cards, lifted by a touch or by Enter
        Flying,   // cards the hand let go are on their way: no pick until one has landed
    };
    enum class HandFrom { Touch, Keys };
    // The cards the player holds: the top `pick.count` cards of pile `pick.fromPile`.
    struct Hand {
        table::Pick pick;
        HandFrom from = HandFrom::Touch;
        engine::Vec2 touchBeginPos;
        bool isDragged = false;
        engine::Vec2 dragOffset;  // whole pixels from touchBeginPos, once dragged
    };
    // How held cards go home without a move.
    enum class LetGo {
        PutBack,    // at once, without a sound: a step or a turn of the screen came between
        SlideBack,  // a refused drop flies back
        Shake,      // a refused tap or Enter shakes where it lies
    };
    // The table's keys: the focus ring's moves, Enter and Esc.
    enum class Key { Next, Previous, Left, Right, Up, Down, Choose, Leave };
    // What a key asks of the view's widgets beyond the cards.
    enum class Then {
        Nothing,
        PressStock,  // Enter on the stock: its button, sound and all
        AskToQuit,   // Esc with nothing in the hand
    };
    // What the view is to show after a call: cards the hand lifted or let go of, then the
    // step's outcome (its sounds are also a refusal's).
    struct Shown {
        std::optional<table::Pick> lifted;
        struct Released {
            table::Pick pick;
            LetGo how = LetGo::PutBack;
        };
        std::optional<Released> letGo;
        table::Outcome outcome;
        Then then = Then::Nothing;
    };
    static constexpr std::string_view SOUND_SHAKE = "music/shake.ogg";

    const table::TableState& table() const { return tableState; }
    // The stock rules the settings hold now.
    static table::PlayRules playRules();
    // Counts up with every change of the deal and every step on it: answers about the table
    // (the solver's) are checked against it.
    uint64_t version() const { return tableVersion; }

    // The pile positions in use (the scene's LIST_XY): where cards rest and slots lie.
    void setLayout(const table::PileSpots& spots) { layout = &spots; }

    // One step of play; an accepted one moves the store's figures with the deal's. Cards the
    // hand holds go back first, so that the piles never change under them.
    Shown apply(const table::Step& step);
    // The table emptied for a new or replayed deal: piles and history gone, figures 0, the
    // stock's counters full. The deal record stays, for a replay.
    void clear();
    // A position laid on the table as it stands: a deal's cards in its stock, a kept game, a
    // test's position. The store's figures are the position's.
    void lay(table::TableState t);
    // The stock laid by `lay` dealt into the tableau.
    table::Outcome dealCard();

    Phase phase() const { return tablePhase; }
    const std::optional<Hand>& hand() const { return heldHand; }
    bool holds(HandFrom from) const { return heldHand && heldHand->from == from; }

    // A touch at `at`, or Enter, lifts the card at `index` of `pile` with every card above it:
    // a face-up run of a tableau pile, or the top card of a foundation or the waste. Only an
    // empty hand lifts, with no card of the last move still flying, and not on a won deal.
    // Answers the cards lifted.
    std::optional<table::Pick> press(int pile, int index, HandFrom from, engine::Vec2 at = {});
    // The touch holding cards is at `at`: the offset they follow it by, in whole pixels; nothing
    // while it has not moved a whole pixel (it stays a tap).
    std::optional<engine::Vec2> dragTo(engine::Vec2 at);
    // The touch lets go. Dragged, the cards land on the first pile their bottom card overlaps
    // and that accepts them, else slide back; tapped, they go where a tap sends them, else
    // shake. `shownAt` says where the view shows each card now (by default where it rests, the
    // held ones moved by the drag).
    Shown drop(const table::PositionOf& shownAt = nullptr);
    // Enter on `pile` with cards in the hand: on their own pile, where a tap would send them;
    // on another, there if it accepts them; else they shake.
    Shown putDown(int pile);
    // The parts of a drop: the pile a drag lands on, where a tap goes, the move there, and the
    // cards going home without one.
    std::optional<int> dropTarget(const table::PositionOf& shownAt = nullptr) const;
    std::optional<int> tapTarget() const;
    Shown moveHand(int to);
    Shown letGo(LetGo how);
    // A card of a move (or of auto-collect) landed: the table takes the next pick.
    void landed();

    // The keyboard's focus while its ring shows.
    const std::optional<table::Focus>& focus() const { return focused; }
    // A key on the table. The first focus key or Enter only shows the ring, on the first
    // tableau pile; then the arrows and Tab move it, the first Enter lifts the focused cards
    // and the second puts them down (press and putDown); Esc puts them back, or with nothing in
    // the hand asks to quit. The focus ends on a card of its pile as the table now stands.
    Shown key(Key k);
    // The focus again on its pile as the table now stands.
    void settleFocus();
    // The mouse took over: the ring goes, with any cards Enter lifted.
    Shown hideFocus();

    // The deal of a new game laid in the stock, to be dealt by dealCard: with `filtered`, one
    // the solver has proven winnable under the stock rules in force when one is ready, else
    // the next one of the generator. The solver is asked about it: for the statistics, and
    // with `filtered` to pass it over if it is no proven win.
    void newDeal(bool filtered);
    // The deal on the table, untouched and no proven win, gives way to another: the same game
    // still, counted as played as the first one was.
    struct Redeal {
        std::vector<PokerData> record;
        bool counted = false;
    };
    void redeal(const Redeal& r);
    // The same deal again in the stock; false when none has been dealt.
    bool replay();
    // Is the game on the table still winnable? Asked by the hint, and by itself after a long
    // stand-still; a lost game brings the cannot-win notice with a frame.
    void askSolver();
    // The settings turned "Winnable deals only"; the switch itself is already stored.
    void winnableOnlyChanged();
    int skippedDeals() const { return solverUses ? solverUses->skippedDeals() : 0; }
    size_t solverSearchesPending() const { return solverUses ? solverUses->pending() : 0; }

    // What a frame brings the view beside the cards.
    struct Frame {
        bool clockRan = false;
        // The cannot-win notice to show, with the undos that would win again (0: none would),
        // or to take away: the table it spoke of has changed.
        std::optional<int> cannotWin;
        bool cannotWinGone = false;
        std::optional<Redeal> redeal;
    };
    // A frame of `seconds`: the deal's clock runs from the first counted step to the win; the
    // solver's answers come in.
    Frame tick(float seconds);

    // --- the game kept between launches, and the win still to record ---
    // The game on the table as its file keeps it, with the deal's kind and the daily day the
    // view holds.
    GameInProgress inProgress(int gameMode, const GameInProgress::DailyPick& daily) const;
    // The table just laid is `kept` going on: its clock goes on where it stood, and the file
    // holds it already.
    void resume(const GameInProgress& kept);
    // The game on the table came from the file, not dealt in this launch.
    bool isResumed() const { return origin == Origin::Resumed; }
    // The file was written with `written`, the game as it stands.
    void keptAs(const GameInProgress& written);
    // The file lacks the game as it stands, its kind or its daily day; the clock alone is no
    // reason to write: it is kept with the next step, or on leaving.
    bool keepDue(int gameMode, const GameInProgress::DailyPick& daily) const;
    // The show of a won deal begins. Until the view has recorded the win, the kept game carries
    // it, so that a game closed meanwhile leaves it to the next launch; statistics cleared
    // meanwhile move the count it stands on (tick).
    void noteWin();
    const std::optional<GameInProgress::WinToRecord>& winToRecord() const { return winWaiting; }
    // The view recorded the win; the file is to say so at once.
    void winRecorded();
    // The save's count of games won: every win adds one (held at the top of the int range),
    // and nothing else but clearing the statistics changes it.
    static int gamesWon();

  private:
    void mirrorFigures() const;
    table::Outcome applyToTable(const table::Step& step);
    // Cards that stayed on a tableau pile whose fan tightened or loosened with the step slide
    // to their new places.
    void addRefan(table::Outcome& out, const table::TableState& before) const;
    void notePlayProgress(const table::TableState& before);
    // True once when the player has played a minute without turning or putting up a card: the
    // moment to ask whether the game can still be won.
    bool takeStandStill();
    // The clock of a game resumed where it stood.
    void resumeClock(float seconds);
    TableSolver& solverUse();
    void pollSolver(Frame& frame);

    table::TableState tableState;
    uint64_t tableVersion = 0;
    const table::PileSpots* layout = &table::LIST_XY_RIGHT;
    Phase tablePhase = Phase::Idle;
    std::optional<Hand> heldHand;
    std::optional<table::Focus> focused;
    // Made with the first deal, in the search mode the host chose.
    std::unique_ptr<TableSolver> solverUses;
    // The table's version the cannot-win notice speaks of, while it shows.
    std::optional<uint64_t> noticeVersion;
    // Play time of the last card turned or put up; nothing once the stand-still since is taken.
    std::optional<float> standStillSince = 0.0f;
    // How the game on the table came.
    enum class Origin { Dealt, Resumed };
    Origin origin = Origin::Dealt;
    // What the kept game's file holds as far as the game knows; nothing while it is known to
    // be behind.
    struct InFile {
        uint64_t version = 0;
        int gameMode = 0;
        GameInProgress::DailyPick daily;
    };
    std::optional<InFile> inFile;
    std::optional<GameInProgress::WinToRecord> winWaiting;
};
