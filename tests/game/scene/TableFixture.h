// The real table scene on the headless backend, driven through the touch dispatcher, with
// positions set up through the table's test seam.
#pragma once

#include <string>

#include "../GamePrinters.h"
#include "SceneFixture.h"
#include "engine/event/EventDispatcher.h"
#include "scene/LayerMainUI.h"
#include "table/TableText.h"

// Every foundation full but for the king of suit 0, which lies alone on pile 0.
inline constexpr const char* ONE_MOVE_FROM_WIN =
    "0: K0 7: A0 20 30 40 50 60 70 80 90 T0 J0 Q0 8: A1 21 31 41 51 61 71 81 91 T1 J1 Q1 K1 "
    "9: A2 22 32 42 52 62 72 82 92 T2 J2 Q2 K2 10: A3 23 33 43 53 63 73 83 93 T3 J3 Q3 K3";

class TableFixture : public SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A store that has offered the tutorial already: the first table ever opens it over
        // the cards, and only the tests of that offer start without this.
        uiData::teachIndex = 1;
        LayerMainUI::gameModeID = LayerMainUI::ORDINARY_MODE;
    }

    void TearDown() override {
        table = nullptr;
        SceneFixture::TearDown();
    }

    LayerMainUI* makeTable(long seed = 1) {
        srand48(seed);
        table = LayerMainUI::create();
        EXPECT_NE(table, nullptr);
        scene->addChild(table);
        frames(1);
        return table;
    }

    // The dealt flights and flips are over.
    void settle() { seconds(2); }

    // A table at a chosen position, every animation done.
    LayerMainUI* tableAt(const std::string& text) {
        if (!table) makeTable();
        settle();
        const std::optional<table::TableState> t = table::parseTable(text);
        EXPECT_TRUE(t.has_value()) << text;
        table->setTableForTests(t.value_or(table::TableState{}));
        frames(1);
        return table;
    }

    static engine::EventDispatcher& touches() {
        return engine::Director::getInstance()->getEventDispatcher();
    }

    void tap(engine::Vec2 at) {
        touches().dispatchTouchBegan(at);
        frames(1);
        touches().dispatchTouchEnded(at);
        frames(1);
    }

    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        touches().dispatchTouchBegan(from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            touches().dispatchTouchMoved(from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        touches().dispatchTouchEnded(to);
        frames(1);
    }

    // A tap on the centre of a widget, wherever it lies in the tree.
    void press(engine::Node* widget) {
        tap(widget->convertToWorldSpace(
            {widget->getContentSize().width / 2, widget->getContentSize().height / 2}));
    }

    const table::Pile& pile(int p) const { return table->getTable().piles[p]; }

    ObjPoker* cardAt(int p, int index) const {
        const table::Pile& cards = pile(p);
        return table->nodeOf(cards.at(index < 0 ? cards.size() + index : index).card);
    }

    engine::Vec2 topOf(int p) const { return cardAt(p, -1)->getPosition(); }

    std::string text() const { return table::printTable(table->getTable()); }

    static std::string textOf(const std::string& t) {
        return table::printTable(table::parseTable(t).value());
    }

    LayerMainUI* table = nullptr;
};
