/*
 * Drives the centre of the table and the moderator's night log. For a state, Decide clears the log
 * if a night begins and then has Phase choose the box, sounds and flags, trying the shared phases
 * before the mode's own. Between states, the hub callbacks set up in AddReactions write the
 * night's choices to numbered log lines. Interrogated players share one line, so their ids are
 * collected in a set that must be cleared together with the log.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentrePhases.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

#include <algorithm>
#include <array>
#include <vector>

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
    // A value without a display name gives an empty text, so the sentence built around it is still
    // written.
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
    // No phase is returned for a state without events or of an unknown type. A known type gives at
    // least a default phase, even if no case below fills it.
    if (!InterrogatorTableTraits::KnownPhase(e.type)) return std::nullopt;
    CentrePhase phase;
    const Shared::Cues cues{phase, model.isAudioOn, random};
    // Has the first say: for a type it handles, the switch below is not reached, so a case added
    // there for that type would have no effect.
    if (Shared::SharedPhase(model, cues, "AudioBackgroundNightMusic")) return phase;
    switch (e.type) {
    case T::NightResultFinished: phase.hideBox = true; break;
    case T::WillStarted:
        // With 11 seconds left the clip is cued, with 10 it is not.
        if (e.remainingSeconds > 10) cues.Live("WillAudio");
        break;
    case T::NightResultStarted: {
        cues.Always("LastNightAudio");
        phase.moderatorWindows = false;
        const auto& night = e.lastNightResultStartedEvent;
        // A missing record and an empty list of killed players read the same: nobody was killed.
        phase.box = !night || night->killedPlayerIds.empty()
                        ? CentreResultBox{Shared::kNobodyKilled, Shared::kNightDeadCaption}
                        : CentreResultBox{Shared::PlayerLines(model, night->killedPlayerIds), Shared::kNightDeadCaption};
        break;
    }
    case T::PlayerExitResultStarted: {
        const auto& exit = e.playerExitResultStartedEvent;
        // This test has to stay first. ExitWithSide below dereferences the record, so the case of
        // a missing record must end here.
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
        // A missing record counts as not accepted, so the text and the clip both announce the end
        // of the interrogation.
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

std::optional<Domain::Enums::InterrogatorGameRole> InterrogatorTable::OwnRole() const {
    const auto& m = model();
    // None while no state is held or the state has no own player.
    return m && m->player ? std::optional(m->player->role) : std::nullopt;
}

void InterrogatorTable::SetNightData(const Players::Models::InterrogatorGameNightActionModel& model) {
    // The role is read from the held state at this moment, so that state must be in place before
    // the night notice is passed on.
    if (_nightTable) _nightTable->SetDataInNight(model, OwnRole());
}

void InterrogatorTable::ResetValues() {
    SetNewPlayerActivites();
    NightCentreTable::ResetValues();
}

std::optional<CentrePhase> InterrogatorTable::Decide(const Model& model) {
    // Cleared before the phase is worked out. Other phases leave the log alone, so the night's
    // lines stay readable after it ends.
    if (model.events && (model.events->type == T::IntroductionNightStarted || model.events->type == T::NightStarted)) {
        SetNewPlayerActivites();
    }
    return PhaseOf(model, &InterrogatorTable::Phase);
}

void InterrogatorTable::SetNewPlayerActivites() {
    ResetNightLog();
    // Cleared with the log; otherwise the first choice of the next night would be listed together
    // with the players of the last one.
    _interrogatorSelectedPlayerIds.clear();
}

void InterrogatorTable::MarkInterrogated(std::int64_t playerId, bool active) {
    constexpr std::size_t kInterrogatorLine = 13;
    // Must come before the next line, which dereferences the held model without a test of its own.
    if (!Moderates()) return;
    const auto& m = *model();
    if (active) {
        // A player without a seat number is not added. Removal below needs no such test, since
        // erasing an absent id does nothing.
        if (SeatNumber(m, playerId).empty()) return;
        _interrogatorSelectedPlayerIds.insert(playerId);
    } else {
        _interrogatorSelectedPlayerIds.erase(playerId);
    }
    std::vector<const Model::PlayerModel*> chosen;
    // Rebuilt from the held players on each call, so an id that has left the list drops out of the
    // line. Choosing seat 7 and then seat 3 lists 3 before 7, with the plural word; one player
    // gets the singular.
    for (const auto& p : m.players)
        if (_interrogatorSelectedPlayerIds.count(p.id)) chosen.push_back(&p);
    std::sort(chosen.begin(), chosen.end(), [](auto* a, auto* b) { return a->number < b->number; });
    std::string numbers;
    for (const auto* p : chosen) numbers += (numbers.empty() ? "" : " و ") + std::to_string(p->number);
    // When the last choice is withdrawn, an empty text replaces the line.
    Write(kInterrogatorLine, chosen.empty() ? std::string()
                                            : StringUtils::Format("<color=green>بازپرس </color> <color=yellow>{0} {1}</color> را انتخاب کرد",
                                                                  {chosen.size() == 1 ? "بازیکن" : "بازیکنان", numbers}));
}

void InterrogatorTable::AddReactions(Services::HubService::IInterrogatorGameHubService& hub) {
    using Id = std::int64_t;
    // The callbacks below capture this helper by value, because they run after this function has
    // returned and its locals are gone.
    const auto oneLine = [this](std::size_t line, const char* text, Id id, bool set) { WriteSeatLine(line, text, id, set); };
    auto& subs = _subscriptions;
    subs.push_back(hub.markedAsSelectAction.SubscribeScoped([this](Domain::Enums::InterrogatorGameMafiaActionType action, std::int32_t rank) {
        Write(0, StringUtils::Format("<color=red>مافیا </color>با اولویت {0} <color=red>{1}</color> را انتخاب کرد",
                                     {std::to_string(rank), DisplayName(action)}));
    }));
    subs.push_back(hub.markedAsMafiaAim.SubscribeScoped([this](Id id, std::int32_t rank, bool aiming) {
        Write(rank, aiming ? StringUtils::Format("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را برای شلیک با اولویت {1} انتخاب کرد",
                                                 {SeatNumberOf(id), std::to_string(rank)})
                           : std::string());
    }));
    subs.push_back(hub.markedAsIdentifyTheRole.SubscribeScoped([this](Id id, Role role, std::int32_t rank) {
        Write(std::int64_t{rank} + 3,
              StringUtils::Format("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را با اولویت {1} و نقش {2} انتخاب کرد",
                                  {SeatNumberOf(id), std::to_string(rank), DisplayName(role)}));
    }));
    subs.push_back(hub.markedAsFraude.SubscribeScoped([oneLine](Id id, bool active) {
        oneLine(7, "<color=red>شیاد </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, active);
    }));
    subs.push_back(hub.markedAsTrade.SubscribeScoped([oneLine](Id id, bool isMafia, bool trade) {
        // Separate lines for the mafia player and the other one, so the two halves of a trade do
        // not overwrite each other.
        oneLine(isMafia ? 8 : 9, "<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را برای سواداگری انتخاب کرد", id, trade);
    }));
    // The answer is ignored and the line is set on every call: the log tells who was investigated,
    // not the result.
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
    constexpr std::array actors{Role::Fraudster, Role::Godfather, Role::Nato};
    subs.push_back(hub.mafiaIsIdentifyingTheRole.SubscribeScoped([this, actors] { Announce("NatoStartAudio", actors); }));
    subs.push_back(hub.mafiaIsTrading.SubscribeScoped([this, actors] { Announce("SudagariStartAudio", actors); }));
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Table
