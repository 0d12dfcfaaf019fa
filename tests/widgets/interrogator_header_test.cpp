// The Interrogator table's header on the header every mode shares: the lines of the phases the
// modes share read as the RolePlaying header's, the title and its picture, and the own role
// card: dealt after the roles are shown, opened by a viewer on the Interrogator, stepping
// through the nine roles both ways on the side's pictures.

#include "widgets_support.hpp"
#include "support/Tap.hpp"
#include "support/MakeOptional.hpp"
#include "support/NullDebugger.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeader.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeaderTexts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

using namespace WidgetsTest;
using Mafia::Domain::Enums::InterrogatorGameRole;
using Mafia::Presentation::Main::InterrogatorGame::Header::InterrogatorHeader;
using Mafia::Presentation::Main::InterrogatorGame::Header::InterrogatorRoleDetails;
using Model = Mafia::Services::Game::Models::InterrogatorGameModelService;
using T = Mafia::Services::HubService::Models::InterrogatorGameEventType;

namespace {

// Ten seats, user ids 101..110 in seats 1..10.
std::shared_ptr<Model> State(T type, std::int32_t day = 1, std::optional<InterrogatorGameRole> mine = InterrogatorGameRole::Doctor) {
    auto m = std::make_shared<Model>();
    // Make fills the empty optional and returns its value, so the field can be set in the same
    // statement.
    testsupport::Make(m->events).type = type;
    m->dayNumber = day;
    for (int seat = 1; seat <= 10; ++seat) {
        Model::PlayerModel p;
        p.id = 100 + seat;
        p.number = seat;
        m->players.push_back(p);
    }
    // Without a role the own player stays empty, which is how a viewer is represented. With one,
    // only the role is set; the own player is not tied to any of the ten seats.
    if (mine) testsupport::Make(m->player).role = *mine;
    return m;
}

// Builds the header from its real layouts and inspects its inner parts directly. The constructor
// leaves it reset, so each test starts from the waiting state.
class InterrogatorHeaderScene : public ::testing::Test {
protected:
    InterrogatorHeaderScene() {
        // Screen state is global, so whatever an earlier test left there is cleared first.
        engine::ui::Screen::Reset();
        canvas = &t.scene().CreateObject("Canvas");
        canvas->set_tag("MainCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto registry = Mafia::Presentation::Installers::MakeClientComponentRegistry();
        layouts = std::make_shared<engine::ui::LayoutLibrary>(registry);
        auto problems = layouts->AddFolder(LayoutsFolder("game/widgets"));
        for (const char* folder : {"table", "interrogator"})
            for (auto& p : layouts->AddFolder(LayoutsFolder(folder))) problems.push_back(p);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        // Mafia: the fraudster, the godfather and the nato.
        auto roles = std::make_shared<Mafia::Presentation::Descriptors::RoleIconDescriptor>();
        // Each role's name, card and icon carry its number, so a test can tell from the shown text
        // or picture which entry was used. The description holds a zero-width non-joiner, which
        // the card is expected to show as a space.
        for (int r = 0; r < InterrogatorRoleDetails::kRoleCount; ++r)
            roles->interrogatorRoles.push_back({"role " + std::to_string(r), "a\u200cb", static_cast<InterrogatorGameRole>(r),
                                                "card" + std::to_string(r), "icon" + std::to_string(r), r >= 4 && r <= 6});
        container = std::make_unique<engine::DiContainer>(&t.scene());
        container->Bind<Mafia::Presentation::Descriptors::RoleIconDescriptor>().FromInstance(roles);
        container->Bind<Mafia::Services::Debugger::IDebuggerService>().FromInstance(std::make_shared<TestSupport::NullDebugger>());
        container->Bind<engine::ui::LayoutLibrary>().FromInstance(layouts);
        container->Start();
        auto& object = layouts->Instantiate("Table/InterrogatorHeader", t.scene(), canvas);
        // Dependencies are injected before the first frame runs, and the header is reset only
        // after that frame.
        container->InjectGameObject(object);
        header = object.GetComponent<InterrogatorHeader>();
        t.Step();
        header->ResetValues();
    }

    std::string Title() const { return header->_air->_text->persianText(); }
    // Both pictures are checked: a night picture switched on over a day picture still showing does
    // not count as night.
    bool Night() const { return header->_air->_night->activeSelf() && !header->_air->_day->activeSelf(); }
    // Reads the text last handed to the writer, not the part already visible, so the full line can
    // be compared without running frames.
    std::string Message() const { return header->_messageHandler->_messageText->lastText(); }
    InterrogatorRoleDetails* Card() const { return header->_role->shownCard(); }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under 144 for 2.4 s is
    // not cut to 143.
    void Seconds(double s) { t.Step(static_cast<int>(s * 60 + 0.5)); }

    // Declared first and so destroyed last: the container and the layouts go before the engine
    // whose scene they work with. The canvas and header pointers are borrowed from that scene.
    enginetest::TestEngine t;
    engine::GameObject* canvas = nullptr;
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    std::unique_ptr<engine::DiContainer> container;
    InterrogatorHeader* header = nullptr;
};

}  // namespace

TEST_F(InterrogatorHeaderScene, TheSharedPhasesReadAsInTheOtherModeAndTheModesOwnByItsTable) {
    using RolePlayingTexts = Mafia::Presentation::Main::RolePlayingGame::Header::RolePlayingHeaderTexts;
    using R = Mafia::Services::HubService::Models::RolePlayingGameEventType;
    // The same phase under each mode's own number reads the same line.
    const struct {
        T interrogator;
        R rolePlaying;
    } shared[] = {
        {T::VotingStarted, R::VotingStarted},
        {T::DefenseVotingFinished, R::DefenseVotingFinished},
        {T::ShowingTurns, R::ShowingTurns},
        {T::InterrogateVotingStarted, R::InterrogateVotingStarted},
        {T::InterrogatedPlayerTurnStarted, R::InterrogatedPlayerTurnStarted},
        {T::GamePauseStarted, R::GamePauseStarted},
    };
    // All three events are filled for every phase, so whichever one a phase reads names the same
    // player. Id 107 is seat 7 in both models: State numbers it so, and the other model gets that
    // seat by hand.
    for (const auto& c : shared) {
        auto state = State(c.interrogator);
        testsupport::Make(state->events->votingStartedEvent).playerId = 107;
        testsupport::Make(state->events->defenseVotingFinishedEvent).playerId = 107;
        testsupport::Make(state->events->interrogatedPlayerTurnStartedEvent).playerId = 107;
        header->SetData(state);
        Mafia::Services::Game::Models::RolePlayingGameModelService other;
        testsupport::Make(other.events).type = c.rolePlaying;
        auto& seat = other.players.emplace_back();
        seat.id = 107;
        seat.number = 7;
        testsupport::Make(other.events->votingStartedEvent).playerId = 107;
        testsupport::Make(other.events->defenseVotingFinishedEvent).playerId = 107;
        testsupport::Make(other.events->interrogatedPlayerTurnStartedEvent).playerId = 107;
        EXPECT_EQ(Message(), RolePlayingTexts::Message(other).text.value_or("")) << static_cast<int>(c.interrogator);
    }
    // The last pair was the pause. Checking its literal text guards against both modes agreeing
    // only because both lines are empty.
    EXPECT_EQ(Message(), "مدیریت ناظر");

    header->SetData(State(T::InterrogatorDecisionFinished, 3));
    EXPECT_EQ(Message(), "بازپرس تصمیم گرفت");
    EXPECT_EQ(Title(), "روز 3");
    EXPECT_FALSE(Night());
    // The exit result keeps the line; the night shows the night picture.
    header->SetData(State(T::PlayerExitResultStarted, 3));
    EXPECT_EQ(Message(), "بازپرس تصمیم گرفت");
    header->SetData(State(T::NightStarted, 3));
    EXPECT_EQ(Title(), "شب 3");
    EXPECT_TRUE(Night());
    // A phase the mode does not know leaves the header as it was.
    header->SetData(State(static_cast<T>(43), 5));
    // The unknown phase came with day 5, yet the title still says 3, so the day is skipped along
    // with the message.
    EXPECT_EQ(Title(), "شب 3");
    EXPECT_EQ(Message(), "آغاز شب");

    header->ResetValues();
    EXPECT_EQ(Message(), "لطفا تا شروع بازی منتظر بمانید");
    EXPECT_EQ(Title(), "");
}

TEST_F(InterrogatorHeaderScene, TheOwnCardIsDealtAfterTheRolesAndClosesWithTheIntroductionDay) {
    header->SetData(State(T::ShowingRole, 0, InterrogatorGameRole::Godfather));
    // 2.4 s pass without a card and 2.6 s bring one, which pins the dealing delay to that narrow
    // window.
    Seconds(2.4);
    EXPECT_EQ(Card(), nullptr);
    Seconds(0.2);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->role(), InterrogatorGameRole::Godfather);
    // The side flag in the descriptor picks the background: the godfather is among the entries
    // marked as mafia.
    EXPECT_EQ(Card()->_cardBackgroundImage->sprite(), "role-card-mafia");
    EXPECT_EQ(Card()->_descriptionText->persianText(), "a b");
    header->SetData(State(T::IntroductionDayStarted, 0, InterrogatorGameRole::Godfather));
    // The closed card is checked only after a frame has run.
    t.Step();
    EXPECT_EQ(Card(), nullptr);

    // A viewer gets no card by himself; the button opens the Interrogator's.
    header->SetData(State(T::ShowingRole, 0, std::nullopt));
    // Three seconds is longer than the 2.6 s by which a player's card had appeared, so a late deal
    // would be noticed.
    Seconds(3.0);
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(TapTest::Tap(*t.engine, header->_role->_button));
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->role(), InterrogatorGameRole::Interrogator);
    EXPECT_EQ(Card()->_cardBackgroundImage->sprite(), "role-card-citizen");
    // A tap on the card closes it.
    ASSERT_TRUE(TapTest::Tap(*t.engine, Card()->_button));
    t.Step();
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(InterrogatorHeaderScene, TheArrowsStepThroughTheNineRolesAndWrapBothWays) {
    // No card is dealt by itself in this phase; the button opens the player's own role.
    header->SetData(State(T::DayStarted, 1, InterrogatorGameRole::Citizen));
    ASSERT_TRUE(TapTest::Tap(*t.engine, header->_role->_button));
    // One pointer serves for the whole test, since the arrows refill the open card and do not
    // replace it.
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->role(), InterrogatorGameRole::Citizen);
    // Citizen is the last of the nine, so stepping forward wraps to the first entry, "card0", and
    // stepping back from there returns to Citizen.
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_nextButton));
    EXPECT_EQ(card->role(), InterrogatorGameRole::Interrogator);
    EXPECT_EQ(card->_cardImage->sprite(), "card0");
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_backButton));
    EXPECT_EQ(card->role(), InterrogatorGameRole::Citizen);
    ASSERT_TRUE(TapTest::Tap(*t.engine, card->_backButton));
    EXPECT_EQ(card->role(), InterrogatorGameRole::Researcher);
    // Nine steps make a full circle: from 7, (7 + 9) mod 9 is 7 again. The name "role 7" then
    // confirms that the card's text followed the role.
    for (int i = 0; i < InterrogatorRoleDetails::kRoleCount; ++i) ASSERT_TRUE(TapTest::Tap(*t.engine, card->_nextButton));
    EXPECT_EQ(card->role(), InterrogatorGameRole::Researcher);
    EXPECT_EQ(card->_nameText->persianText(), "role 7");
}
