// The header, footer and centre table on the composed client, fed by the fake server's hub.

#include "table_support.hpp"

#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeader.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"

using namespace tabletest;

// Pushes a player's speaking turn and then a night, and checks that the header's day and night
// signs and its message line follow each push, starting from the waiting text shown before the
// first.
TEST_F(TableTest, TheHeaderFollowsEachPushedStateAfterTheSeats) {
    auto* header = page->header();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->_messageHandler->_messageText->lastText(), "لطفا تا شروع بازی منتظر بمانید");

    Push(Snapshot(8, 10, R"("playerTurnStartedEvent": {"playerId": 1006, "challengeAvailableForPlayerIds": []})"));
    client->t.Step(2);
    EXPECT_EQ(header->_air->_text->persianText(), "روز 1");
    EXPECT_TRUE(header->_air->_day->activeSelf());
    EXPECT_EQ(header->_messageHandler->_messageText->lastText(), "<color=green> بازیکن 6 </color> در حال صحبت است");

    // No event comes with this state, so the night's texts must replace the speaker's line without
    // one.
    Push(Snapshot(8, 12));
    client->t.Step(2);
    EXPECT_EQ(header->_air->_text->persianText(), "شب 1");
    EXPECT_TRUE(header->_air->_night->activeSelf());
    EXPECT_EQ(header->_messageHandler->_messageText->lastText(), "آغاز شب");
}
