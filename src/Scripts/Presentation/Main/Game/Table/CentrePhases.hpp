#pragma once
// What the centre table does in the phases the Interrogator and Commando modes share, and the
// texts of their result boxes, over a mode's state model and its event enumeration (the shared
// phases have the same names in both). A mode's phase table asks SharedPhase first and decides
// the rest itself.

#include "Scripts/Core/Utilities/StringUtils.hpp"
#include "Scripts/Presentation/Main/Game/Table/CentreTable.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table::CentrePhases {

// A uniform random integer from 0 to the bound, exclusive (the phases' alternative clips).
using Random = std::function<int(int bound)>;

// The seat number of the player; empty when the state does not seat the id.
template <class TModel>
std::string SeatNumber(const TModel& model, std::int64_t playerId) {
    const auto seat = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == playerId; });
    return seat == model.players.end() ? std::string() : std::to_string(seat->number);
}

template <class TModel>
std::string Player(const TModel& model, std::int64_t id) {
    return Core::Utilities::StringUtils::Format("بازیکن {0}", SeatNumber(model, id));
}

// One line per player, each ended by a line break.
template <class TModel>
std::string PlayerLines(const TModel& model, const std::vector<std::int64_t>& ids) {
    std::string text;
    for (const auto id : ids) text += Player(model, id) + "\n";
    return text;
}

inline constexpr const char* kNightDeadCaption = "کشتههای شب";
inline constexpr const char* kNobodyKilled = "شب گذشته هیچ کس از بازی خارج نشد";

// The clips of a phase: those of the narrator only for a live state (a hub push).
struct Cues {
    CentrePhase& phase;
    bool live;
    const Random& random;

    void Live(const char* name) const {
        if (live) phase.cues.emplace_back(name);
    }
    void Always(const char* name) const { phase.cues.emplace_back(name); }
    void Pick(std::initializer_list<const char*> names) const {
        const int i = random ? random(static_cast<int>(names.size())) : 0;
        Live(*(names.begin() + std::clamp(i, 0, static_cast<int>(names.size()) - 1)));
    }
};

// The exit by vote's box when nobody's side is told: the players with the most votes as
// recorded, or nobody left; none when a player left (the mode tells how).
template <class TModel, class TRecord>
std::optional<CentreResultBox> ExitWithoutSide(const TModel& model, const std::optional<TRecord>& e, const char* caption) {
    if (e && !e->highestVoteRecordPlayerIds.empty())
        return CentreResultBox{"بازیکنان زیر سابقه دار شدند: \n" + PlayerLines(model, e->highestVoteRecordPlayerIds), caption};
    if (!e || !e->playerId) return CentreResultBox{"هیچ کس از بازی خارج نشد", caption};
    return std::nullopt;
}

// A player's exit with the side the server told (or did not), and its clip.
template <class TModel, class TRecord>
std::pair<CentreResultBox, const char*> ExitWithSide(const TModel& model, const TRecord& e, const char* caption) {
    using Core::Utilities::StringUtils;
    const auto seat = SeatNumber(model, e.playerId.value_or(0));
    if (!e.isMafia)
        return {{StringUtils::Format("<color=yellow> بازیکن {0}</color>  بازی را ترک کرد", seat), caption}, "PlayerExitAudio"};
    if (*e.isMafia)
        return {{StringUtils::Format("بازیکن {0} با ساید <color=red>مافیا</color> بازی را ترک کرد", seat), caption}, "MafiaExitAudio"};
    return {{StringUtils::Format("بازیکن {0} با ساید <color=green>شهروند</color> بازی را ترک کرد", seat), caption},
            "CitizenExitAudio"};
}

// The phases drawn alike by the modes: false for a phase the mode draws itself (its `phase`
// is then untouched). `nightMusic` is the mode's night music.
template <class TModel>
bool SharedPhase(const TModel& model, const Cues& cues, const char* nightMusic) {
    using T = decltype(model.events->type);
    auto& phase = cues.phase;
    const auto& e = *model.events;
    switch (e.type) {
    case T::IntroductionDayStarted: cues.Always("WellcomAudio"); return true;
    case T::PlayerIntroductionTurnFinished:
    case T::PlayerTurnFinished:
    case T::ChallengeFinished:
    case T::DefendingFinished:
        if (std::any_of(model.players.begin(), model.players.end(), [](const auto& p) { return p.isNextTurn; }))
            cues.Pick({"NextAudio", "Next2Audio", "Next3Audio"});
        return true;
    case T::IntroductionNightStarted:
    case T::NightStarted:
        phase.moderatorWindows = model.moderator.has_value();
        phase.lights = CentrePhase::Lights::OnAtNight;
        phase.lightsTurnOnAnimation = true;
        cues.Always(nightMusic);
        cues.Pick({"NightStartAudio", "NightStart2Audio"});
        return true;
    case T::IntroductionNightFinished:
        phase.moderatorWindows = false;
        phase.lights = CentrePhase::Lights::On;
        phase.pauseMusic = true;
        return true;
    case T::DayStarted: cues.Pick({"DayStartAudio", "DayStart2Audio"}); return true;
    case T::NightFinished:
        phase.lights = CentrePhase::Lights::OnAtNight;
        phase.pauseMusic = true;
        return true;
    case T::VotingStarted:
        if (e.votingStartedEvent && e.votingStartedEvent->isFirstPlayer) cues.Live("VotingStartAudio");
        return true;
    case T::DefenseVotingStarted:
        if (e.defenseVotingStartedEvent && e.defenseVotingStartedEvent->isFirstPlayer) cues.Live("DefendingAudio");
        return true;
    case T::StatusQueryRequestStarted:
        phase.statusCounter.emplace();
        if (const auto& request = e.statusQueryRequestStartedEvent) {
            phase.statusCounter->alivePlayerCount = request->voteNeededCount;
            phase.statusCounter->voteCount = static_cast<int>(request->playerIds.size());
        }
        cues.Live("StatusQueryRequestAudio");
        return true;
    case T::StatusQueryRequestFinished: phase.hideStatusCounter = true; return true;
    case T::StatusQueryResultStarted: {
        using Core::Utilities::StringUtils;
        const auto& r = e.statusQueryResultStartedEvent;
        phase.box = CentreResultBox{
            StringUtils::Format("<color=green>شهروند:</color> {0} ", std::to_string(r ? r->killedCitizenCount : 0)) + "\n" +
                StringUtils::Format("<color=red>مافیا:</color> {0} ", std::to_string(r ? r->killedMafiaCount : 0)) + "\n",
            "استعلام وضعیت"};
        return true;
    }
    case T::StatusQueryResultFinished:
    case T::PlayerExitResultFinished: phase.hideBox = true; return true;
    case T::GameFinished:
        phase.hideBox = true;
        phase.hideStatusCounter = true;
        phase.gameFinished = true;
        return true;
    default: return false;
    }
}

}  // namespace Mafia::Presentation::Main::Game::Table::CentrePhases
