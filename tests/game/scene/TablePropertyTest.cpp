// A random player on seeded deals, through the real touch path: taps, drags, cancelled
// touches, draws and undos. The table must stay a Klondike table throughout, the nodes must
// show the deal (once settled, every card at its resting place), and undoing everything must
// give the dealt position back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "TableFixture.h"
#include "TestSample.h"
#include "table/RestingPlace.h"

namespace {

// Plays seeded deals at random and checks the table after every action. act() picks an action from
// the fixture's own generator, logs it with event() and performs it as touches. checkTable() then
// compares the table's value with the rules and, when asked, with the nodes on screen. The test
// seeds both generators for each deal, so a run can be repeated and the collected script tells how
// a failure was reached.
class TablePropertyTest : public TableFixture {
  protected:
    // The player's own generator, apart from the game's.
    unsigned next() {
        // Unsigned arithmetic wraps at 32 bits by definition, and that wrap is the modulus of this
        // linear congruential generator.
        rng = rng * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped and 24 are kept. Seed 101 gives 15940897 first, so below(100) yields 97 and that
        // deal opens with a wait.
        return (rng >> 8) & 0xFFFFFF;
    }
    // Gives 0 to n - 1. n must be above zero, or the remainder divides by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<unsigned>(n)); }

    // Called before the action it describes, so the last line of a failed script is the action
    // that broke the table.
    void event(const std::string& line) { script << line << "\n"; }

    // Collects a touch point for each face-up card in piles 0 to 11. The stock, pile 12, is left
    // out because its cards are face-down. The point lies 55 above the card's centre, on the strip
    // that stays visible when the next card lies 50 lower, so a card inside a run can be picked
    // too.
    engine::Vec2 someOpenCard() {
        std::vector<engine::Vec2> spots;
        for (int p = 0; p <= 11; ++p) {
            const table::Pile& cards = pile(p);
            for (size_t i = 0; i < cards.size(); ++i) {
                if (cards[i].isOpen)
                    spots.push_back(table->nodeOf(cards[i].card)->getPosition() +
                                    engine::Vec2(0, 55));
            }
        }
        // This return also keeps below() from being called with zero.
        if (spots.empty()) return {360, 600};
        return spots[below(static_cast<int>(spots.size()))];
    }

    // Chooses among the tableau piles and foundations, 0 to 10. An empty pile has no top card, so
    // its fixed place is used; otherwise the point is 40 below the top, close to where a landing
    // card would lie.
    engine::Vec2 somePileTop() {
        const int p = below(11);
        if (pile(p).empty())
            return {static_cast<float>(LayerMainUI::LIST_XY[p][0]),
                    static_cast<float>(LayerMainUI::LIST_XY[p][1])};
        return topOf(p) + engine::Vec2(0, -40);
    }

    // One number from 0 to 99 picks the action, so the width of each range is its weight: 30 taps
    // on a card, 25 drags, 15 stock presses, 12 undos, 8 taps anywhere, 5 cancelled touches and 5
    // waits.
    void act() {
        const int kind = below(100);
        if (kind < 30) {
            const engine::Vec2 at = someOpenCard();
            event("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
            tap(at);
        } else if (kind < 55) {
            const engine::Vec2 from = someOpenCard(), to = somePileTop();
            event("drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                  std::to_string(to.x) + " " + std::to_string(to.y));
            drag(from, to, 1 + below(4));
        } else if (kind < 70) {
            event("press Button_open_card");
            press(table->getOpenCardButton());
        } else if (kind < 82) {
            event("press Button_5");
            press(table->getDownButton(LayerMainUI::UNDO_BUTTON));
        } else if (kind < 90) {
            const engine::Vec2 at(static_cast<float>(below(720)),
                                  static_cast<float>(200 + below(1080)));
            event("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
            tap(at);
        } else if (kind < 95) {
            const engine::Vec2 at = someOpenCard();
            event("cancelled touch at " + std::to_string(at.x) + " " + std::to_string(at.y));
            touches().dispatchTouchBegan(at);
            frames(1);
            // No end follows, so a pick can stay held into the next actions, and stock presses and
            // undos get tried with a card in hand.
            touches().dispatchTouchCancelled(at);
        } else {
            event("wait 0.3");
            seconds(0.3f);
        }
        // With zero to two frames between actions, the next one often lands while cards are still
        // moving.
        frames(below(3));
    }

    // The rules of the table, and the nodes agreeing with the value.
    void checkTable(bool settled) {
        // A failed ASSERT leaves only this function, so the caller has to look at
        // HasFatalFailure() itself.
        const table::TableState& t = table->getTable();
        std::set<int> seen;
        for (int p = 0; p < table::PILE_COUNT; ++p) {
            const table::Pile& cards = t.piles[p];
            for (size_t i = 0; i < cards.size(); ++i) {
                const table::TableCard& c = cards[i];
                // Numbers the cards 0 to 51: the ace of suit 0 is 0, the king of suit 3 is 12 * 4
                // + 3 = 51. Finding 52 different numbers below means that no card is missing.
                seen.insert((c.card.rank - 1) * 4 + c.card.suit);
                ObjPoker* node = table->nodeOf(c.card);
                ASSERT_NE(node, nullptr);
                // Once one card is face-up, those above it must be face-up and continue the run;
                // closed cards underneath may be in any order.
                if (table::isTableau(p) && i > 0 && cards[i - 1].isOpen) {
                    ASSERT_TRUE(c.isOpen) << "face-down card on a face-up one in pile " << p;
                    ASSERT_TRUE(checkKDow(c.card, cards[i - 1].card)) << "broken run in pile " << p;
                }
                if (table::isFoundation(p)) {
                    ASSERT_EQ(c.card.rank, static_cast<int>(i) + 1) << "foundation " << p;
                    ASSERT_EQ(c.card.suit, cards[0].card.suit) << "foundation " << p;
                }
                if (p == table::STOCK) {
                    ASSERT_FALSE(c.isOpen);
                }
                if (p == table::WASTE) {
                    ASSERT_TRUE(c.isOpen);
                }
                // Positions and faces lag behind the value while animations run, so the nodes are
                // compared only after a pause.
                if (settled) {
                    ASSERT_EQ(node->isOpen, c.isOpen) << "node and deal disagree in pile " << p;
                    ASSERT_EQ(node->faceSprite->isVisible(), c.isOpen) << "pile " << p;
                    const table::RestingPlace rest =
                        table::restingPlace(t, LayerMainUI::LIST_XY, c.card);
                    ASSERT_EQ(node->getPosition(), rest.position)
                        << table::cardText(c) << " is not at rest in pile " << p;
                    ASSERT_EQ(node->getLocalZOrder(), rest.z) << table::cardText(c);
                }
            }
            // Not asked while a pick is held, since the move is then still undecided.
            if (table::isTableau(p) && !cards.empty() && !table->isInTouchMove()) {
                ASSERT_TRUE(cards.back().isOpen) << "closed top on pile " << p;
            }
        }
        ASSERT_EQ(seen.size(), 52u);
        ASSERT_GE(t.score, 0);
        ASSERT_EQ(uiData::curScore, t.score);
        ASSERT_EQ(uiData::curMoveStep, t.steps);
        if (settled) {
            ASSERT_FALSE(table->isMoveAniRunning());
        }
    }

    unsigned rng = 1;
    std::ostringstream script;
};

TEST_F(TablePropertyTest, RandomPlayKeepsTheTableSoundAndUndoesBackToTheDeal) {
    // Seeds 101, 202, ..., 606; under the sanitizers the first two, with both draw modes.
    const long seeds = testsample::sampled(6L, 2L);
    for (long seed = 101; seed <= 101 * seeds; seed += 101) {
        for (bool drawThree : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << (drawThree ? " draw three" : " draw one"));
            uiData::C_OnOff[uiData::DRAW_THREE] = drawThree;
            rng = static_cast<unsigned>(seed);
            script.str("");
            script << "# seed " << seed << "\n";
            // The table is made once and dealt anew for the later seeds and modes. Seeding again
            // right before newGame() keeps the deal independent of whatever making the table drew
            // from the generator.
            if (!table) makeTable(seed);
            srand48(seed);
            table->newGame();
            settle();
            const table::TableState dealt = table->getTable();
            size_t longestHistory = 0;
            for (int i = 0; i < 600 && !HasFatalFailure(); ++i) {
                act();
                longestHistory = std::max(longestHistory, table->getTable().moveSteps.size());
                checkTable(false);
                // True for i = 24, 49 and so on up to 599, which is 24 settled checks in a full
                // deal.
                if (i % 25 == 24) {
                    // A pick left by a cancelled touch would not be at its resting place. A full
                    // touch ends it, and the half second lets its cards arrive.
                    if (table->isInTouchMove()) {
                        touches().dispatchTouchBegan({360, 600});
                        touches().dispatchTouchEnded({360, 600});
                    }
                    seconds(0.5f);
                    checkTable(true);
                }
            }
            if (HasFatalFailure()) {
                ADD_FAILURE() << script.str();
                return;
            }
            // Without this, a player whose touches all missed would pass every check on an
            // untouched deal.
            EXPECT_GT(longestHistory, 10u) << "the random player hardly played";
            if (table->getTable().isGameOver) continue;
            int guard = 0;
            // The guard ends the loop if an undo ever stops shortening the history.
            while (!table->getTable().moveSteps.empty() && guard++ < 2000) {
                table->moveUndo();
                frames(1);
            }
            seconds(0.5f);
            // Only the piles are compared; score and steps are not part of this promise.
            EXPECT_EQ(table->getTable().piles, dealt.piles) << script.str();
            checkTable(true);
        }
    }
}

}  // namespace
