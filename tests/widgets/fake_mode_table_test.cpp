// The shared table framework driven by a small mode of the test's own: its wire record, state
// model, phase numbering, hub, rules table and phase table. The page, the centre table, the
// footer and the seat manager with its seats are the shared skeletons; whatever of another mode
// leaked into them would fail to compile or to draw here.

#include "game_widgets_support.hpp"

#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameFooter.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "Scripts/Presentation/Main/Game/Table/SeatManager.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableSeat.hpp"
#include "Scripts/Services/HubService/IGameHubService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Mafia::Presentation::Main::Game::Table;

// The numeric values matter, because each traits type tells known phases from unknown ones with a
// comparison on the number. The page and footer traits accept values up to 3, the seat traits up
// to 5, so ShowingRole and GamePauseStarted are known to the seats alone, and Unknown at 9 is
// above both limits.
enum class FakeEventType : std::int32_t { Day = 0, Night = 1, Vote = 2, End = 3, ShowingRole = 4, GamePauseStarted = 5, Unknown = 9 };

struct FakePlayerRow {
    std::int64_t id = 0;
    std::int32_t number = 0;
    bool isDead = false;
    std::string displayName{};
    Mafia::Core::Utilities::AvatarDetailsModel avatarDetails{};
    bool isConnected = true, hasLeftTheGame = false, isNextTurn = false;
};

// Push and the phaseless state build this aggregate by position: game, type, moderators, seated,
// players. Moving a field breaks those initialisers, or silently shifts a value into its neighbour
// where the types happen to convert.
struct FakeWire {
    struct Game {
        std::string id;
    } game;
    // Empty means a state that carries no phase. The conversion then leaves the model's events
    // empty as well, and the page answers by resetting its parts instead of drawing.
    std::optional<FakeEventType> type;
    std::vector<TableModeratorRow> moderators;
    bool seated = true;
    std::vector<FakePlayerRow> players{};
};

struct FakeModel {
    struct Turn {
        std::int64_t playerId = 0;
    };
    // The conversion initialises only the type, so a model made here has 10 of 10 seconds
    // remaining and neither turn event set.
    struct Events {
        FakeEventType type = FakeEventType::Day;
        float remainingSeconds = 10;
        float totalSeconds = 10;
        std::optional<Turn> playerTurnStartedEvent{}, interrogateVotingStartedEvent{};
    };
    struct Seat {};
    struct RoleRow {
        std::int64_t playerId = 0;
        int role = 0;
    };
    struct Moderator {
        std::vector<RoleRow> playerRoles;
    };
    using PlayerModel = FakePlayerRow;
    std::string id;
    // The centre, footer and seat tables below dereference this without a check. A model without
    // events must therefore be turned away before any Decide is called.
    std::optional<Events> events;
    std::optional<Seat> player;
    std::optional<Moderator> moderator;
    std::vector<PlayerModel> players;
    std::vector<TableModeratorRow> moderators;
    int viewerCount = 0, trustedViewerCount = 0;
    std::optional<Mafia::Domain::Enums::GameType> gameType;
};

// The mode's hub: the calls every mode's hub has, recorded instead of sent.
class FakeHub final : public Mafia::Services::HubService::IGameHubService {
public:
    // The tests raise this directly to deliver a state, standing in for a message from the server.
    engine::Event<const FakeWire&> gameUpdated;
    std::vector<std::string> calls;
    // Only the method name is kept and the arguments are dropped. That is enough to prove that
    // nothing was sent, but a test that cares about the values would have to record more.
    void InvokeServer(const Mafia::Services::HubService::HubInvocation& invocation) override {
        calls.emplace_back(invocation.method);
    }
    // The start callback is dropped without being called, whereas StopHub runs its callback before
    // returning. Code that waits for the hub to report a start through this callback would wait
    // forever.
    void StartHub(std::function<void()>) override {}
    void StopHub(std::function<void()> stopped) override {
        if (stopped) stopped();
    }
    engine::Task StartHubAsync() override { return engine::Task::Completed(); }
    engine::Task StopHubAsync() override { return engine::Task::Completed(); }
    engine::Event<>& onClosedPurposefully() override { return _closed; }
    engine::Event<>& onFailedPurposefully() override { return _failed; }
    // The three connection events share one object, so raising one of them would reach the
    // listeners of all three. A test that needs to tell connecting from reconnecting has to give
    // each its own event first.
    engine::Event<>& onConnected() override { return _unused; }
    engine::Event<>& onReconnected() override { return _unused; }
    engine::Event<>& onReconnecting() override { return _unused; }

private:
    engine::Event<> _closed, _failed, _unused;
};

struct FakeTraits {
    using HubService = FakeHub;
    using Wire = FakeWire;
    using Model = FakeModel;
    using EventType = FakeEventType;
    // Day to End (0 to 3) pass; ShowingRole, GamePauseStarted and Unknown do not. A new phase that
    // the page and footer should draw has to fit under this limit as well as appear in the Decide
    // tables.
    static constexpr bool KnownPhase(EventType type) { return static_cast<int>(type) <= 3; }
    static constexpr EventType kGameFinished = EventType::End;

    // No game is ever held, and Store throws its model away, so nothing carries over from one
    // state to the next through the game service.
    static std::shared_ptr<Model> Held(Mafia::Services::Game::IGameService&) { return nullptr; }
    static void Store(Mafia::Services::Game::IGameService&, std::shared_ptr<Model>) {}
    // Finishes without calling the callback, so no fetched model ever arrives and what the page
    // draws comes from the states a test pushes. The co_return is what makes this a coroutine;
    // with an empty body there would be no Job to return.
    static engine::Job Fetch(Mafia::Services::Game::IGameService&,
                             Mafia::Services::Game::IGameService::Callback<std::shared_ptr<Model>>) {
        co_return;
    }
};

// What the page asks of its controller, for the fake mode.
class FakeController {
public:
    explicit FakeController(std::shared_ptr<FakeHub> hub) : _hub(std::move(hub)) {}
    // Makes a new model for each wire state, so a change to one model cannot leak into a later
    // one. A missing type and an unseated player become empty optionals rather than default
    // values, which keeps "no phase" distinct from Day, whose value is 0.
    std::shared_ptr<FakeModel> ConvertToGameModel(const FakeWire& wire) {
        auto model = std::make_shared<FakeModel>();
        model->id = wire.game.id;
        if (wire.type) model->events = FakeModel::Events{*wire.type};
        if (wire.seated) model->player = FakeModel::Seat{};
        model->moderators = wire.moderators;
        model->players = wire.players;
        ++conversions;
        return model;
    }
    const std::shared_ptr<FakeHub>& gameHubService() const { return _hub; }
    const std::shared_ptr<Mafia::Services::Game::IGameService>& gameService() const { return _gameService; }
    const std::shared_ptr<Mafia::Services::Navigation::INavigationService>& navigationService() const { return _navigation; }
    void ShowRemovedGameDialogBox(const std::string&, bool) {}
    void ShowDisconnectedBox() {}
    void AfterReentry(const FakeModel&) {}
    int conversions = 0;

private:
    std::shared_ptr<FakeHub> _hub;
    std::shared_ptr<Mafia::Services::Game::IGameService> _gameService;
    std::shared_ptr<Mafia::Services::Navigation::INavigationService> _navigation;
};

// The mode's phase table for the centre.
class FakeCentre final : public CentreTable<FakeModel> {
protected:
    // Starts from a default CentrePhase and sets only what differs, so a phase doesn't inherit
    // anything from the one before. After Vote opened the moderator windows, for instance, a Day
    // decision no longer asks for them. An empty optional is different: it means the phase is not
    // in the table, and the test expects the earlier drawing to stay.
    std::optional<CentrePhase> Decide(const FakeModel& model) override {
        CentrePhase phase;
        switch (model.events->type) {
            case FakeEventType::Day: phase.lights = CentrePhase::Lights::On; phase.cues = {"DayAudio"}; break;
            case FakeEventType::Night: phase.lights = CentrePhase::Lights::OnAtNight; break;
            case FakeEventType::Vote: phase.lights = CentrePhase::Lights::On; phase.moderatorWindows = true; break;
            // Leads to onGameFinished, which the fixture counts in finished.
            case FakeEventType::End: phase.gameFinished = true; break;
            default: return std::nullopt;
        }
        return phase;
    }
    const char* unknownPhaseText() const override { return "Unknown phase in the fake centre"; }
};

// The mode's rules table for the footer.
class FakeFooter final : public GameFooter<FakeTraits> {
protected:
    // Returns the full set of flags for the phase, so a button that is not named here is off. The
    // order of the assignments doesn't matter: Day sets next first, yet the test reads the names
    // back as like, dislike, next.
    std::optional<FooterDecision> Decide(const FakeModel& model, std::int64_t, bool) override {
        FooterDecision d;
        switch (model.events->type) {
            case FakeEventType::Day: d.flags.next = d.flags.like = d.flags.dislike = true; break;
            case FakeEventType::Night: d.flags.footerText = true; d.footerText = "شب"; break;
            case FakeEventType::Vote: d.flags.vote = true; d.voteClickable = true; break;
            // A known phase with no flags gives an empty footer. Returning std::nullopt here would
            // instead treat the end as an unknown phase and leave the former buttons in place.
            case FakeEventType::End: break;
            default: return std::nullopt;
        }
        return d;
    }
    const char* unknownPhaseText() const override { return "Unknown phase in the fake footer"; }
    void PendModeration(Mafia::Presentation::Main::HomePage::HomePage&) override {}
};

// The mode's seat: the shared seat with a role label and a night-mark panel of its own.
struct FakeSeatData {
    Mafia::Core::Utilities::AvatarDetailsModel avatarDetails{};
    std::string displayName{};
    std::int64_t id = 0;
    bool isConnected = false, hasLeftTheGame = false, isDead = false, isNextTurn = false;
    // Fill hands over new data in which the quorum is 0. The 3 that the test reads during a vote
    // comes from the Vote row of the seats' phase table, carried out by the seat manager.
    std::int32_t number = 0, quorum = 0, voteCount = 0;
};
struct FakeRoleLabel {
    std::optional<int> role;
    void set_role(std::optional<int> value) { role = value; }
};
struct FakeNightMarks {
    int resets = 0;
    void DeactiveIcons() { ++resets; }
    void SetActive(bool) {}
};
class FakeSeat final : public TableSeat<FakeSeatData> {
public:
    // Copies just the id, number and death flag; the other fields of the data keep their own
    // defaults, not the row's. A test that depends on another field must copy it here first.
    void Fill(const FakePlayerRow& row) {
        auto data = std::make_shared<FakeSeatData>();
        data->id = row.id;
        data->number = row.number;
        data->isDead = row.isDead;
        // The qualification is needed because this class's own Fill hides the base one; an
        // unqualified call with two arguments would not compile.
        TableSeat::Fill(std::move(data), true);
    }
    void ResetValues() { ResetCommon(); }
    // Lets a test tap the seat without building its button or sending input through the scene.
    void Tap() { Tapped(); }
    // Points at a member of the seat, so the result is never null and stays valid exactly as long
    // as the seat does. The same holds for actionView.
    FakeRoleLabel* role() { return &label; }
    FakeNightMarks* actionView() { return &marks; }
    FakeRoleLabel label;
    FakeNightMarks marks;
};

struct FakeSeatTraits {
    using Seat = FakeSeat;
    using Model = FakeModel;
    using HubService = FakeHub;
    using EventType = FakeEventType;
    // Wider than the limit of 3 in FakeTraits: the seats also accept ShowingRole (4) and
    // GamePauseStarted (5), for which Decide returns a default SeatPhase. Unknown (9) is refused
    // before Decide runs.
    static constexpr bool KnownPhase(EventType type) { return static_cast<int>(type) <= 5; }
    // The return type is spelled out in full because the function has the same name as the type
    // and hides it inside this struct. The static local keeps the returned reference valid after
    // the call. Its 5 and 4 equal the values of GamePauseStarted and ShowingRole, so renumbering
    // the enum means changing them too.
    static const Mafia::Presentation::Main::Game::Table::VoicePhases& VoicePhases() {
        static const Mafia::Presentation::Main::Game::Table::VoicePhases phases{{}, 5, 4};
        return phases;
    }
    static constexpr const char* kUnknownEventType = "Unknown phase in the fake seats";
};

// The mode's seats: a fixed row of seats and two shared moderator seats, its phase table and
// one phase of its own.
class FakeSeats final : public SeatManager<FakeSeatTraits> {
public:
    // One entry for each SetData call, with an empty optional for a state without a phase.
    std::vector<std::optional<FakeEventType>> seen;
    int resets = 0, decided = 0, modeWork = 0, ownSeatDied = 0;
    ModeratorSeats& moderators() { return _moderators; }
    // Stores a plain pointer without taking ownership, so the seat has to outlive its use by the
    // manager. Seats fill in the order they are added: with rows 11, 12, 13 and two seats, the
    // first gets 11 and the second 12.
    void AddSeat(FakeSeat& seat) { _players.push_back(&seat); }
    // Records before handing the model to the shared code, so a phase the seats refuse is still
    // counted. This is how the tests tell a state the page held back from one that arrived but
    // drew nothing.
    void SetData(const std::shared_ptr<FakeModel>& model) override {
        seen.push_back(model->events ? std::optional(model->events->type) : std::nullopt);
        SeatManager::SetData(model);
    }
    void ResetValues() override {
        ++resets;
        SeatManager::ResetValues();
    }
    void EndOwnNight() override { ++ownSeatDied; }

protected:
    void FillSeatData(FakeSeat& seat, const FakePlayerRow& row) override { seat.Fill(row); }
    // Gifts are open only by Day in this mode.
    bool GiftBlockedPhase(FakeEventType type) const override { return type != FakeEventType::Day; }
    // Counts calls as well as deciding, so a test can show that an unknown phase never got this
    // far. Unlike the other two tables, the default returns an empty SeatPhase, not std::nullopt,
    // so End, ShowingRole and GamePauseStarted are valid phases that ask for no action.
    std::optional<SeatPhase> Decide(const FakeModel& model) override {
        ++decided;
        switch (model.events->type) {
            // The ids 11 here and 12 for the vote belong to the rows pushed by the seat manager
            // test. Changing one side alone would point the phase at a player who has no seat.
            case FakeEventType::Day: return SeatPhase{.action = SeatAction::SpeakingTurn, .playerId = 11};
            case FakeEventType::Night: return SeatPhase{.action = SeatAction::ModeWork};
            case FakeEventType::Vote: return SeatPhase{.action = SeatAction::StartVoting, .playerId = 12, .quorum = 3};
            default: return SeatPhase{};
        }
    }
    // Reached through SeatAction::ModeWork, which only the Night row asks for; one Night state
    // therefore raises the count by exactly one.
    void ModeWork(const SeatPhase&) override { ++modeWork; }
};

class FakePage final : public GameTablePage<FakeTraits, FakeController> {
public:
    FakeCentre* centre = nullptr;
    FakeFooter* footer = nullptr;
    FakeSeats* seats = nullptr;
    void Open() { OnOpen(); }

protected:
    // Reads the pointers at the time of the call, so the fixture has to set all three before the
    // page wakes and opens.
    std::vector<ITablePart<FakeModel>*> Parts() override { return {seats, footer, centre}; }
};

class FakeModeTable : public WidgetsTest::GameWidgetScene {
protected:
    FakeModeTable() {
        // The hub is bound under its concrete type, and the controller was built around the same
        // instance. An event raised on it by a test thus reaches the page and the parts alike; two
        // separate hubs would leave some of them deaf.
        container->Bind<FakeHub>().FromInstance(hub);
        container->Bind<FakeController>().FromInstance(controller);
        // Built inactive: every part is injected before it wakes.
        auto& root = t.scene().CreateObject("FakeTable", canvas);
        // Adding components to an active object would wake them at once, before their dependencies
        // and the fields set below are in place.
        root.SetActive(false);
        page = &root.AddComponent<FakePage>();
        auto& centreObject = t.scene().CreateObject("_table", &root);
        page->centre = &centreObject.AddComponent<FakeCentre>();
        page->centre->_nightBackground = &t.scene().CreateObject("_nightBackground", &centreObject);
        page->centre->_moderatorWindows = &t.scene().CreateObject("_moderatorWindows", &centreObject);
        page->centre->play = [this](const std::string& clip) { clips.push_back(clip); };
        page->centre->onGameFinished = [this](const std::shared_ptr<FakeModel>&) { ++finished; };
        auto& footerObject = t.scene().CreateObject("_footer", &root);
        page->footer = &footerObject.AddComponent<FakeFooter>();
        auto& seatsObject = t.scene().CreateObject("_players", &root);
        page->seats = &seatsObject.AddComponent<FakeSeats>();
        // Collects the ids of tapped seats in order, so a handler attached twice would show up as
        // a repeated id.
        page->seats->set_playerOnClick([this](const FakeSeatData& data) { clicked.push_back(data.id); });
        for (const char* name : {"_moderator1", "_moderator2"})
            page->seats->moderators().seats().push_back(&t.scene().CreateObject(name, &seatsObject).AddComponent<TableModerator>());
        for (const char* name : {"_seat1", "_seat2"}) {
            auto& seat = t.scene().CreateObject(name, &seatsObject).AddComponent<FakeSeat>();
            seats.push_back(&seat);
            page->seats->AddSeat(seat);
        }
        // Has to come after the whole tree is built, since objects added later would miss the
        // injection, and before SetActive, which wakes the parts.
        container->InjectGameObject(root);
        root.SetActive(true);
        page->Open();
        t.Step();
    }

    // Delivers one state and steps the scene, so a test can check the result as soon as this
    // returns. The player is always seated; a state without a phase has to be raised on the hub by
    // hand.
    void Push(FakeEventType type, std::vector<TableModeratorRow> moderators = {}, std::string game = "fake-1",
              std::vector<FakePlayerRow> players = {}) {
        hub->gameUpdated(FakeWire{{std::move(game)}, type, std::move(moderators), true, std::move(players)});
        t.Step();
    }

    // Must stay declared before the controller, whose initialiser uses it; members are initialised
    // in declaration order. Both exist before the constructor body binds them.
    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
    std::shared_ptr<FakeController> controller = std::make_shared<FakeController>(hub);
    FakePage* page = nullptr;
    std::vector<std::string> clips;
    std::vector<FakeSeat*> seats;
    std::vector<std::int64_t> clicked;
    int finished = 0;
};

TEST_F(FakeModeTable, EveryPartDrawsEachPhaseFromTheModesTablesAndAnUnknownPhaseChangesNothing) {
    struct Case {
        const char* name;
        FakeEventType type;
        std::vector<std::string> footerFlags;
        bool lights, night, moderatorWindows;
    };
    // The order of the rows matters, because the page is not reset between them. The unknown phase
    // is expected to show exactly what Vote drew, so it must directly follow that row.
    const std::vector<Case> cases = {
        {"day", FakeEventType::Day, {"like", "dislike", "next"}, true, false, false},
        {"night", FakeEventType::Night, {"footerText"}, true, true, false},
        {"vote", FakeEventType::Vote, {"vote"}, true, false, true},
        // A phase the mode does not number: the parts log it and keep what the vote drew.
        {"unknown", FakeEventType::Unknown, {"vote"}, true, false, true},
    };
    std::size_t seen = 0;
    for (const auto& c : cases) {
        Push(c.type);
        ASSERT_EQ(page->seats->seen.size(), ++seen) << c.name << ": the seats take every state of the game";
        EXPECT_EQ(page->seats->seen.back(), c.type) << c.name;
        EXPECT_EQ(page->footer->flags().Names(), c.footerFlags) << c.name;
        EXPECT_EQ(page->centre->_nightBackground->activeSelf(), c.night) << c.name;
        EXPECT_EQ(page->centre->_moderatorWindows->activeSelf(), c.moderatorWindows) << c.name;
    }
    // Four states were pushed and only Day names a cue. A second entry would mean that a later
    // phase, or the unknown one, had replayed it.
    EXPECT_EQ(clips, std::vector<std::string>{"DayAudio"}) << "the phase's cues only, once";
    EXPECT_EQ(finished, 0);
}

TEST_F(FakeModeTable, ThePageTakesOnlyItsGamesStatesUntilTheEndAndAStateWithoutAPhaseResets) {
    // The third value, 7, is the moderator's id, which is read back from the first moderator seat
    // below.
    Push(FakeEventType::Day, {{"moderator", false, 7, true, 1}});
    ASSERT_EQ(page->seats->seen.size(), 1u);
    auto* first = page->seats->moderators().seats()[0];
    EXPECT_TRUE(first->active());
    ASSERT_TRUE(first->data());
    EXPECT_EQ(first->data()->id, 7);
    EXPECT_FALSE(page->seats->moderators().seats()[1]->active()) << "a moderator seat the state does not use is hidden";

    Push(FakeEventType::Night, {}, "another-game");
    EXPECT_EQ(page->seats->seen.size(), 1u) << "another game's state is ignored";
    EXPECT_EQ(page->footer->flags().Names(), (std::vector<std::string>{"like", "dislike", "next"}));

    // Only the difference is checked, so resets made while the page was opening don't affect the
    // result.
    const int resetsBefore = page->seats->resets;
    hub->gameUpdated(FakeWire{{"fake-1"}, std::nullopt, {}, true});
    t.Step();
    EXPECT_EQ(page->seats->resets, resetsBefore + 1) << "a state without a phase resets the parts";
    EXPECT_TRUE(page->footer->flags().Names().empty());

    Push(FakeEventType::End);
    EXPECT_EQ(finished, 1) << "the centre reports the game's end once it is drawn";
    // Taken after End, so the check below holds whether or not the phaseless state was passed to
    // SetData.
    const auto taken = page->seats->seen.size();
    Push(FakeEventType::Day);
    EXPECT_EQ(page->seats->seen.size(), taken) << "nothing is applied after the game's end";
    EXPECT_EQ(finished, 1);
}

TEST_F(FakeModeTable, TheFootersCommonHubEventsActOnTheModesHub) {
    Push(FakeEventType::Day);
    hub->gamePauseRequested(7);
    t.Step();
    EXPECT_TRUE(page->footer->gamePauseRequested()) << "the pause request comes from the mode's own hub";
    page->ResetValues();
    EXPECT_FALSE(page->footer->gamePauseRequested()) << "a reset forgets the pause request";
    EXPECT_TRUE(hub->calls.empty()) << "drawing states sends nothing";
}

TEST_F(FakeModeTable, TheSeatManagerFillsTheModesSeatsAndCarriesOutItsPhaseTable) {
    // Three rows for two seats, so that the third shows what happens to a player who doesn't fit:
    // GetPlayer(13) gives null.
    const std::vector<FakePlayerRow> rows = {{.id = 11, .number = 1}, {.id = 12, .number = 2}, {.id = 13, .number = 3}};
    Push(FakeEventType::Day, {{"moderator", false, 7, true, 1}}, "fake-1", rows);
    // The seats show the first rows that fit; a row without a seat is left out.
    ASSERT_TRUE(seats[0]->playerData() && seats[1]->playerData());
    EXPECT_EQ(seats[0]->playerData()->id, 11);
    EXPECT_EQ(seats[1]->playerData()->id, 12);
    EXPECT_EQ(page->seats->GetPlayer(13), nullptr);
    EXPECT_EQ(page->seats->GetModerator(7), page->seats->moderators().seats()[0]);
    EXPECT_TRUE(page->seats->ConditionForGift()) << "a spectator without a seat sends no gifts";

    // A second state fills the seats again: the page's tap is on each seat once, not twice.
    Push(FakeEventType::Vote, {}, "fake-1", rows);
    // If the second fill had attached the handler again, this single tap would record 12 twice.
    seats[1]->Tap();
    EXPECT_EQ(clicked, std::vector<std::int64_t>{12});
    EXPECT_TRUE(seats[1]->candidate() == false) << "a seat without its vote widget draws nothing";
    EXPECT_EQ(seats[1]->playerData()->quorum, 3) << "the vote's quorum is written on every seat";
    EXPECT_EQ(page->seats->GetModerator(7), nullptr) << "a moderator who left the state answers to no id";
    EXPECT_FALSE(page->seats->moderators().seats()[0]->active());

    // The mode's own phase reaches its hook; a phase it does not number is logged and not decided.
    Push(FakeEventType::Night, {}, "fake-1", rows);
    EXPECT_EQ(page->seats->modeWork, 1);
    // Day, Vote and Night have gone through Decide by now. Comparing with a saved count shows that
    // the unknown phase added no further call.
    const int decided = page->seats->decided;
    Push(FakeEventType::Unknown, {}, "fake-1", rows);
    EXPECT_EQ(page->seats->decided, decided);
    EXPECT_EQ(page->seats->modeWork, 1);

    // The day's hub messages: an id without a seat is skipped; the own seat killed ends its night.
    hub->liked(99);
    hub->playerKilled(99);
    hub->disconnected(12);
    t.Step();
    EXPECT_FALSE(seats[1]->playerData()->isConnected);
    EXPECT_EQ(page->seats->ownSeatDied, 0);
    // The same message with a seated id marks that seat dead, while the EndOwnNight count has to
    // stay at 0.
    hub->playerKilled(12);
    t.Step();
    EXPECT_TRUE(seats[1]->isDead());
    EXPECT_EQ(page->seats->ownSeatDied, 0) << "only the own seat ends the own night";

    // The reset empties the seats' roles and details and every moderator seat.
    page->ResetValues();
    EXPECT_FALSE(seats[0]->details());
    EXPECT_FALSE(seats[0]->label.role.has_value());
}

}  // namespace
