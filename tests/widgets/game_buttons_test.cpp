// The footer's buttons of the game tables: vote-style buttons, cover and target toggles, the
// reaction buttons' cool-down, show-roles and the moderator's microphone.

#include "game_widgets_support.hpp"

#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <functional>

using namespace WidgetsTest;
namespace Game = Mafia::Presentation::Main::Game;

namespace {

// Adds nothing to the shared scene and only gives these tests a suite name. They click through the
// engine button's onClick rather than calling the widget's handler, so the wiring between the two
// is tested along with the behaviour.
class GameButtons : public GameWidgetScene {};

}  // namespace

TEST_F(GameButtons, VoteStyleButtonsSendUntilTheOwnConfirmationAndComeBackOnReset) {
    std::vector<std::string> journal;
    // The table covers four widgets through their common base. The parts that differ are kept as
    // functions: make sets the widget's own callback, and confirm casts back to the concrete type
    // because the confirming methods have different names. A layout holding the wrong type would
    // make the reference cast throw.
    struct Case {
        std::string layout;
        std::function<Game::VoteStyleButton&()> make;
        std::function<void(Game::VoteStyleButton&, std::int64_t)> confirm;
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"Game/VoteButton",
         [&]() -> Game::VoteStyleButton& {
             auto& b = Make<Game::VoteButton>("Game/VoteButton");
             // The id given to Init is what a click reports, hence the expected entry "vote 901".
             b.Init(901);
             // Captures the journal by reference, so the journal has to be declared outside the
             // case table and live until the last click.
             b.onClick = [&](std::int64_t id) { journal.push_back("vote " + std::to_string(id)); };
             return b;
         },
         [](Game::VoteStyleButton& b, std::int64_t id) { dynamic_cast<Game::VoteButton&>(b).ReceiveVote(id); },
         "vote 901"},
        {"Game/DefenseVoteButton",
         [&]() -> Game::VoteStyleButton& {
             auto& b = Make<Game::DefenseVoteButton>("Game/DefenseVoteButton");
             b.Init(902);
             b.onClick = [&](std::int64_t id) { journal.push_back("defence " + std::to_string(id)); };
             return b;
         },
         [](Game::VoteStyleButton& b, std::int64_t id) { dynamic_cast<Game::DefenseVoteButton&>(b).ReceiveVote(id); },
         "defence 902"},
        {"Game/ChallengeButton",
         [&]() -> Game::VoteStyleButton& {
             auto& b = Make<Game::ChallengeButton>("Game/ChallengeButton");
             b.Init(903);
             b.onClickRequestChallenge = [&](std::int64_t id) { journal.push_back("challenge " + std::to_string(id)); };
             return b;
         },
         [](Game::VoteStyleButton& b, std::int64_t id) {
             dynamic_cast<Game::ChallengeButton&>(b).ReceiveChallengeRequested(id);
         },
         "challenge 903"},
        {"Game/StatusQueryRequestVoteButton",
         [&]() -> Game::VoteStyleButton& {
             // This button gets no Init, and its callback takes no argument, so its journal entry
             // carries no id.
             auto& b = Make<Game::StatusQueryRequestVoteButton>("Game/StatusQueryRequestVoteButton");
             b.onClick = [&] { journal.push_back("status query"); };
             return b;
         },
         [](Game::VoteStyleButton& b, std::int64_t id) {
             dynamic_cast<Game::StatusQueryRequestVoteButton&>(b).ReceiveStatusQueryRequested(id);
         },
         "status query"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        journal.clear();
        auto& button = c.make();
        ASSERT_NE(button.button(), nullptr);
        EXPECT_TRUE(button.clickable());
        // Three clicks come before the journal is compared: one on the new button, one after
        // another player's confirmation, and one after the own confirmation. The last is refused,
        // so exactly two entries are expected. The click after the reset then makes three.
        button.button()->onClick.Invoke();
        c.confirm(button, 7);  // somebody else's vote
        EXPECT_TRUE(button.clickable());
        button.button()->onClick.Invoke();
        // 42 is the id of the account signed in by the shared fixture. Confirmation is matched
        // against that account and not against the id passed to Init, so 901 would not close the
        // vote button.
        c.confirm(button, 42);  // the signed-in player's own
        EXPECT_FALSE(button.clickable());
        EXPECT_EQ(button.background()->sprite().find("-off") != std::string::npos, true) << button.background()->sprite();
        EXPECT_EQ(button.icon()->sprite().find("-off") != std::string::npos, true) << button.icon()->sprite();
        button.button()->onClick.Invoke();  // refused
        EXPECT_EQ(journal, (std::vector<std::string>{c.sent, c.sent}));
        button.ResetValues();
        EXPECT_TRUE(button.clickable());
        EXPECT_EQ(button.background()->sprite().find("-on") != std::string::npos, true);
        button.button()->onClick.Invoke();
        EXPECT_EQ(journal.size(), 3u);
    }

    // Without a signed-in account no confirmation is the own one; without a callback a click
    // sends nothing.
    accounts->account.reset();
    auto& vote = Make<Game::VoteButton>("Game/VoteButton");
    // The same id that closed the buttons above now changes nothing, because there is no account
    // to match it with.
    vote.ReceiveVote(42);
    EXPECT_TRUE(vote.clickable());
    vote.button()->onClick.Invoke();
    auto& challenge = Make<Game::ChallengeButton>("Game/ChallengeButton");
    challenge.button()->onClick.Invoke();
}

TEST_F(GameButtons, ACopyWiresItsClickAloneEvenWhenTheLayoutsButtonHadListeners) {
    // Two clicks through the engine button run the button's handler once each, not twice.
    int sent = 0;
    auto& vote = Make<Game::VoteButton>("Game/VoteButton");
    vote.onClick = [&](std::int64_t) { ++sent; };
    vote.button()->onClick.Invoke();
    vote.button()->onClick.Invoke();
    EXPECT_EQ(sent, 2);
    // The count of 2 alone shows that each click was handled once; this also rules out a leftover
    // listener that does nothing visible. With a doubled handler, sent would have been 4.
    EXPECT_EQ(vote.button()->onClick.count(), 1u);
}

TEST_F(GameButtons, CoverAndTargetTogglesSwitchEachOtherOffSilently) {
    auto& cover = Make<Game::CoverButton>("Game/CoverButton");
    auto& target = Make<Game::TargetButton>("Game/TargetButton");
    std::vector<std::string> journal;
    cover.onSelectChanged = [&](bool on) { journal.push_back(std::string("cover ") + (on ? "on" : "off")); };
    target.onSelectChanged = [&](bool on) { journal.push_back(std::string("target ") + (on ? "on" : "off")); };
    // The footer's binding: each toggle's click switches the other off.
    cover.onClick = [&] { target.Deactive(); };
    target.onClick = [&] { cover.Deactive(); };
    // Both must be shown first, because a hidden toggle does not report its changes and the
    // journal would stay empty.
    cover.SetActive(true);
    target.SetActive(true);

    target.button()->onClick.Invoke();
    EXPECT_TRUE(target.isActive());
    EXPECT_EQ(target.background()->sprite(), "game-target-off");  // the "on" state shows the other sprite
    cover.button()->onClick.Invoke();
    EXPECT_TRUE(cover.isActive());
    EXPECT_FALSE(target.isActive());
    EXPECT_EQ(target.background()->sprite(), "game-target-on");
    // Clicking cover switched target off, yet there is no "target off" entry. Deactive has to stay
    // silent, or each toggle would announce a change the player did not make on it.
    EXPECT_EQ(journal, (std::vector<std::string>{"target on", "cover on"}));

    // A hidden toggle flips without telling anyone; a reset switches off silently.
    cover.SetActive(false);
    // Cover was still on from the click above, so the first Select turns it off, the second turns
    // it on and the reset turns it off again. None of the three reaches the journal, which stays
    // at 2.
    cover.Select();
    EXPECT_FALSE(cover.isActive());
    cover.Select();
    cover.ResetValues();
    EXPECT_FALSE(cover.isActive());
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(GameButtons, ReactionButtonsCoolDownOnServerTime) {
    auto& like = Make<Game::LikeButton>("Game/LikeButton");
    auto& sticker = Make<Game::StickerButton>("Game/StickerButton");
    int likes = 0, stickers = 0, resets = 0;
    like.onClick = [&] { ++likes; };
    sticker.onClick = [&] { ++stickers; };
    sticker.onReset = [&] { ++resets; };

    like.button()->onClick.Invoke();
    like.button()->onClick.Invoke();  // within the cool-down: refused
    EXPECT_EQ(likes, 1);
    EXPECT_FALSE(like.isActive());
    // The countdown follows the server's clock, so the test moves that clock. After 2 seconds the
    // click is still refused; after 3.1 more, 5.1 in all, the button is ready.
    ServerSecondsPass(2);
    like.button()->onClick.Invoke();
    EXPECT_EQ(likes, 1);
    ServerSecondsPass(3.1);
    EXPECT_TRUE(like.isActive());
    like.button()->onClick.Invoke();
    EXPECT_EQ(likes, 2);

    // A reset takes clicks at once; the running countdown still ends and makes it ready again.
    like.ResetValues();
    EXPECT_TRUE(like.isActive());
    EXPECT_EQ(like.timer()->fillAmount(), 0.0);
    like.button()->onClick.Invoke();
    EXPECT_EQ(likes, 3);

    // The sticker button only opens the picker: its owner starts the cool-down.
    sticker.button()->onClick.Invoke();
    // Accepted at once, unlike the second click on the like button, because a click here does not
    // start the countdown. Clicks are refused only after StartTimer.
    sticker.button()->onClick.Invoke();
    EXPECT_EQ(stickers, 2);
    sticker.StartTimer();
    sticker.button()->onClick.Invoke();
    EXPECT_EQ(stickers, 2);
    sticker.ResetValues();
    EXPECT_EQ(resets, 1);
    sticker.button()->onClick.Invoke();
    EXPECT_EQ(stickers, 3);
}

TEST_F(GameButtons, ShowRolesPassesTrueFirstAndTheMicrophoneTellsTheMainHub) {
    auto& roles = Make<Game::ShowingRolesButton>("Game/ShowingRolesButton");
    std::vector<bool> shown;
    // If this click flipped the state anyway, the first value passed to the callback below would
    // be false instead of true.
    roles.button()->onClick.Invoke();  // no callback yet: ignored, state kept
    roles.onClick = [&](bool show) { shown.push_back(show); };
    roles.button()->onClick.Invoke();
    roles.button()->onClick.Invoke();
    EXPECT_EQ(roles.image()->sprite(), "game-roles-show");
    roles.button()->onClick.Invoke();
    // Without the reset the next click would pass false, since the click before it passed true.
    // The final true in the expected list proves that the sequence starts over.
    roles.ResetValues();
    roles.button()->onClick.Invoke();
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true}));

    auto& microphone = Make<Game::MicrophoneModeratorButton>("Game/MicrophoneModeratorButton");
    // Gives the button the recording hub and the account whose id, 42, appears in the recorded
    // calls.
    microphone.InjectServices(mainHub, accounts);
    microphone.button()->onClick.Invoke();
    EXPECT_TRUE(microphone.isOn());
    EXPECT_EQ(microphone.backgroundImage()->sprite(), "game-mic-bg-on");
    EXPECT_EQ(microphone.iconImage()->sprite(), "game-mic-icon-on");
    microphone.button()->onClick.Invoke();
    EXPECT_EQ(mainHub->calls, (std::vector<std::string>{"SetVoiceStatus 42 true", "SetVoiceStatus 42 false"}));
    // The snapshot sets the state without a call.
    microphone.set_isOn(true);
    EXPECT_EQ(mainHub->calls.size(), 2u);
}

TEST_F(GameButtons, PlainButtonsAndTheCancelButtonForwardTheirClick) {
    int clicks = 0;
    for (const auto* layout : {"Game/NextButton", "Game/RequestToPauseTheGameButton", "Game/ResumeTheGameButton"}) {
        SCOPED_TRACE(layout);
        auto& object = layouts->Instantiate(layout, t.scene(), canvas);
        // Looking the component up by its base type lets one loop cover the three layouts. The
        // null check must stop the test, as the next line uses the pointer.
        auto* button = object.GetComponent<Game::SimpleGameButton>();
        ASSERT_NE(button, nullptr);
        // Not counted: three layouts with one effective click each give the 3 expected after the
        // loop.
        button->button()->onClick.Invoke();  // no callback: nothing
        button->onClick = [&] { ++clicks; };
        button->button()->onClick.Invoke();
    }
    EXPECT_EQ(clicks, 3);

    auto& cancel = Make<Game::CancellButton>("Game/CancellButton");
    cancel.onClick = [&] { ++clicks; };
    // Deactive has to change both the picture and the engine button's interactable flag, and
    // Active has to restore both. Checking only one would miss a button that looks off but still
    // takes clicks.
    cancel.Deactive();
    EXPECT_EQ(cancel.image()->sprite(), "game-cancel-off");
    EXPECT_FALSE(cancel.button()->interactable());
    cancel.Active();
    EXPECT_EQ(cancel.image()->sprite(), "game-cancel-on");
    EXPECT_TRUE(cancel.button()->interactable());
    cancel.button()->onClick.Invoke();
    EXPECT_EQ(clicks, 4);
}

TEST_F(GameButtons, TheInterrogationVoteButtonWaitsForItsResetAndForItsCandidate) {
    auto& button = Make<Game::InterrogatorVoteButton>("Game/InterrogatorVoteButton");
    std::vector<std::int64_t> sent;
    button.onClick = [&](std::int64_t id) { sent.push_back(id); };
    // The first argument is the candidate's id, which a click sends, and the second is the number
    // shown in the title. They differ here so that a mix-up would be noticed.
    button.Init(555, 7);
    EXPECT_EQ(button.title()->persianText(), "رای به 7");
    button.button()->onClick.Invoke();  // unclickable until reset
    EXPECT_TRUE(sent.empty());
    button.ResetValues();
    button.button()->onClick.Invoke();
    // Unlike the vote-style buttons, this one compares the confirmation with the candidate's id
    // from Init and not with the account. So 42 leaves it open for a second click, 555 closes it
    // and the last click is refused, which gives two entries.
    button.ReceiveVote(42);  // another candidate's vote, even the own user's id
    button.button()->onClick.Invoke();
    button.ReceiveVote(555);
    button.button()->onClick.Invoke();
    EXPECT_EQ(sent, (std::vector<std::int64_t>{555, 555}));
    EXPECT_FALSE(button.clickable());
}
