#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentrePhases.hpp"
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

}  // namespace

std::string InterrogatorTable::SeatNumber(const Model& model, std::int64_t playerId) {
    return Game::Table::CentrePhases::SeatNumber(model, playerId);
}

std::optional<CentrePhase> InterrogatorTable::Phase(const Model& model, const Random& random) {
    namespace Shared = Game::Table::CentrePhases;
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    if (!InterrogatorTableTraits::KnownPhase(e.type)) return std::nullopt;
    CentrePhase phase;
    const Shared::Cues cues{phase, model.isAudioOn, random};
    if (Shared::SharedPhase(model, cues, "AudioBackgroundNightMusic")) return phase;
    switch (e.type) {
    case T::NightResultFinished: phase.hideBox = true; break;
    case T::WillStarted:
        if (e.remainingSeconds > 10) cues.Live("WillAudio");
        break;
    case T::NightResultStarted: {
        cues.Always("LastNightAudio");
        phase.moderatorWindows = false;
        const auto& night = e.lastNightResultStartedEvent;
        phase.box = !night || night->killedPlayerIds.empty()
                        ? CentreResultBox{Shared::kNobodyKilled, Shared::kNightDeadCaption}
                        : CentreResultBox{Shared::PlayerLines(model, night->killedPlayerIds), Shared::kNightDeadCaption};
        break;
    }
    case T::PlayerExitResultStarted: {
        const auto& exit = e.playerExitResultStartedEvent;
        if (auto box = Shared::ExitWithoutSide(model, exit, kExitCaption)) {
            phase.box = std::move(box);
            break;
        }
        auto [box, clip] = Shared::ExitWithSide(model, *exit, kExitCaption);
        phase.box = std::move(box);
        cues.Live(clip);
        break;
    }
    case T::InterrogatingStarted: cues.Live("InterrogateActionAudio"); break;
    case T::GamePauseStarted: phase.pauseCountdown = true; break;
    case T::InterrogatorDecisionFinished: {
        const bool accepted = e.interrogatorDecisionFinishedEvent && e.interrogatorDecisionFinishedEvent->accepted;
        phase.box = accepted ? CentreResultBox{"تصمیم بازپرس رای برای <color=red>ادامه</color> روند بازپرسی است", "نتیجه بازپرسی"}
                             : CentreResultBox{"تصمیم بازپرس رای برای <color=green>پایان</color> روند بازپرسی است", "نتیجه بازپرسی"};
        cues.Live(accepted ? "ContinueInterrogateAudio" : "EndInterrogateAudio");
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
    ResetTable();
    if (_nightTable) _nightTable->ResetValues();
}

std::optional<CentrePhase> InterrogatorTable::Decide(const Model& model) {
    if (model.events && (model.events->type == T::IntroductionNightStarted || model.events->type == T::NightStarted)) {
        SetNewPlayerActivites();
    }
    if (random) return Phase(model, random);
    std::mt19937 fallback{std::random_device{}()};
    return Phase(model, [&fallback](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(fallback); });
}

bool InterrogatorTable::Moderates() const { return model() && model()->moderator.has_value(); }

void InterrogatorTable::SetNewPlayerActivites() {
    ResetNightLog();
    _interrogatorSelectedPlayerIds.clear();
}

void InterrogatorTable::Write(std::size_t line, std::string text) {
    if (Moderates()) WriteNightLog(line, std::move(text));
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
    AddCommonReactions(hub, subs);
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
