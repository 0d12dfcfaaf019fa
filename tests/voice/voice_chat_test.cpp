// Two voice-chat systems on one engine talk through the fake voice server over UDP on
// 127.0.0.1: what one sends in a room the other hears (decoded, with the tone's energy), the
// speaking flags follow the sound, and local mute, deafen, broadcast mute and a room change
// each silence what they should.

#include "voice_support.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace voicetest;
using engine::voice::RecordingVoiceOutput;
using engine::voice::SilentVoiceInput;
using engine::voice::VoiceChatSystem;
using engine::voice::VoicePlayerPtr;

class VoiceChatThreadedTest : public VoiceServerTest {
public:
    void SetUp() override {
        VoiceServerTest::SetUp();
        a = std::make_unique<Party>(t, "a", server.port());
        b = std::make_unique<Party>(t, "b", server.port());
    }
    // Both connected, both in the room, each knowing the other.
    void Join(const std::string& room) {
        a->SetRoom(room);
        b->SetRoom(room);
        a->client->Start();
        b->client->Start();
        ASSERT_TRUE(StepUntil(t, [&] {
            return a->voice->players().size() == 2 && b->voice->players().size() == 2 && Remote(*a, *b) &&
                   Remote(*a, *b)->room() == room && Remote(*b, *a) && Remote(*b, *a)->room() == room;
        }));
    }
    // The player on `listener` that stands for `speaker`.
    static VoicePlayerPtr Remote(const Party& listener, const Party& speaker) {
        const auto local = speaker.local();
        return local ? listener.voice->FindPlayer(local->name()) : nullptr;
    }

    std::unique_ptr<Party> a;
    std::unique_ptr<Party> b;
};

TEST_F(VoiceChatThreadedTest, TwoClientsInOneRoomHearEachOtherAndSpeakingFollowsTheSound) {
    Join("game-1");
    const auto aOnB = Remote(*b, *a);
    const auto bOnA = Remote(*a, *b);
    ASSERT_TRUE(aOnB && bOnA);
    EXPECT_FALSE(aOnB->isLocal());
    EXPECT_FALSE(aOnB->isSpeaking());

    a->Say(0.6);
    b->Say(0.6);
    ASSERT_TRUE(StepUntil(t, [&] { return aOnB->isSpeaking() && bOnA->isSpeaking(); }));
    EXPECT_TRUE(a->local()->isSpeaking());
    ASSERT_TRUE(StepUntil(t, [&] { return a->LoudFramesPlayed() >= 10 && b->LoudFramesPlayed() >= 10; }));

    // Silence after the tone: the flags clear once the hang time has passed.
    ASSERT_TRUE(StepUntil(t, [&] { return !aOnB->isSpeaking() && !bOnA->isSpeaking(); }));
    EXPECT_FALSE(a->local()->isSpeaking());
    EXPECT_THAT(b->speaking, ::testing::IsSupersetOf({"+" + aOnB->name(), "-" + aOnB->name()}));
    EXPECT_EQ(std::count(b->speaking.begin(), b->speaking.end(), "+" + aOnB->name()), 1);
    // The silence is still sent, and nothing loud is played any more.
    const auto loud = b->LoudFramesPlayed();
    StepFor(t, 30);
    EXPECT_EQ(b->LoudFramesPlayed(), loud);
    EXPECT_GT(server.framesReceived(a->local()->name()), 30u);
}

TEST_F(VoiceChatThreadedTest, WhatSilencesAPlayerOnThisClient) {
    struct Case {
        const char* name;
        std::function<void(VoiceChatThreadedTest&)> silence;  // applied to what a hears of b
        bool bStillSends;
    };
    const Case cases[] = {
        {"b locally muted on a", [](VoiceChatThreadedTest& f) { Remote(*f.a, *f.b)->set_isLocallyMuted(true); }, true},
        {"a deafened", [](VoiceChatThreadedTest& f) { f.a->voice->set_deafen(true); }, true},
        {"a moved to another room", [](VoiceChatThreadedTest& f) { f.a->SetRoom("team-7"); }, true},
        {"b's broadcast muted", [](VoiceChatThreadedTest& f) { f.b->voice->broadcast->set_mute(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a = std::make_unique<Party>(t, "a", server.port());
        b = std::make_unique<Party>(t, "b", server.port());
        Join("game-1");
        // First a hears b ...
        b->Say(0.3);
        ASSERT_TRUE(StepUntil(t, [&] { return a->LoudFramesPlayed() >= 5; }));
        ASSERT_TRUE(StepUntil(t, [&] { return !Remote(*a, *b)->isSpeaking(); }));
        // ... then not.
        c.silence(*this);
        StepFor(t, 5);
        const auto loud = a->LoudFramesPlayed();
        const auto sent = server.framesReceived(b->local()->name());
        b->Say(0.4);
        StepFor(t, 45);
        EXPECT_EQ(a->LoudFramesPlayed(), loud);
        if (c.bStillSends)
            EXPECT_GT(server.framesReceived(b->local()->name()), sent + 10);
        else
            EXPECT_EQ(server.framesReceived(b->local()->name()), sent);
        a->client->Stop();
        b->client->Stop();
    }
}

TEST_F(VoiceChatThreadedTest, PlayersJoinEnterTheRoomAndLeave) {
    std::vector<std::string> joined;
    std::vector<std::string> left;
    a->voice->playerJoined.Subscribe([&](const VoicePlayerPtr& p) { joined.push_back(p->name()); });
    a->voice->playerLeft.Subscribe([&](const VoicePlayerPtr& p) { left.push_back(p->name()); });
    // The local player exists by the time the connection is reported.
    bool localAtConnect = false;
    a->client->connected.Subscribe([&] { localAtConnect = a->local() != nullptr; });

    a->SetRoom("lobby-3");
    a->client->Start();
    ASSERT_TRUE(StepUntil(t, [&] { return a->client->isConnected(); }));
    EXPECT_TRUE(localAtConnect);
    EXPECT_TRUE(a->local()->isLocal());

    b->client->Start();  // in no room yet
    ASSERT_TRUE(StepUntil(t, [&] { return a->voice->players().size() == 2; }));
    const auto bId = b->local()->name();
    EXPECT_THAT(joined, ::testing::ElementsAre(a->local()->name(), bId));
    EXPECT_TRUE(a->entered.empty());

    b->SetRoom("lobby-3");
    ASSERT_TRUE(StepUntil(t, [&] { return !a->entered.empty(); }));
    EXPECT_THAT(a->entered, ::testing::ElementsAre(bId + "@lobby-3"));
    // a moving to b's room counts too.
    b->SetRoom("lobby-9");
    a->SetRoom("lobby-9");
    ASSERT_TRUE(StepUntil(t, [&] { return a->entered.size() == 2; }));
    EXPECT_EQ(a->entered[1], bId + "@lobby-9");

    b->client->Stop();
    ASSERT_TRUE(StepUntil(t, [&] { return a->voice->players().size() == 1; }));
    EXPECT_THAT(left, ::testing::ElementsAre(bId));
    EXPECT_EQ(a->voice->FindPlayer(bId), nullptr);
    // Our own stop forgets everyone.
    a->client->Stop();
    EXPECT_TRUE(a->voice->players().empty());
}

}  // namespace

namespace {

// A room name longer than the rooms message can carry (a team's voice token the server made too
// long) is refused once with a log line; the system goes on, and a room that fits is taken.
TEST_F(VoiceChatThreadedTest, ARoomNameTooLongToSendIsRefusedOnceAndTheSystemGoesOn) {
    Join("lobby-3");
    t.engine->log().Clear();
    const std::string token(70000, 't');
    a->SetRoom(token);
    t.Step(30);
    const auto refusals = [&] {
        std::size_t n = 0;
        for (const auto& line : t.engine->log().Texts(engine::LogLevel::Error))
            if (line.find("65535") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(refusals(), 1u) << "once, not in every frame";
    EXPECT_TRUE(t.engine->log().Contains("The voice rooms could not be sent"));

    a->SetRoom("lobby-9");
    b->SetRoom("lobby-9");
    ASSERT_TRUE(StepUntil(t, [&] { return Remote(*b, *a) && Remote(*b, *a)->room() == "lobby-9"; }));
    EXPECT_EQ(refusals(), 1u);
}

}  // namespace
