// The seat marks and the small table widgets: like and dislike marks, the vote mark, the
// typewriter line, the counters, the duration, the lights, the badge and the silencing of
// sound effects while the microphone is open.

#include "game_widgets_support.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GameplaySoundEffectsController.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Services/HubService/Models/VotingStatus.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"

using namespace WidgetsTest;
namespace Game = Mafia::Presentation::Main::Game;
using Mafia::Services::HubService::Models::VotingStatus;

namespace {

// Adds nothing to the scene it inherits; it only gives these tests their own suite name. Each test
// still gets a fresh engine scene, layouts and executor, so no mark or table carries over from one
// test to the next.
class GameMarks : public GameWidgetScene {};

// The three colour checks compare exactly, with no tolerance, and leave alpha out.
bool IsRed(const engine::ui::Color& c) { return c.r == 1 && c.g == 0 && c.b == 0; }
bool IsWhite(const engine::ui::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }
bool IsGreen(const engine::ui::Color& c) { return c.r == 0 && c.g == 1 && c.b == 0; }

}  // namespace

// Both marks share the counter `ends`, so after the like has ended once, any further rise would
// come from the destroyed dislike.
TEST_F(GameMarks, ALikeMarkHidesAfterItsDelayCountedFromTheLatestShowing) {
    auto& like = Make<Game::PlayerLike>("Game/PlayerLike");
    // The executor goes in before the mark is first shown, because showing it is what schedules
    // the delayed hide.
    like.InjectServices(executor);
    int ends = 0;
    like.set_onEnd([&] { ++ends; });
    EXPECT_FALSE(like.container()->activeSelf());

    like.set_likeValue(true);
    EXPECT_TRUE(like.container()->activeSelf());
    t.Step(60);  // 1 s
    like.set_likeValue(true);
    t.Step(60 * 2);  // 3 s after the first: the first schedule must not hide the second like
    EXPECT_TRUE(like.likeValue());
    // Together the checks bracket the default delay: still shown 2 s after the second showing,
    // hidden by 2.67 s. The first schedule would therefore have run out before the 3 s check
    // above, which is what makes that check meaningful.
    t.Step(40);  // 3.67 s: 2.67 s after the second
    EXPECT_FALSE(like.likeValue());
    EXPECT_FALSE(like.container()->activeSelf());
    // Two showings but one end: the schedule replaced by the second showing must not report an end
    // of its own.
    EXPECT_EQ(ends, 1);

    // A mark destroyed while shown is left alone by its schedule.
    auto& dislike = Make<Game::PlayerDislike>("Game/PlayerDislike");
    dislike.InjectServices(executor);
    dislike.set_onEnd([&] { ++ends; });
    // Half a second is well inside the 60 frames stepped below, so the schedule falls due after
    // the mark is gone. A callback fired then would raise `ends` to 2.
    dislike.set_delay(0.5f);
    dislike.set_dislikeValue(true);
    Destroy(dislike);
    t.Step(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(GameMarks, TheVoteCountIsRedFromTheQuorumOrWhenTheServerSaysSo) {
    auto& vote = Make<Game::PlayerVote>("Game/PlayerVote");
    struct Case {
        int count;
        int quorum;
        bool red;
    };
    // Red means count >= quorum. 2 of 3 stays below it, 3 of 3 meets it exactly, and 0 of 0 is red
    // too because zero is not below zero.
    for (const Case c : {Case{2, 3, false}, Case{3, 3, true}, Case{5, 3, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.quorum));
        vote.SetVoteCount(c.count, c.quorum);
        EXPECT_TRUE(vote.voteResultObject()->activeSelf());
        EXPECT_EQ(vote.voteText()->persianText(), std::to_string(c.count));
        EXPECT_EQ(IsRed(vote.voteText()->color()), c.red);
    }
    struct StatusCase {
        VotingStatus status;
        bool red;
    };
    // With a quorum of 2, the count of 4 used below would be red by comparison alone, so a white
    // result shows that the status overload does not compare.
    vote.set_quorum(2);
    for (const StatusCase c : {StatusCase{VotingStatus::NotVoted, false}, StatusCase{VotingStatus::Voted, false},
                               StatusCase{VotingStatus::QuorumReached, true}}) {
        vote.SetVoteCount(4, c.status);  // above the stored quorum: the status decides
        EXPECT_EQ(IsRed(vote.voteText()->color()), c.red) << static_cast<int>(c.status);
        // Exactly one of white and red must hold. This is stricter than the first loop, which only
        // asks that the colour is not red.
        EXPECT_TRUE(IsWhite(vote.voteText()->color()) != c.red);
    }
    vote.set_vote(true);
    vote.set_candida(true);
    EXPECT_TRUE(vote.voteObject()->activeSelf());
    // Reset hides both objects and drops the candidacy but keeps the numbers: the count is still
    // the 4 last shown, and the quorum is still the 2 set by hand, which the status overload did
    // not overwrite.
    vote.ResetValues();
    EXPECT_FALSE(vote.voteObject()->activeSelf());
    EXPECT_FALSE(vote.voteResultObject()->activeSelf());
    EXPECT_FALSE(vote.candida());
    EXPECT_EQ(vote.voteCount(), 4);
    EXPECT_EQ(vote.quorum(), 2);
}

TEST_F(GameMarks, TheStatusQueryCountTurnsGreenAtHalfTheLivingRoundedUp) {
    auto& table = Make<Game::RequestStatusTable>("Game/RequestStatusTable");
    struct Case {
        int alive;
        int votes;
        bool green;
    };
    // The threshold is half the living, rounded up: 5 alive need 3, 6 also need 3, and 1 needs 1.
    // With nobody alive the threshold is 0, so 0 votes are already green.
    for (const Case c : {Case{5, 2, false}, Case{5, 3, true}, Case{6, 2, false}, Case{6, 3, true}, Case{0, 0, true},
                         Case{1, 0, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.votes) + " of " + std::to_string(c.alive));
        table.set_alivePlayerCount(c.alive);
        table.set_voteCount(c.votes);
        EXPECT_EQ(table.alivePlayerCountText()->persianText(), std::to_string(c.alive));
        EXPECT_EQ(table.voteCountText()->persianText(), std::to_string(c.votes));
        EXPECT_EQ(IsGreen(table.voteCountText()->color()), c.green);
    }
    // The last case, 1 of 1, left the count green, so the white checked next comes from the reset.
    table.ResetValues();
    EXPECT_TRUE(IsWhite(table.voteCountText()->color()));
    table.SetActive(false);  // the container, not the component's own object
    EXPECT_FALSE(table.container()->activeSelf());
    EXPECT_TRUE(table.gameObject().activeSelf());
    EXPECT_NE(table.timer(), nullptr);
}

// The tagged text splits into an empty plain piece, the coloured run and " ab". The empty piece
// has nothing to type and the run appears whole, so the first visible state already ends with the
// space that opens the plain piece.
TEST_F(GameMarks, TheTypewriterRevealsPlainPiecesUnitByUnitAndColourRunsWhole) {
    auto& writer = Make<Game::TextWriter>("Game/TextWriter");
    writer.typingSpeed = 0.5f;  // whole frames per unit at 60 frames a second

    // A Persian colour-tagged word first, then a plain run: the word, and the first unit of
    // the plain run, appear at once.
    const std::string tagged = "<color=red>شب</color> ab";
    writer.ShowText(tagged);
    EXPECT_EQ(writer.textField()->persianText(), "<color=red>شب</color> ");
    // Only changes of the visible text are recorded, so the comparison checks the order of the
    // states and not how many frames each one lasts.
    std::vector<std::string> seen{writer.textField()->persianText()};
    // The limit of 60 frames keeps a reveal that never finishes from hanging the test; the
    // isWriting check after the loop would then fail.
    for (int i = 0; i < 60 && writer.isWriting(); ++i) {
        t.Step();
        if (writer.textField()->persianText() != seen.back()) seen.push_back(writer.textField()->persianText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"<color=red>شب</color> ", "<color=red>شب</color> a",
                                              "<color=red>شب</color> ab"}));
    EXPECT_FALSE(writer.isWriting());

    // The same text again does not restart.
    writer.ShowText(tagged);
    // Checked before any frame runs: a restart would still have units of " ab" to type and would
    // report that it is writing.
    EXPECT_FALSE(writer.isWriting());

    // A run whose words hold a question mark is not a run: it types out, tags and all.
    const auto pieces = Game::TextWriter::Split("<color=red>چرا?</color> x");
    // Fatal on purpose, since front() below needs at least one piece.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces.front().whole);
    writer.ShowText("<color=red>چرا?</color>");
    // As plain text the line starts with its first unit alone, so the opening bracket of the tag
    // shows as an ordinary character.
    EXPECT_EQ(writer.textField()->persianText(), "<");

    // A new text stops the reveal at once; an empty text clears the line and ends.
    writer.ShowText("");
    // The previous text had only reached "<", so this clears a line that was still being typed.
    EXPECT_EQ(writer.textField()->persianText(), "");
    EXPECT_FALSE(writer.isWriting());
    t.Step(10);
    EXPECT_EQ(writer.textField()->persianText(), "");
}

TEST_F(GameMarks, TheTypewriterSplitsAroundEveryRunKeepingTheOrder) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, bool>> pieces;
    };
    // Plain and whole pieces alternate, and the list starts and ends with a plain one even when it
    // is empty. No run gives one piece and two runs give five. Adjacent runs keep an empty piece
    // between them, and joining the pieces gives back the original text.
    const std::vector<Case> cases = {
        {"plain", {{"plain", false}}},
        {"a <color=#fff>b c</color> d <color=red>e</color>",
         {{"a ", false}, {"<color=#fff>b c</color>", true}, {" d ", false}, {"<color=red>e</color>", true}, {"", false}}},
        {"<color=red>a</color><color=blue>b</color>",
         {{"", false}, {"<color=red>a</color>", true}, {"", false}, {"<color=blue>b</color>", true}, {"", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<std::string, bool>> got;
        // Pieces are flattened to pairs of text and flag so that a whole list can be compared at
        // once.
        for (const auto& p : Game::TextWriter::Split(c.text)) got.emplace_back(p.text, p.whole);
        EXPECT_EQ(got, c.pieces);
    }
}

TEST_F(GameMarks, CountersDurationLightsAndTheBadgeShowWhatTheyAreGiven) {
    auto& counter = Make<Game::CommandoProtectionCounter>("Game/CommandoProtectionCounter");
    // A negative count is stored as 0, not merely displayed as 0, hence the second check on the
    // value itself.
    for (const auto& [given, shown] : std::vector<std::pair<int, std::string>>{{3, "3"}, {0, "0"}, {-1, "0"}}) {
        counter.set_maxProtectionCount(given);
        EXPECT_EQ(counter.maxProtectionCountText()->persianText(), shown) << given;
        EXPECT_GE(counter.maxProtectionCount(), 0);
    }

    auto& duration = Make<Game::ResultGameTimer>("Game/ResultGameTimer");
    // One tick is 100 ns, so a second is ten million of them.
    constexpr std::int64_t kSecond = 10'000'000;
    struct Case {
        std::int64_t ticks;
        std::string h, m, s;
    };
    // Hours do not roll over into days (25 h shows 25), parts are not padded (3907 s shows 1, 5,
    // 7), and a fraction of a second is dropped, so 59.5 s shows 59.
    for (const auto& c : {Case{(3600 + 5 * 60 + 7) * kSecond, "1", "5", "7"}, Case{25 * 3600 * kSecond, "25", "0", "0"},
                          Case{59 * kSecond + kSecond / 2, "0", "0", "59"}}) {
        duration.Set(c.ticks);
        EXPECT_EQ(duration.hourText()->persianText(), c.h);
        EXPECT_EQ(duration.minuteText()->persianText(), c.m);
        EXPECT_EQ(duration.secondText()->persianText(), c.s);
    }
    duration.ResetValues();
    // The joined string is empty only if all three fields are.
    EXPECT_EQ(duration.hourText()->persianText() + duration.minuteText()->persianText() +
                  duration.secondText()->persianText(),
              "");

    auto& lights = Make<Game::LightsTable>("Game/LightsTable");
    lights.SetActive(false);
    for (auto* light : {lights.lightLeftDown(), lights.lightLeftUp(), lights.lightRightDown(), lights.lightRightUp()})
        EXPECT_FALSE(light->gameObject().activeSelf());
    // With the turn-on animation enabled, a light must still be active as soon as it is switched
    // on, without waiting for a frame.
    lights.SetTurnOnAnimation(true);
    lights.lightLeftUp()->SetActiveTrue();
    EXPECT_TRUE(lights.lightLeftUp()->gameObject().activeSelf());

    auto& badge = Make<Game::Interrogated>("Game/Interrogated");
    badge.SetNumber(4);
    EXPECT_EQ(badge.text()->persianText(), "4");
    EXPECT_TRUE(badge.container()->activeSelf());
    // Removing the number empties the text; the next lines set one again so that the reset has
    // both a number and a visible container to clear.
    badge.set_number(std::nullopt);
    EXPECT_EQ(badge.text()->persianText(), "");
    badge.SetNumber(9);
    badge.ResetValues();
    EXPECT_FALSE(badge.number().has_value());
    EXPECT_FALSE(badge.container()->activeSelf());
}

namespace {

// The voice control as far as the sound silencing reads it: the voice system and the switch.
using VoicePlayerPtr = Mafia::Services::VoiceChat::VoicePlayer;
// Apart from the two settable pointers, every override does nothing or returns an empty result;
// they exist only to satisfy the interface.
class SwitchVoiceChat final : public Mafia::Services::VoiceChat::IVoiceChatService {
public:
    // Both pointers are borrowed: the scene owns the components, and a test may set either to null
    // to stand for a missing part.
    engine::voice::VoiceChatSystem* system = nullptr;
    engine::voice::VoiceBroadcastTrigger* trigger = nullptr;
    engine::voice::VoiceChatSystem* comms() override { return system; }
    engine::voice::VoiceBroadcastTrigger* broadcast() override { return trigger; }
    engine::voice::VoiceReceiptTrigger* receipt() override { return nullptr; }
    VoicePlayerPtr myUser() override { return nullptr; }
    std::optional<std::string> roomId() override { return std::nullopt; }
    void ClearRoom() override {}
    void Destroy() override {}
    VoicePlayerPtr GetPlayer(const std::string&) override { return nullptr; }
    void Initialize() override {}
    bool IsSpeaking(const VoicePlayerPtr&) override { return false; }
    void Mute(const VoicePlayerPtr&) override {}
    void MuteAll() override {}
    void MuteAllPlayerExeptThisPlayer(const VoicePlayerPtr&) override {}
    void UnMute(const VoicePlayerPtr&) override {}
    void UnMuteAll() override {}
    void Deafene(bool) override {}
    void SetRoom(const std::string&) override {}
};

}  // namespace

TEST_F(GameMarks, SoundEffectsFallSilentExactlyWhileTheOwnMicrophoneIsOpen) {
    // The test keeps its own reference to the service the controller holds, so changes made
    // through `voice` later are seen by the same controller.
    auto voice = std::make_shared<SwitchVoiceChat>();
    const Game::GameplaySoundEffectsController controller(voice);
    // No audio player: nothing to do, nothing breaks.
    ASSERT_EQ(Mafia::Presentation::Audios::AudioPlayer::instance(), nullptr);
    controller.UpdateMicrophoneState();

    auto& audio = t.scene().CreateObject("AudioPlayer").AddComponent<Mafia::Presentation::Audios::AudioPlayer>();
    auto& voiceObject = t.scene().CreateObject("Voice");
    // System and switch sit on one object, so hiding that object takes both out of play.
    voice->system = &voiceObject.AddComponent<engine::voice::VoiceChatSystem>();
    voice->trigger = &voiceObject.AddComponent<engine::voice::VoiceBroadcastTrigger>();

    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool open;
    };
    // Each case spoils a single condition of an otherwise open microphone, so a wrong result
    // points at that condition. The open case comes first and leaves the multiplier at 0, which
    // the next case must bring back to 1.
    const std::vector<Case> cases = {
        {"transmitting", [] {}, true},
        {"switch muted", [&] { voice->trigger->set_mute(true); }, false},
        {"switch disabled", [&] { voice->trigger->set_enabled(false); }, false},
        {"no switch", [&] { voice->trigger = nullptr; }, false},
        {"deafened", [&] { voice->system->set_deafen(true); }, false},
        {"voice object hidden", [&] { voiceObject.SetActive(false); }, false},
        {"no voice system", [&] { voice->system = nullptr; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is restored before each case. The pointers have to be fetched again before
        // the setters below use them, because two of the cases set one to null.
        voiceObject.SetActive(true);
        voice->system = voiceObject.GetComponent<engine::voice::VoiceChatSystem>();
        voice->system->set_deafen(false);
        voice->trigger = voiceObject.GetComponent<engine::voice::VoiceBroadcastTrigger>();
        voice->trigger->set_enabled(true);
        voice->trigger->set_mute(false);
        c.arrange();
        EXPECT_EQ(controller.IsMicrophoneOpen(), c.open);
        controller.UpdateMicrophoneState();
        EXPECT_EQ(audio.multiplier(), c.open ? 0.0f : 1.0f);
    }
    // The last case left the system null; with it restored the microphone counts as open again.
    voice->system = voiceObject.GetComponent<engine::voice::VoiceChatSystem>();
    voice->trigger = voiceObject.GetComponent<engine::voice::VoiceBroadcastTrigger>();
    voice->trigger->set_mute(false);
    controller.UpdateMicrophoneState();
    EXPECT_EQ(audio.multiplier(), 0.0f);
    // The reset brings the full volume back even though the microphone is still open.
    controller.ResetVolume();
    EXPECT_EQ(audio.multiplier(), 1.0f);
    // A controller without a voice service reports a closed microphone.
    EXPECT_FALSE(Game::GameplaySoundEffectsController(nullptr).IsMicrophoneOpen());
}
