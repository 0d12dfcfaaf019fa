// The RolePlaying table's header: the title and its picture, the message line per phase, and
// the user's own role card opening and closing with the phases.

#include "table_layouts.hpp"
#include "support/Tap.hpp"
#include "support/MakeOptional.hpp"
#include "support/Tap.hpp"

#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeader.hpp"
#include "engine/ui/Button.hpp"

using namespace WidgetsTest;
using Mafia::Domain::Enums::RolePlayingGameRole;
using Mafia::Presentation::Main::RolePlayingGame::Header::RolePlayingHeader;
using Mafia::Presentation::Main::RolePlayingGame::Header::RolePlayingRoleDetails;
using Model = Mafia::Services::Game::Models::RolePlayingGameModelService;
using T = Mafia::Services::HubService::Models::RolePlayingGameEventType;

namespace {

// Keeps the text of every error call and drops ordinary logging. The using lines are needed
// because overriding one overload hides the base's others of the same name; they bring those back
// into view.
class ErrorLog final : public Mafia::Services::Debugger::IDebuggerService {
public:
    // Errors in the order they came. Tests compare or check the whole list, so an unexpected extra
    // error fails them too.
    std::vector<std::string> errors;
    using IDebuggerService::ForcedLog;
    using IDebuggerService::ForcedLogError;
    using IDebuggerService::Log;
    using IDebuggerService::LogError;
    using IDebuggerService::LogErrorOnMainThread;
    using IDebuggerService::LogOnMainThread;
    void Log(const std::vector<std::string>&) override {}
    void Log(const std::string&) override {}
    void ForcedLog(const std::string&) override {}
    void EditorLog(const std::string&) override {}
    void LogError(const std::string& v) override { errors.push_back(v); }
    void ForcedLogError(const std::string& v) override { errors.push_back(v); }
    void LogOnMainThread(const std::vector<std::string>&) override {}
    void LogOnMainThread(const std::string&) override {}
    void ForcedLogOnMainThread(const std::string&) override {}
    void EditorLogOnMainThread(const std::string&) override {}
    // The main-thread variants record at once on the calling thread, without a queue, so an error
    // can be checked right after the call that caused it.
    void LogErrorOnMainThread(const std::string& v) override { errors.push_back(v); }
    void ForcedLogErrorOnMainThread(const std::string& v) override { errors.push_back(v); }
};

// Seven seats, user ids 101..107 in seats 1..7.
std::shared_ptr<Model> State(T type, std::int32_t day = 1, std::optional<RolePlayingGameRole> mine = RolePlayingGameRole::Doctor) {
    auto m = std::make_shared<Model>();
    // The event block is optional in the model; Make creates it and returns it for filling. The
    // details of a particular event are left to the tests that need them.
    testsupport::Make(m->events).type = type;
    m->dayNumber = day;
    for (int seat = 1; seat <= 7; ++seat) {
        Model::PlayerModel p;
        // Id and seat differ on purpose: id 107 sits in seat 7, so a message that printed the id
        // instead of looking up the seat would show 107.
        p.id = 100 + seat;
        p.number = seat;
        m->players.push_back(p);
    }
    // Mafia comes first and the default own role is Doctor, so a card's role tells whether it was
    // opened for a player or for a viewer.
    m->roles = {RolePlayingGameRole::Mafia, RolePlayingGameRole::Doctor, RolePlayingGameRole::Cop};
    // With no role given, the model has no player at all, which is how the tests describe a
    // viewer.
    if (mine) testsupport::Make(m->player).role = *mine;
    return m;
}

class HeaderScene : public ::testing::Test {
protected:
    // Builds a real header from its layout. The order matters: services are bound before the
    // container starts, the header is injected before the first frame is stepped, and the reset
    // comes last so that each test begins from the waiting state.
    HeaderScene() {
        // The screen state is static and may still hold an earlier test's values, so it is reset
        // before the canvas is made.
        engine::ui::Screen::Reset();
        canvas = &t.scene().CreateObject("Canvas");
        canvas->set_tag("MainCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto registry = engine::ui::MakeEngineComponentRegistry();
        Mafia::Presentation::Main::User::RegisterUserComponents(*registry);
        layouts = std::make_shared<engine::ui::LayoutLibrary>(registry);
        const auto problems = AddRolePlayingTableLayouts(*registry, *layouts);
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        auto roles = std::make_shared<Mafia::Presentation::Descriptors::RoleIconDescriptor>();
        // One entry for each member of the role enum, so no role a test picks can be missing from
        // the catalogue. The names shown are the enum's own.
        for (const auto& member : Mafia::Core::Extensions::EnumMembersOf<RolePlayingGameRole>)
            roles->rolePlayingRoles.push_back({std::string(member.name), "", member.value, "", "", SideOf(member.value)});
        container = std::make_unique<engine::DiContainer>(&t.scene());
        container->Bind<Mafia::Presentation::Descriptors::RoleIconDescriptor>().FromInstance(roles);
        container->Bind<Mafia::Services::Debugger::IDebuggerService>().FromInstance(log);
        container->Bind<engine::ui::LayoutLibrary>().FromInstance(layouts);
        container->Start();
        auto& object = layouts->Instantiate("Table/RolePlayingHeader", t.scene(), canvas);
        container->InjectGameObject(object);
        header = object.GetComponent<RolePlayingHeader>();
        t.Step();
        header->ResetValues();
    }
    // The shared card state is cleared while the scene and the services still exist. The container
    // was given a pointer to the scene, so it is released before the engine goes.
    ~HeaderScene() override {
        RolePlayingRoleDetails::SetEmptyRole();
        container.reset();
    }

    std::string Title() const { return header->_air->_text->persianText(); }
    // Asks for one picture on and the other off, so with both off neither Night() nor Day() holds.
    // That is why the check after a reset looks at the two objects directly.
    bool Night() const { return header->_air->_night->activeSelf() && !header->_air->_day->activeSelf(); }
    bool Day() const { return header->_air->_day->activeSelf() && !header->_air->_night->activeSelf(); }
    std::string Message() const { return header->_messageHandler->_messageText->lastText(); }
    // Null while no card is open. Call it again after each step instead of keeping the pointer,
    // since a closed card is destroyed.
    RolePlayingRoleDetails* Card() const { return header->_role->shownCard(); }
    // Counts 60 frames to the second and rounds to the nearest, so 1.4 gives 84 frames even if the
    // product falls just short of 84.
    void Seconds(double s) { t.Step(static_cast<int>(s * 60 + 0.5)); }

    // Declared first so that it is destroyed last, after the members that refer to its scene.
    enginetest::TestEngine t;
    engine::GameObject* canvas = nullptr;
    std::shared_ptr<engine::ui::LayoutLibrary> layouts;
    std::shared_ptr<ErrorLog> log = std::make_shared<ErrorLog>();
    std::unique_ptr<engine::DiContainer> container;
    RolePlayingHeader* header = nullptr;
};

}  // namespace

TEST_F(HeaderScene, TitleNamesTheDayOrNightWithItsPicture) {
    // Day 0 gives the introduction day's title without a number, and the introduction night drops
    // its number as well, 5 here. A finished night still counts as night, while the showing of its
    // results already belongs to the day of the same number.
    struct Case {
        T type;
        std::int32_t day;
        std::string title;
        bool night;
    } cases[] = {
        {T::DayStarted, 0, "روز معارفه", false},
        {T::PlayerTurnStarted, 3, "روز 3", false},
        {T::NightStarted, 2, "شب 2", true},
        {T::NightFinished, 4, "شب 4", true},
        {T::IntroductionNightFinished, 5, "شب معارفه", true},
        {T::NightResultStarted, 2, "روز 2", false},
        {T::InterrogatedPlayerTurnFinished, 6, "روز 6", false},
    };
    // The cases run on one header and switch between day and night, so a picture that was turned
    // on but never off again would fail.
    for (const auto& c : cases) {
        header->SetData(State(c.type, c.day));
        EXPECT_EQ(Title(), c.title) << static_cast<int>(c.type);
        EXPECT_EQ(Night(), c.night) << static_cast<int>(c.type);
        EXPECT_EQ(Day(), !c.night) << static_cast<int>(c.type);
    }
    header->ResetValues();
    EXPECT_EQ(Title(), "");
    EXPECT_FALSE(header->_air->_day->activeSelf() || header->_air->_night->activeSelf());
    EXPECT_EQ(Message(), "لطفا تا شروع بازی منتظر بمانید");
}

TEST_F(HeaderScene, MessageLineNamesThePhaseAndItsPlayersSeat) {
    auto turn = State(T::PlayerTurnStarted);
    // Player 107 sits in seat 7, and the line must show the seat.
    testsupport::Make(turn->events->playerTurnStartedEvent).playerId = 107;
    header->SetData(turn);
    EXPECT_EQ(Message(), "<color=green> بازیکن 7 </color> در حال صحبت است");

    auto vote = State(T::DefenseVotingStarted);
    testsupport::Make(vote->events->defenseVotingStartedEvent).playerId = 103;
    header->SetData(vote);
    EXPECT_EQ(Message(), "رای\u200c گیری برای خروج <color=green> بازیکن 3 </color>");

    auto turns = State(T::ShowingTurns);
    testsupport::Make(turns->events->showingTurnsEvent).isFinal = false;
    header->SetData(turns);
    EXPECT_EQ(Message(), "ترتیب نوبت بازیکن\u200cها");
    // The same model object is changed and handed over again, so the header must read it afresh
    // and not skip a state because its pointer is unchanged.
    turns->events->showingTurnsEvent->isFinal = true;
    header->SetData(turns);
    EXPECT_EQ(Message(), "راند آخر صحبت");

    header->SetData(State(T::PlayerExitResultStarted));  // keeps the line
    EXPECT_EQ(Message(), "راند آخر صحبت");

    // A player the state does not seat: the text without a number.
    auto will = State(T::WillStarted);
    // The ids in the state run from 101 to 107, so 999 finds no seat. The number is left blank,
    // which leaves two spaces in the expected text, and this does not count as an error.
    testsupport::Make(will->events->willStartedEvent).playerId = 999;
    header->SetData(will);
    EXPECT_EQ(Message(), "وصیت <color=green> بازیکن  </color>");
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(HeaderScene, UnknownPhaseIsLoggedBeforeTheLineIsTouched) {
    header->SetData(State(T::DayStarted, 2));
    // Day 5 differs from the day 2 already shown, so a title updated before the phase was rejected
    // would give itself away.
    auto odd = State(static_cast<T>(37), 5);
    header->SetData(odd);
    // The list must hold this one entry: the error is logged once, and nothing after it adds
    // another for the same state.
    EXPECT_EQ(log->errors, std::vector<std::string>{"Not Found Game Event Type In RolePlaying Air Handler"});
    EXPECT_EQ(Title(), "روز 2");
    EXPECT_EQ(Message(), "آغاز روز");
}

TEST_F(HeaderScene, OwnRoleCardOpensAfterTheRolesAreHandedOutAndClosesWithTheIntroductionDay) {
    // Counts the cards under the parent itself, because shownCard() returns a single card and
    // could not reveal a second one lying beneath it.
    const auto cards = [&] {
        return header->_role->_parent->GetComponentsInChildren<RolePlayingRoleDetails>(false).size();
    };
    // The first state's opening fires 2.5 s after it; a second one inside the delay opens no
    // second card when its own time comes.
    header->SetData(State(T::ShowingRole));
    // The first opening is due at 2.5 s and the second, asked for at 1.0 s, at 3.5 s. The checks
    // fall at 2.4 s with no card, at 2.6 s with one, and at 3.8 s with still only one.
    Seconds(1.0);
    header->SetData(State(T::ShowingRole));
    Seconds(1.4);
    EXPECT_EQ(Card(), nullptr);
    Seconds(0.2);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->role(), RolePlayingGameRole::Doctor);
    EXPECT_EQ(header->_role->_parent->GetComponentInChildren<RolePlayingRoleDetails>(), Card());
    Seconds(1.2);
    EXPECT_EQ(cards(), 1u);

    header->SetData(State(T::IntroductionDayStarted));
    // Closing is checked after a frame, because the card need not be gone within the SetData call.
    t.Step();
    EXPECT_EQ(Card(), nullptr);

    // A later state inside the delay does not take the opening back.
    header->SetData(State(T::ShowingRole));
    Seconds(0.5);
    header->SetData(State(T::GamePauseStarted));
    // Brings the time since ShowingRole to 3.0 s, past the 2.5 s delay, although another phase
    // arrived at 0.5 s.
    Seconds(2.5);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(cards(), 1u);
    ASSERT_TRUE(TapTest::Tap(*t.engine, *Card()->_button));
    t.Step();
    ASSERT_EQ(Card(), nullptr);

    // A reset drops the openings still waiting.
    header->SetData(State(T::ShowingRole));
    header->ResetValues();
    // A state after the reset gives the header a player again, which the button below needs to
    // open a card. Three seconds then pass, longer than the dropped opening's delay.
    header->SetData(State(T::DayStarted, 1));
    Seconds(3.0);
    EXPECT_EQ(Card(), nullptr);

    // The header button reopens it; a tap on the card closes it.
    ASSERT_TRUE(TapTest::Tap(*t.engine, header->_role->_button));
    // Opening is immediate, with no frame between the tap and this check; closing, below, is given
    // one.
    ASSERT_NE(Card(), nullptr);
    ASSERT_TRUE(TapTest::Tap(*t.engine, Card()->_button));
    t.Step();
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(HeaderScene, AViewerOpensTheSetupsFirstRoleOrNothing) {
    ASSERT_TRUE(TapTest::Tap(*t.engine, header->_role->_button));  // before any state: ignored
    EXPECT_EQ(Card(), nullptr);

    header->SetData(State(T::ShowingRole, 0, std::nullopt));
    // Half a second beyond the delay after which a player's own card would have opened.
    Seconds(3.0);
    EXPECT_EQ(Card(), nullptr);  // a viewer gets no card by himself
    ASSERT_TRUE(TapTest::Tap(*t.engine, header->_role->_button));
    ASSERT_NE(Card(), nullptr);
    // Without a player the card falls back to the first of the setup's roles, which State() makes
    // Mafia.
    EXPECT_EQ(Card()->role(), RolePlayingGameRole::Mafia);
    // A reset also closes a card that is already open, and not just the openings still waiting.
    header->ResetValues();
    t.Step();
    EXPECT_EQ(Card(), nullptr);

    // There is a state this time, but neither an own role nor a setup role to fall back on, so the
    // tap is received and opens nothing.
    auto empty = State(T::DayStarted, 1, std::nullopt);
    empty->roles.clear();
    header->SetData(empty);
    ASSERT_TRUE(TapTest::Tap(*t.engine, header->_role->_button));
    EXPECT_EQ(Card(), nullptr);
}
