#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/NightInterrogatorTable.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "engine/Container.hpp"

#include <algorithm>
#include <random>

namespace Mafia::Presentation::Main::InterrogatorGame::Table {

namespace {

using T = Services::HubService::Models::InterrogatorGameEventType;
using Game::Table::CentrePhase;
using Game::Table::CentreResultBox;
using Role = Domain::Enums::InterrogatorGameRole;
using Core::Utilities::StringUtils;

constexpr const char* kExitCaption = "عنوان";

template <class E>
std::string DisplayName(E value) {
    return Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(value).value_or(std::string());
}

std::string Player(const InterrogatorTable::Model& model, std::int64_t id) {
    return StringUtils::Format("بازیکن {0}", InterrogatorTable::SeatNumber(model, id));
}

CentreResultBox StatusQueryBox(const InterrogatorTable::Model& model) {
    const auto& e = model.events->statusQueryResultStartedEvent;
    const auto citizens = std::to_string(e ? e->killedCitizenCount : 0);
    const auto mafia = std::to_string(e ? e->killedMafiaCount : 0);
    return {StringUtils::Format("<color=green>شهروند:</color> {0} ", citizens) + "\n" +
                StringUtils::Format("<color=red>مافیا:</color> {0} ", mafia) + "\n",
            "استعلام وضعیت"};
}

CentreResultBox LastNightBox(const InterrogatorTable::Model& model) {
    const auto& e = model.events->lastNightResultStartedEvent;
    if (!e || e->killedPlayerIds.empty()) return {"شب گذشته هیچ کس از بازی خارج نشد", "کشتههای شب"};
    std::string text;
    for (const auto id : e->killedPlayerIds) text += Player(model, id) + "\n";
    return {text, "کشتههای شب"};
}

// The exit box and the clip that goes with it (none for no exit or a record of the vote).
std::pair<CentreResultBox, const char*> ExitBox(const InterrogatorTable::Model& model) {
    const auto& e = model.events->playerExitResultStartedEvent;
    if (e && !e->highestVoteRecordPlayerIds.empty()) {
        std::string text = "بازیکنان زیر سابقه دار شدند: \n";
        for (const auto id : e->highestVoteRecordPlayerIds) text += Player(model, id) + "\n";
        return {{text, kExitCaption}, nullptr};
    }
    if (!e || !e->playerId) return {{"هیچ کس از بازی خارج نشد", kExitCaption}, nullptr};
    const auto seat = InterrogatorTable::SeatNumber(model, *e->playerId);
    if (!e->isMafia)
        return {{StringUtils::Format("<color=yellow> بازیکن {0}</color>  بازی را ترک کرد", seat), kExitCaption},
                "PlayerExitAudio"};
    if (*e->isMafia)
        return {{StringUtils::Format("بازیکن {0} با ساید <color=red>مافیا</color> بازی را ترک کرد", seat), kExitCaption},
                "MafiaExitAudio"};
    return {{StringUtils::Format("بازیکن {0} با ساید <color=green>شهروند</color> بازی را ترک کرد", seat), kExitCaption},
            "CitizenExitAudio"};
}

}  // namespace

std::string InterrogatorTable::SeatNumber(const Model& model, std::int64_t playerId) {
    const auto seat = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == playerId; });
    return seat == model.players.end() ? std::string() : std::to_string(seat->number);
}

std::optional<CentrePhase> InterrogatorTable::Phase(const Model& model, const Random& random) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    if (!InterrogatorTableTraits::KnownPhase(e.type)) return std::nullopt;
    const bool live = model.isAudioOn;
    CentrePhase phase;
    const auto cue = [&](const char* name) {
        if (live) phase.cues.emplace_back(name);
    };
    const auto pick = [&](std::initializer_list<const char*> names) {
        const int i = random ? random(static_cast<int>(names.size())) : 0;
        cue(*(names.begin() + std::clamp(i, 0, static_cast<int>(names.size()) - 1)));
    };
    switch (e.type) {
    case T::IntroductionDayStarted: phase.cues.emplace_back("WellcomAudio"); break;
    case T::PlayerIntroductionTurnFinished:
    case T::PlayerTurnFinished:
    case T::ChallengeFinished:
    case T::DefendingFinished:
        if (std::any_of(model.players.begin(), model.players.end(), [](const auto& p) { return p.isNextTurn; }))
            pick({"NextAudio", "Next2Audio", "Next3Audio"});
        break;
    case T::IntroductionNightStarted:
    case T::NightStarted:
        phase.moderatorWindows = model.moderator.has_value();
        phase.lights = CentrePhase::Lights::OnAtNight;
        phase.lightsTurnOnAnimation = true;
        phase.cues.emplace_back("AudioBackgroundNightMusic");
        pick({"NightStartAudio", "NightStart2Audio"});
        break;
    case T::IntroductionNightFinished:
        phase.moderatorWindows = false;
        phase.lights = CentrePhase::Lights::On;
        phase.pauseMusic = true;
        break;
    case T::DayStarted: pick({"DayStartAudio", "DayStart2Audio"}); break;
    case T::NightFinished:
        phase.lights = CentrePhase::Lights::OnAtNight;
        phase.pauseMusic = true;
        break;
    case T::VotingStarted:
        if (e.votingStartedEvent && e.votingStartedEvent->isFirstPlayer) cue("VotingStartAudio");
        break;
    case T::DefenseVotingStarted:
        if (e.defenseVotingStartedEvent && e.defenseVotingStartedEvent->isFirstPlayer) cue("DefendingAudio");
        break;
    case T::StatusQueryRequestStarted:
        phase.statusCounter.emplace();
        if (const auto& request = e.statusQueryRequestStartedEvent) {
            phase.statusCounter->alivePlayerCount = request->voteNeededCount;
            phase.statusCounter->voteCount = static_cast<int>(request->playerIds.size());
        }
        cue("StatusQueryRequestAudio");
        break;
    case T::StatusQueryRequestFinished: phase.hideStatusCounter = true; break;
    case T::StatusQueryResultStarted: phase.box = StatusQueryBox(model); break;
    case T::StatusQueryResultFinished:
    case T::NightResultFinished:
    case T::PlayerExitResultFinished: phase.hideBox = true; break;
    case T::WillStarted:
        if (e.remainingSeconds > 10) cue("WillAudio");
        break;
    case T::NightResultStarted:
        phase.cues.emplace_back("LastNightAudio");
        phase.moderatorWindows = false;
        phase.box = LastNightBox(model);
        break;
    case T::PlayerExitResultStarted: {
        auto [box, clip] = ExitBox(model);
        phase.box = std::move(box);
        if (clip) cue(clip);
        break;
    }
    case T::GameFinished:
        phase.hideBox = true;
        phase.hideStatusCounter = true;
        phase.gameFinished = true;
        break;
    case T::InterrogatingStarted: cue("InterrogateActionAudio"); break;
    case T::GamePauseStarted: phase.pauseCountdown = true; break;
    case T::InterrogatorDecisionFinished: {
        const bool accepted = e.interrogatorDecisionFinishedEvent && e.interrogatorDecisionFinishedEvent->accepted;
        phase.box = accepted ? CentreResultBox{"تصمیم بازپرس رای برای <color=red>ادامه</color> روند بازپرسی است", "نتیجه بازپرسی"}
                             : CentreResultBox{"تصمیم بازپرس رای برای <color=green>پایان</color> روند بازپرسی است", "نتیجه بازپرسی"};
        cue(accepted ? "ContinueInterrogateAudio" : "EndInterrogateAudio");
        break;
    }
    default: break;  // every other phase: the lights off
    }
    return phase;
}

void InterrogatorTable::InjectDependencies(engine::DiContainer& container) {
    CentreTableSkeleton::InjectDependencies(container);
    _gameHubService = container.TryResolve<Services::HubService::IInterrogatorGameHubService>();
}

void InterrogatorTable::BindFields(engine::ui::FieldBinder& binder) {
    CentreTableSkeleton::BindFields(binder);
    binder.Bind("_nightTable", _nightTable);
}

std::optional<Domain::Enums::InterrogatorGameRole> InterrogatorTable::OwnRole() const {
    const auto& m = model();
    return m && m->player ? std::optional(m->player->role) : std::nullopt;
}

void InterrogatorTable::SetNightData(const Players::Models::InterrogatorGameNightActionModel& model) {
    if (_nightTable) _nightTable->SetDataInNight(model, OwnRole());
}

void InterrogatorTable::ResetValues() {
    SetNewPlayerActivites();
    UpdateModeratorWindows();
    ResetTable();
    if (_nightTable) _nightTable->ResetValues();
}

std::optional<CentrePhase> InterrogatorTable::Decide(const Model& model) {
    if (model.events && (model.events->type == T::IntroductionNightStarted || model.events->type == T::NightStarted)) {
        SetNewPlayerActivites();
        UpdateModeratorWindows();
    }
    if (random) return Phase(model, random);
    std::mt19937 fallback{std::random_device{}()};
    return Phase(model, [&fallback](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(fallback); });
}

bool InterrogatorTable::Moderates() const { return model() && model()->moderator.has_value(); }

void InterrogatorTable::SetNewPlayerActivites() {
    _playerActivitesMessage.assign(kLogLines, std::string());
    _interrogatorSelectedPlayerIds.clear();
}

void InterrogatorTable::UpdateModeratorWindows() {
    std::string text;
    for (const auto& line : _playerActivitesMessage)
        if (!line.empty()) text += line + "\n";
    if (_moderatorText) _moderatorText->set_persianText(text);
}

void InterrogatorTable::Write(std::size_t line, std::string text) {
    if (!Moderates() || line >= _playerActivitesMessage.size()) return;
    _playerActivitesMessage[line] = std::move(text);
    UpdateModeratorWindows();
}

void InterrogatorTable::MarkInterrogated(std::int64_t playerId, bool active) {
    constexpr std::size_t kInterrogatorLine = 13;
    if (!Moderates()) return;
    const auto& m = *model();
    if (active) {
        if (SeatNumber(m, playerId).empty()) return;
        _interrogatorSelectedPlayerIds.insert(playerId);
    } else {
        _interrogatorSelectedPlayerIds.erase(playerId);
    }
    std::vector<const Model::PlayerModel*> chosen;
    for (const auto& p : m.players)
        if (_interrogatorSelectedPlayerIds.count(p.id)) chosen.push_back(&p);
    std::sort(chosen.begin(), chosen.end(), [](auto* a, auto* b) { return a->number < b->number; });
    std::string numbers;
    for (const auto* p : chosen) numbers += (numbers.empty() ? "" : " و ") + std::to_string(p->number);
    Write(kInterrogatorLine, chosen.empty() ? std::string()
                                            : StringUtils::Format("<color=green>بازپرس </color> <color=yellow>{0} {1}</color> را انتخاب کرد",
                                                                  {chosen.size() == 1 ? "بازیکن" : "بازیکنان", numbers}));
}

void InterrogatorTable::Awake() {
    if (_nightTable) {
        _nightTable->play = [this](const std::string& clip) { PlayClip(clip); };
        _nightTable->error = [this](const std::string& text) { LogError(text); };
    }
    _subscriptions.clear();
    if (!_gameHubService) return;
    auto& hub = *_gameHubService;
    using Id = std::int64_t;
    const auto number = [this](Id id) { return model() ? SeatNumber(*model(), id) : std::string(); };
    const auto oneLine = [this, number](std::size_t line, const char* text, Id id, bool set) {
        Write(line, set ? StringUtils::Format(text, number(id)) : std::string());
    };
    auto& subs = _subscriptions;
    subs.push_back(hub.markedAsSelectAction.SubscribeScoped([this](Domain::Enums::InterrogatorGameMafiaActionType action, std::int32_t rank) {
        Write(0, StringUtils::Format("<color=red>مافیا </color>با اولویت {0} <color=red>{1}</color> را انتخاب کرد",
                                     {std::to_string(rank), DisplayName(action)}));
    }));
    subs.push_back(hub.markedAsMafiaAim.SubscribeScoped([this, number](Id id, std::int32_t rank, bool aiming) {
        if (rank < 0) return;
        Write(static_cast<std::size_t>(rank),
              aiming ? StringUtils::Format("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را برای شلیک با اولویت {1} انتخاب کرد",
                                           {number(id), std::to_string(rank)})
                     : std::string());
    }));
    subs.push_back(hub.markedAsIdentifyTheRole.SubscribeScoped([this, number](Id id, Role role, std::int32_t rank) {
        const auto line = static_cast<std::int64_t>(rank) + 3;
        if (line < 0) return;
        Write(static_cast<std::size_t>(line),
              StringUtils::Format("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را با اولویت {1} و نقش {2} انتخاب کرد",
                                  {number(id), std::to_string(rank), DisplayName(role)}));
    }));
    subs.push_back(hub.markedAsFraude.SubscribeScoped([oneLine](Id id, bool active) {
        oneLine(7, "<color=red>شیاد </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, active);
    }));
    subs.push_back(hub.markedAsTrade.SubscribeScoped([oneLine](Id id, bool isMafia, bool trade) {
        oneLine(isMafia ? 8 : 9, "<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را برای سواداگری انتخاب کرد", id, trade);
    }));
    subs.push_back(hub.sideInvestigated.SubscribeScoped([oneLine](Id id, bool) {
        oneLine(10, "<color=green>کاراگاه </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, true);
    }));
    subs.push_back(hub.markedAsProtectAgainstMafiaShoot.SubscribeScoped([oneLine](Id id, bool active) {
        oneLine(11, "<color=green>دکتر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, active);
    }));
    subs.push_back(hub.markedAsResearch.SubscribeScoped([oneLine](Id id, bool active) {
        oneLine(12, "<color=green>محقق </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, active);
    }));
    subs.push_back(hub.markedAsInterrogate.SubscribeScoped([this](Id id, bool active) { MarkInterrogated(id, active); }));
    subs.push_back(hub.statusQueryRequested.SubscribeScoped([this](Id) {
        if (_requestStatus) _requestStatus->set_voteCount(_requestStatus->voteCount() + 1);
    }));
    subs.push_back(hub.viewerCountChanged.SubscribeScoped([this](std::int32_t count) {
        if (_viewerCount) _viewerCount->set_intValue(count);
    }));
    subs.push_back(hub.mafiaTeamIntroduced.SubscribeScoped([this](const auto&) { PauseMusicNow(); }));
    // The mafia's own members hear no announcement of their own action.
    const auto announce = [this](const char* clip) {
        const auto role = OwnRole();
        if (!role || (*role != Role::Fraudster && *role != Role::Godfather && *role != Role::Nato)) PlayClip(clip);
    };
    subs.push_back(hub.mafiaIsIdentifyingTheRole.SubscribeScoped([announce] { announce("NatoStartAudio"); }));
    subs.push_back(hub.mafiaIsTrading.SubscribeScoped([announce] { announce("SudagariStartAudio"); }));
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
