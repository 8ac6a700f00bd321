// The deal's steps, its clearing and laying out, the player's hand, the clock, and the kept
// game's bookkeeping; the store's figures follow the deal.
#include "play/TableGame.h"

#include <algorithm>
#include <cmath>

#include "records/Statistics.h"
#include "table/RestingPlace.h"
#include "table/TableDeal.h"
#include "table/TableFigures.h"
#include "tools/WinnableDeals.h"
#include "tools/uiData.h"
#include "tools/uiTools.h"

// Read afresh from the stored switches at each call and not kept with the deal, so a switch turned
// in mid-game applies from the next step on.
table::PlayRules TableGame::playRules() {
    return {uiData::C_OnOff[uiData::DRAW_THREE] ? table::DrawMode::Three : table::DrawMode::One,
            uiData::C_OnOff[uiData::LIMITED_PASSES] ? table::PassLimit::On : table::PassLimit::Off};
}

// The win dialog and the name entry read the figures from the store.
void TableGame::mirrorFigures() const {
    uiData::curScore = tableState.score;
    uiData::curMoveStep = tableState.steps;
}

namespace {

// Play time without a card turned or put up after which the solver is asked whether the game
// can still be won.
constexpr float kStandStillSeconds = 60;

int faceDownCards(const table::TableState& t) {
    int n = 0;
    for (int p = table::TABLEAU_FIRST; p <= table::TABLEAU_LAST; ++p) {
        for (const table::TableCard& c : t.piles[p]) n += !c.isOpen;
    }
    return n;
}

int cardsUp(const table::TableState& t) {
    int n = 0;
    for (int f = table::FOUNDATION_FIRST; f <= table::FOUNDATION_LAST; ++f) {
        n += static_cast<int>(t.piles[f].size());
    }
    return n;
}

}  // namespace

table::Outcome TableGame::applyToTable(const table::Step& step) {
    // A full copy, taken before the rules change the piles: both the progress check and the refan
    // compare the table with what it was.
    const table::TableState before = tableState;
    table::Outcome out = table::apply(tableState, step, playRules());
    if (out.accepted) {
        // Only an accepted step counts the version up. A refused one leaves it, so a solver's
        // answer, a showing notice and the kept file still match the table.
        ++tableVersion;
        mirrorFigures();
        notePlayProgress(before);
        addRefan(out, before);
    }
    // This lock ends only when landed() is told of a card, or when the table is cleared or laid
    // anew.
    if (out.locksTouch) tablePhase = Phase::Flying;
    return out;
}

void TableGame::addRefan(table::Outcome& out, const table::TableState& before) const {
    for (int p = table::TABLEAU_FIRST; p <= table::TABLEAU_LAST; ++p) {
        const table::Pile& was = before.piles[p];
        const table::Pile& now = tableState.piles[p];
        // Only the cards both states share from the bottom up are compared, and the first
        // different card ends the walk. A pile going from 7 cards to 5 checks indices 0 to 4; one
        // growing from 5 to 7 checks the same five, and the arriving cards are left to the step's
        // own motions.
        for (int i = 0;
             i < static_cast<int>(std::min(was.size(), now.size())) && was[i].card == now[i].card;
             ++i) {
            // A card whose place is the same before and after gets no motion, so a pile the step
            // did not refan adds nothing to the outcome.
            if (table::restingPlaceAt(tableState, *layout, p, i).position ==
                table::restingPlaceAt(before, *layout, p, i).position) {
                continue;
            }
            table::Motion m;
            m.card = now[i].card;
            m.pile = p;
            m.index = i;
            m.moves = true;
            m.duration = table::MOVE_TIME;
            out.motions.push_back(m);
        }
    }
}

// A step that turned a card or put one up starts the stand-still's clock over.
void TableGame::notePlayProgress(const table::TableState& before) {
    // Shifting cards between tableau piles without turning one changes neither count, so the clock
    // runs on. An undo that hides a card or takes one off a foundation moves the counts the other
    // way and is no progress either.
    if (faceDownCards(tableState) < faceDownCards(before) ||
        cardsUp(tableState) > cardsUp(before)) {
        standStillSince = uiData::curTimeInGame;
    }
}

bool TableGame::takeStandStill() {
    // With the last progress at 100 seconds of play, this first passes at 160.
    if (!standStillSince || tableState.isGameOver ||
        uiData::curTimeInGame - *standStillSince < kStandStillSeconds) {
        return false;
    }
    // Emptied so that the question is asked once and not on every later frame; the next card
    // turned or put up sets it again.
    standStillSince.reset();
    return true;
}

// Both values are set together: a game resumed at 300 seconds is first asked about at 360. Were
// the stand-still still counted from 0, the first frame would ask at once.
void TableGame::resumeClock(float seconds) {
    uiData::curTimeInGame = seconds;
    standStillSince = seconds;
}

TableGame::Shown TableGame::apply(const table::Step& step) {
    Shown shown = letGo(LetGo::PutBack);
    shown.outcome = applyToTable(step);
    return shown;
}

// The version counts on instead of going back to 0, so an answer or a file entry about the old
// table can't match the new one. The focus is kept and needs settleFocus once cards lie again.
void TableGame::clear() {
    const std::vector<PokerData> record = tableState.dealRecord;
    tableState = table::TableState{};
    tableState.dealRecord = record;
    heldHand.reset();
    tablePhase = Phase::Idle;
    standStillSince = 0.0f;
    origin = Origin::Dealt;
    winWaiting.reset();
    ++tableVersion;
    mirrorFigures();
    uiData::curTimeInGame = 0;
}

// The clock, the origin and a waiting win stay as they are: clear resets them, and resume sets the
// first two for a kept game.
void TableGame::lay(table::TableState t) {
    tableState = std::move(t);
    ++tableVersion;
    heldHand.reset();
    tablePhase = Phase::Idle;
    mirrorFigures();
}

// The version stays what lay made it, although the cards move. newDeal and redeal have already
// given the solver that version, and its answers are checked against it.
table::Outcome TableGame::dealCard() {
    return table::dealCard(tableState);
}

TableGame::Frame TableGame::tick(float seconds) {
    Frame frame;
    if (table::clockRuns(tableState)) {
        uiData::curTimeInGame += seconds;
        frame.clockRan = true;
    }
    // Statistics cleared during the show: the win still counts, on the count the save holds now.
    if (winWaiting && winWaiting->gamesWonBefore != gamesWon()) {
        winWaiting->gamesWonBefore = gamesWon();
        // Clearing the statistics does not change the table's version, so the file entry is
        // dropped to make keepDue ask for a write.
        inFile.reset();
    }
    pollSolver(frame);
    return frame;
}

std::optional<table::Pick> TableGame::press(int pile, int index, HandFrom from, engine::Vec2 at) {
    if (tablePhase != Phase::Idle || tableState.isGameOver || !table::isPile(pile)) {
        return std::nullopt;
    }
    // The pick counts from the touched card to the top: index 4 in a pile of 7 lifts 3 cards.
    const table::Pick pick{pile, static_cast<int>(tableState.piles[pile].size()) - index};
    // The focus on an empty pile has index -1, which would make a count of 1 out of no cards, so a
    // negative index is refused first.
    if (index < 0 || !table::isValidPick(tableState, pick)) return std::nullopt;
    heldHand = Hand{pick, from, at, false, {}};
    tablePhase = Phase::Holding;
    return pick;
}

std::optional<engine::Vec2> TableGame::dragTo(engine::Vec2 at) {
    if (!holds(HandFrom::Touch)) return std::nullopt;
    // Truncation goes toward zero in both directions: from (100, 200) to (103.7, 198.2) the offset
    // is (3, -1), and a shift of 0.9 either way is still none.
    const engine::Vec2 offset(std::trunc(at.x - heldHand->touchBeginPos.x),
                              std::trunc(at.y - heldHand->touchBeginPos.y));
    if (offset.x == 0 && offset.y == 0) return std::nullopt;
    heldHand->isDragged = true;
    heldHand->dragOffset = offset;
    return offset;
}

std::optional<int> TableGame::dropTarget(const table::PositionOf& shownAt) const {
    if (!heldHand) return std::nullopt;
    const table::Pick pick = heldHand->pick;
    const table::PositionOf atRest = [this](int pile, int index) {
        engine::Vec2 at = table::restingPlaceAt(tableState, *layout, pile, index).position;
        const int size = static_cast<int>(tableState.piles[pile].size());
        // Only the held cards follow the drag: with 3 held of 7, indices 4 to 6 are shifted and 0
        // to 3 stay at rest.
        if (pile == heldHand->pick.fromPile && index >= size - heldHand->pick.count) {
            at = at + heldHand->dragOffset;
        }
        return at;
    };
    const table::PositionOf& where = shownAt ? shownAt : atRest;
    const int bottom = static_cast<int>(tableState.piles[pick.fromPile].size()) - pick.count;
    const int to =
        table::dropDestination(tableState, pick, where(pick.fromPile, bottom), *layout, where);
    return to < 0 ? std::nullopt : std::optional<int>(to);
}

std::optional<int> TableGame::tapTarget() const {
    if (!heldHand) return std::nullopt;
    const int to = table::tapDestination(tableState, heldHand->pick);
    return to < 0 ? std::nullopt : std::optional<int>(to);
}

TableGame::Shown TableGame::moveHand(int to) {
    if (!heldHand) return {};
    const table::Pick pick = heldHand->pick;
    // The hand is emptied and the phase set to Idle before the step, because applyToTable may set
    // Flying; the other order would wipe out that lock.
    heldHand.reset();
    tablePhase = Phase::Idle;
    return {std::nullopt, std::nullopt,
            applyToTable(table::Step::move(pick.fromPile, to, pick.count))};
}

TableGame::Shown TableGame::letGo(LetGo how) {
    if (!heldHand) return {};
    Shown shown;
    shown.letGo = Shown::Released{heldHand->pick, how};
    heldHand.reset();
    tablePhase = Phase::Idle;
    if (how == LetGo::PutBack) return shown;
    // Their flights land as a move's do, freeing the table.
    tablePhase = Phase::Flying;
    shown.outcome.sounds.push_back(how == LetGo::SlideBack ? table::SOUND_MOVE : SOUND_SHAKE);
    return shown;
}

// A hand lifted by Enter is not the touch's to drop, so a touch ending meanwhile changes nothing.
TableGame::Shown TableGame::drop(const table::PositionOf& shownAt) {
    if (!holds(HandFrom::Touch)) return {};
    const bool dragged = heldHand->isDragged;
    const std::optional<int> to = dragged ? dropTarget(shownAt) : tapTarget();
    if (to) return moveHand(*to);
    return letGo(dragged ? LetGo::SlideBack : LetGo::Shake);
}

TableGame::Shown TableGame::putDown(int pile) {
    if (!holds(HandFrom::Keys)) return {};
    const table::Pick pick = heldHand->pick;
    const table::Pile& from = tableState.piles[pick.fromPile];
    std::optional<int> to;
    if (pile == pick.fromPile) {
        // The pile is judged by the lowest held card, the one that would lie on it: index 4 when 3
        // of 7 are held.
        to = tapTarget();
    } else if (table::acceptsPick(tableState, pile, from[from.size() - pick.count].card,
                                  pick.count)) {
        to = pile;
    }
    return to ? moveHand(*to) : letGo(LetGo::Shake);
}

void TableGame::landed() {
    // Cards of auto-collect may land while the hand holds others; without this check such a
    // landing would end Holding with the cards still in the hand.
    if (tablePhase == Phase::Flying) tablePhase = Phase::Idle;
}

namespace {

table::FocusMove focusMoveOf(TableGame::Key k) {
    switch (k) {
        case TableGame::Key::Previous:
            return table::FocusMove::Previous;
        case TableGame::Key::Left:
            return table::FocusMove::Left;
        case TableGame::Key::Right:
            return table::FocusMove::Right;
        case TableGame::Key::Up:
            return table::FocusMove::Up;
        case TableGame::Key::Down:
            return table::FocusMove::Down;
        // Stands for Next alone: key() handles Leave and Choose before it asks for a move.
        default:
            return table::FocusMove::Next;
    }
}

}  // namespace

TableGame::Shown TableGame::key(Key k) {
    if (k == Key::Leave) {
        if (holds(HandFrom::Keys)) return letGo(LetGo::PutBack);
        Shown shown;
        shown.then = Then::AskToQuit;
        return shown;
    }
    Shown shown;
    if (!focused) {
        focused = table::firstFocus(tableState);
    } else if (k != Key::Choose) {
        // Moving the ring leaves the hand alone, which is how lifted cards are carried to another
        // pile.
        focused = table::moveFocus(tableState, *layout, *focused, focusMoveOf(k));
    } else if (holds(HandFrom::Keys)) {
        // Tested before the stock, so Enter there with cards in the hand tries to put them down
        // and does not press the button.
        shown = putDown(focused->pile);
    } else if (focused->pile == table::STOCK) {
        if (tablePhase == Phase::Idle && !tableState.isGameOver) shown.then = Then::PressStock;
    } else {
        shown.lifted = press(focused->pile, focused->index, HandFrom::Keys);
    }
    settleFocus();
    return shown;
}

void TableGame::settleFocus() {
    if (focused) focused = table::settleFocus(tableState, *focused);
}

TableGame::Shown TableGame::hideFocus() {
    focused.reset();
    return holds(HandFrom::Keys) ? letGo(LetGo::PutBack) : Shown{};
}

TableSolver& TableGame::solverUse() {
    if (!solverUses) solverUses = std::make_unique<TableSolver>(TableSolver::searchMode());
    return *solverUses;
}

void TableGame::newDeal(bool filtered) {
    // Laid first, since lay counts the version up and the solver must be given the new one.
    lay(table::tableFromDeal(solverUse().newDealRecord(playRules(), filtered)));
    solverUse().dealt(tableState, playRules(), tableVersion, filtered, true);
}

void TableGame::redeal(const Redeal& r) {
    lay(table::tableFromDeal(r.record));
    solverUse().dealt(tableState, playRules(), tableVersion, WinnableDeals::get().only, r.counted);
}

bool TableGame::replay() {
    // The record is empty until a first deal, and anything but a full deck can't be laid.
    if (tableState.dealRecord.size() != table::DECK_SIZE) return false;
    lay(table::tableFromDeal(tableState.dealRecord));
    return true;
}

void TableGame::askSolver() {
    if (tableState.isGameOver) return;
    solverUse().ask(tableState, playRules(), tableVersion);
}

void TableGame::winnableOnlyChanged() {
    solverUse().winnableOnlyChanged(WinnableDeals::get().only, playRules());
}

// A word on a deal that gives way to another would speak of the wrong table: the redeal wins.
void TableGame::pollSolver(Frame& frame) {
    // Checked before the new answers, so one frame can take away the old notice and bring the
    // next.
    if (noticeVersion && *noticeVersion != tableVersion) {
        noticeVersion.reset();
        frame.cannotWinGone = true;
    }
    if (takeStandStill()) askSolver();
    const std::vector<TableSolver::Event> events =
        solverUse().poll(tableState, playRules(), tableVersion, WinnableDeals::get().only);
    for (const TableSolver::Event& e : events) {
        if (e.kind == TableSolver::Event::Kind::Redeal) frame.redeal = Redeal{e.record, e.counted};
    }
    // noticeVersion stays unset here, as no notice is shown for a table about to be replaced.
    if (frame.redeal) return;
    // The other answers are the cannot-win notice's: the latest says it.
    if (!events.empty()) {
        frame.cannotWin = events.back().undos;
        noticeVersion = tableVersion;
    }
}

GameInProgress TableGame::inProgress(int gameMode, const GameInProgress::DailyPick& daily) const {
    return {tableState, uiData::curTimeInGame, gameMode, playRules(), daily, winWaiting};
}

// Call it after lay: keptAs notes the current version, and a later lay would make the file look
// behind.
void TableGame::resume(const GameInProgress& kept) {
    resumeClock(kept.timeInGame);
    origin = Origin::Resumed;
    keptAs(kept);
}

void TableGame::keptAs(const GameInProgress& written) {
    // The version is the one at this call, so no step may come between taking `written` and
    // reporting it here.
    inFile = InFile{tableVersion, written.gameModeID, written.daily};
}

bool TableGame::keepDue(int gameMode, const GameInProgress::DailyPick& daily) const {
    return !inFile || inFile->version != tableVersion || inFile->gameMode != gameMode ||
           inFile->daily != daily;
}

// Kept by this frame's write: the auto-collect's tick that ends the game moves no card, so
// no step of it changes the table.
void TableGame::noteWin() {
    // The count must be read before the win enters the statistics. Once it has, winRecorded has to
    // come before the next tick, which would take the changed count for cleared statistics and
    // move the waiting win onto it.
    winWaiting = GameInProgress::WinToRecord{uiTools::getcurrTime(), gamesWon()};
    inFile.reset();
}

void TableGame::winRecorded() {
    winWaiting.reset();
    inFile.reset();
}

int TableGame::gamesWon() {
    return records::storedStatistics().all[records::STAT_WON];
}
