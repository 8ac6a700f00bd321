// The notice on the table that progress cannot be saved: shown once per launch, over the
// dialogs, never in the way of play, and not at all while saving works.
#include <gtest/gtest.h>

#include <cerrno>

#include "../tools/FaultyFileOps.h"
#include "../tools/OpenRefusingOps.h"
#include "TableFixture.h"
#include "engine/ui/Text.h"
#include "scene/SaveNotice.h"

namespace {

class SaveNoticeSceneTest : public TableFixture {
  protected:
    engine::Node* notice() const { return table->getChildByName(SaveNotice::NODE_NAME); }

    std::vector<std::string> noticeLines() const {
        std::vector<std::string> lines;
        for (engine::Node* child : notice()->getChildren()) {
            if (auto* text = dynamic_cast<engine::Text*>(child)) lines.push_back(text->getString());
        }
        return lines;
    }
};

TEST_F(SaveNoticeSceneTest, TableTellsOnceThatProgressCannotBeSavedAndStaysPlayable) {
    // A save folder that takes no new file, as a read-only one.
    RecordFileOps::install(std::make_unique<OpenRefusingOps>(OpenRefusingOps::newFile, EACCES));
    tableAt("0: #90 20 1: 31 7: A0 8: A1");  // the deal's save failed
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(noticeLines(), (std::vector<std::string>{"Progress cannot be saved:",
                                                       "the save folder cannot be written to"}));
    EXPECT_GT(notice()->getLocalZOrder(), LayerMainUI::DIALOG_Z) << "hidden under a dialog";

    tap(topOf(0));  // play goes on under the notice
    seconds(0.3f);
    EXPECT_EQ(uiData::curScore, 15);

    seconds(SaveNotice::SHOWN_SECONDS);
    EXPECT_EQ(notice(), nullptr) << "the notice stays for good";
    table->newGame();  // fails to save again
    seconds(1);
    EXPECT_EQ(notice(), nullptr) << "told twice in one launch";
}

// The kept game is written after every step, the save only at deals and wins: a resumed game
// on a full disk lost its moves with nothing on screen.
TEST_F(SaveNoticeSceneTest, AKeptGameThatCannotBeWrittenIsToldToo) {
    tableAt("0: #90 20 1: 31 7: A0 8: A1");
    seconds(1);
    ASSERT_EQ(notice(), nullptr);
    RecordFileOps::install(std::make_unique<FaultyOps>(FaultyOps::Write));
    tap(topOf(0));
    seconds(0.5f);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(noticeLines(),
              (std::vector<std::string>{"Progress cannot be saved:", "the disk is full"}));
}

TEST_F(SaveNoticeSceneTest, TableSaysNothingWhileSavingWorks) {
    makeTable();
    table->newGame();
    seconds(1);
    EXPECT_EQ(notice(), nullptr);
}

}  // namespace
