/*
 * Drives the centre of the Commando table along two paths. A full game state goes through Decide
 * to Phase, which turns the event into a description of box, lights, countdown and sound, trying
 * the shared phases before the mode's own. Hub events between states go through the handlers set
 * up in AddReactions, which play clips, open the shot box or write the moderator's night log. The
 * log's numbered rows are shared out between the actions, and Decide empties it when a night
 * starts.
 */
#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"

#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"

#include <array>
#include <string>

namespace Mafia::Presentation::Main::CommandoGame::Table {

namespace {

using T = Services::HubService::Models::CommandoGameEventType;
using Game::Table::CentrePhase;
using Game::Table::CentreResultBox;
using Role = Domain::Enums::CommandoGameRole;
using Core::Utilities::StringUtils;
namespace Shared = Game::Table::CentrePhases;

constexpr const char* kResultCaption = "نتیجه";

template <class E>
std::string DisplayName(E value) {
    // A value without a display name becomes empty text, so the log line is still written.
    return Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(value).value_or(std::string());
}

// The night's dead; with the commando's successful shot the city is congratulated and one of
// the commando's two clips plays instead of the night's dead clip.
void LastNight(const CommandoTable::Model& model, const Shared::Cues& cues) {
    const auto& night = model.events->lastNightResultStartedEvent;
    auto& phase = cues.phase;
    // Set before the branches, so it holds for all three outcomes below.
    phase.moderatorWindows = false;
    // A missing result is treated like an empty list of dead: nobody was killed.
    if (!night || night->killedPlayerIds.empty()) {
        phase.box = CentreResultBox{Shared::kNobodyKilled, Shared::kNightDeadCaption};
        cues.Live("DeadOfTheNightAudio");
        return;
    }
    auto text = Shared::PlayerLines(model, night->killedPlayerIds);
    // The commando's success is looked at only after a death is known, so with no dead the
    // congratulation cannot appear.
    if (!night->citizenSuccessfulShooting) {
        phase.box = CentreResultBox{text, Shared::kNightDeadCaption};
        cues.Live("DeadOfTheNightAudio");
        return;
    }
    phase.box = CentreResultBox{text + "\n" + "<color=green>تبریک به شهر با این تکاورش!</color>", Shared::kNightDeadCaption};
    // Two clip names are offered and one is picked, where the other outcomes name a single clip.
    cues.Pick({"SuccessCommandoActionAudio", "SuccessCommando2ActionAudio"});
}

// The vote's exit: without `exited` nobody's side is told; false is the guard who stays.
void PlayerExit(const CommandoTable::Model& model, const Shared::Cues& cues) {
    const auto& e = model.events->playerExitResultStartedEvent;
    auto& phase = cues.phase;
    // The flag has three states: missing, false and true. Missing is tested first because the
    // lines below read its value.
    if (!e || !e->exited) {
        // If the shared text finds nothing to say, the box states that nobody left the game. No
        // clip is cued on this path.
        phase.box = Shared::ExitWithoutSide(model, e, "عنوان").value_or(CentreResultBox{"هیچ کس از بازی خارج نشد", "عنوان"});
        return;
    }
    if (!*e->exited) {
        phase.box = CentreResultBox{
            StringUtils::Format("<color=green>بازیکن {0}</color> نگهبان است و همچنان در بازی میماند",
                                Shared::SeatNumber(model, e->playerId.value_or(0))),
            kResultCaption};
        cues.Live("ThePlayerIsGuardAudio");
        return;
    }
    // Reached only when the flag is present and true. The helper returns the box and the clip
    // together, so text and sound describe the same exit.
    auto [box, clip] = Shared::ExitWithSide(model, *e, kResultCaption);
    phase.box = std::move(box);
    cues.Live(clip);
}

}  // namespace

// Builds the text alone. The shot handler checks that the player has a seat before calling it,
// since the seat number goes straight into the sentence.
CentreResultBox CommandoTable::ShotBox(const Model& model, std::int64_t playerId, bool isRealBullet) {
    const auto seat = Shared::SeatNumber(model, playerId);
    return {isRealBullet ? StringUtils::Format("به<color=green> بازیکن {0}</color> شلیک شد و تیر <color=red>جنگی</color> بود", seat)
                         : StringUtils::Format("به <color=green> بازیکن {0}</color> شلیک شد و تیر <color=yellow>مشقی</color> بود", seat),
            kResultCaption};
}

std::optional<CentrePhase> CommandoTable::Phase(const Model& model, const Random& random) {
    // No event or a phase the mode does not know gives no decision at all, which differs from
    // returning a default phase.
    if (!model.events || !CommandoTableTraits::KnownPhase(model.events->type)) return std::nullopt;
    CentrePhase phase;
    // The cues write into this phase by reference, so the helpers called below fill the object
    // that is returned.
    const Shared::Cues cues{phase, model.isAudioOn, random};
    // When the shared rules claim the event the phase is already filled and the switch is skipped.
    // A case added below for such an event would never run.
    if (Shared::SharedPhase(model, cues, "AudioCommandoBackgroundNightMusic")) return phase;
    switch (model.events->type) {
    case T::LastNightResultFinished:
    case T::ShootTurnFinished: phase.hideBox = true; break;
    case T::LastNightResultStarted: LastNight(model, cues); break;
    case T::PlayerExitResultStarted: PlayerExit(model, cues); break;
    case T::GamePauseStarted:
        phase.pauseCountdown = true;
        // A pause leaves the lights as they were, both at its start and at its end, instead of
        // taking the default.
        phase.lights = CentrePhase::Lights::Kept;
        break;
    case T::GamePauseFinished: phase.lights = CentrePhase::Lights::Kept; break;
    default: break;  // every other phase (the will and the shoot turn's start included): the lights off
    }
    return phase;
}

void CommandoTable::SetNightData(const Players::Models::CommandoGameNightActionModel& model) {
    if (_nightTable) _nightTable->SetDataInNight(model);
}

std::optional<CentrePhase> CommandoTable::Decide(const Model& model) {
    // The log is emptied at the start of the introduction night and of each later night, before
    // the phase is worked out. Other states leave it, so the lines stay readable after the night.
    if (model.events && (model.events->type == T::IntroductionNightStarted || model.events->type == T::NightStarted))
        ResetNightLog();
    return PhaseOf(model, &CommandoTable::Phase);
}

void CommandoTable::AddReactions(Services::HubService::ICommandoGameHubService& hub) {
    auto& subs = _subscriptions;
    using Id = std::int64_t;
    // Handlers take this helper by copy, because it is a local that is gone once AddReactions
    // returns.
    const auto line = [this](std::int64_t at, const char* text, Id id, bool set) { WriteSeatLine(at, text, id, set); };
    AddCommonReactions(hub, subs);
    subs.push_back(hub.mafiaTeamIntroduced.SubscribeScoped([this](const auto&) { PauseMusicNow(); }));
    // The mafia's own members hear no announcement of their own action.
    subs.push_back(hub.mafiaIsIdentifyingTheRole.SubscribeScoped(
        [this] { Announce("NatoStartAudio", std::array{Role::HostageTaker, Role::Godfather, Role::Nato}); }));
    // A shot at nobody at the table opens no box naming nobody.
    subs.push_back(hub.shooted.SubscribeScoped([this](Id id, bool isRealBullet) {
        // The box is built from the last state, so a shot arriving before any state is ignored.
        if (!model()) return;
        if (SeatNumberOf(id).empty()) {
            LogError("A shot: player " + std::to_string(id) + " has no seat");
            return;
        }
        ShowResultBox(ShotBox(*model(), id, isRealBullet));
        PlayClip(isRealBullet ? "AudioRealBullet" : "AudioFakeBullet");
    }));
    subs.push_back(hub.playerIsReadyToShoot.SubscribeScoped([this](Id) { PlayClip("AudioPlayerIsReadyToShoot"); }));

    subs.push_back(hub.markedAsTakeHostage.SubscribeScoped([line](Id id, bool taking) {
        line(0, "<color=red>گروگانگیر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, taking);
    }));
    subs.push_back(hub.markedAsSelectAction.SubscribeScoped([this](Domain::Enums::CommadnoGameMafiaActionType action, std::int32_t rank) {
        // Row 1 holds the mafia's choice of action. The message has no withdrawal flag, so each
        // one writes a line.
        Write(1, StringUtils::Format("<color=red>مافیا با اولویت {0} </color> <color=red>{1}</color> را انتخاب کرد",
                                     {std::to_string(rank), DisplayName(action)}));
    }));
    subs.push_back(hub.markedAsMafiaAim.SubscribeScoped([this](Id id, std::int32_t rank, bool aiming) {
        // Ranks 1 to 3 fill rows 2 to 4, one per aiming member. Rank 0 would land on row 1 and
        // rank 4 on row 5, which belong to other actions. A withdrawn aim writes empty text to the
        // same row.
        Write(std::int64_t{rank} + 1,
              aiming ? StringUtils::Format("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را برای شلیک با اولویت {1} انتخاب کرد",
                                           {SeatNumberOf(id), std::to_string(rank)})
                     : std::string());
    }));
    subs.push_back(hub.markedAsIdentifyTheRole.SubscribeScoped([this](Id id, Role role, std::int32_t rank) {
        // Ranks 1 to 3 fill rows 5 to 7, between the aims and the detective's row 8.
        Write(std::int64_t{rank} + 4,
              StringUtils::Format("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را با اولویت {1} و نقش {2} انتخاب کرد",
                                  {SeatNumberOf(id), std::to_string(rank), DisplayName(role)}));
    }));
    // The second value is ignored, so the log says who was investigated but not the answer.
    subs.push_back(hub.sideInvestigated.SubscribeScoped([line](Id id, bool) {
        line(8, "<color=green>کاراگاه </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, true);
    }));
    subs.push_back(hub.markedAsProtectAgainstMafiaShoot.SubscribeScoped([line](Id id, bool active) {
        line(9, "<color=green>دکتر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, active);
    }));
    subs.push_back(hub.markedAsProtectAgainstHostageTaker.SubscribeScoped([line](Id id, bool protecting) {
        line(10, "<color=green>نگهبان </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, protecting);
    }));
    subs.push_back(hub.markedAsCitizenAim.SubscribeScoped([line](Id id, bool aiming) {
        line(11, "<color=green>تکاور </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", id, aiming);
    }));
    subs.push_back(hub.markedAsGiveGun.SubscribeScoped([line](Id id, bool hasBullet) {
        // Real and blank guns have separate rows, so one of each can be listed together. A second
        // gun of the same kind goes to the row of the first.
        line(hasBullet ? 12 : 13,
             hasBullet ? "<color=green>تفنگدار </color> به <color=yellow>بازیکن {0}</color> تفنگ جنگی داد"
                       : "<color=green>تفنگدار </color> به <color=yellow>بازیکن {0}</color> تفنگ مشقی داد",
             id, true);
    }));
    // The event names the player but not the kind of gun, so both gun rows are emptied.
    subs.push_back(hub.gunTaken.SubscribeScoped([this](Id) {
        Write(12, std::string());
        Write(13, std::string());
    }));
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Table
