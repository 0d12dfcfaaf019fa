#pragma once
// The header's day or night title and the message line of the phases the Interrogator and
// Commando modes share, over a mode's state model and event enumeration (the shared phases
// have the same names in both). A player the state seats never or more than once is named
// without a number.

#include "Scripts/Presentation/Main/Game/Table/HeaderTexts.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::Game::Table::HeaderLines {

// The title and the line the header draws.
using Title = HeaderTitle;
using Line = HeaderMessage;

inline constexpr const char* kSpeaking = "<color=green> بازیکن {0} </color> در حال صحبت است";
inline constexpr const char* kSpoke = "<color=green> بازیکن {0} </color> صحبتش تمام شد";

using HeaderTexts::WithNumber;

// The introduction night, the night of the day, or the day (of introduction on day 0).
template <class TModel>
Title DayOrNight(const TModel& model) {
    using T = decltype(model.events->type);
    switch (model.events->type) {
    case T::IntroductionNightStarted:
    case T::IntroductionNightFinished: return {"شب معارفه", true};
    case T::NightStarted:
    case T::NightFinished: return {"شب " + std::to_string(model.dayNumber), true};
    default: return {model.dayNumber == 0 ? "روز معارفه" : "روز " + std::to_string(model.dayNumber), false};
    }
}

// The line of a shared phase; none for a phase the mode writes itself. `voting` is the mode's
// vote line.
template <class TModel>
std::optional<Line> Shared(const TModel& model, const char* voting) {
    using T = decltype(model.events->type);
    const auto& e = *model.events;
    const auto text = [](std::string s) { return Line{true, std::move(s)}; };
    const auto of = [&](const auto& record, const char* format) { return text(WithNumber(model, record, format)); };
    const char* challenge = "نوبت چالش <color=green> بازیکن {0} </color>";
    const char* defending = "دفاعیه <color=green> بازیکن {0} </color>";
    const char* defenseVoting = "رای گیری برای خروج <color=green> بازیکن {0} </color>";
    const char* will = "وصیت <color=green> بازیکن {0} </color>";
    switch (e.type) {
    case T::ShowingRole: return text("توزیع کارتهای نقش");
    case T::IntroductionDayStarted: return text("روز معارفه");
    case T::IntroductionDayFinished: return text("پایان روز معارفه");
    case T::PlayerIntroductionTurnStarted: return of(e.playerIntroductionTurnStartedEvent, kSpeaking);
    case T::PlayerIntroductionTurnFinished: return of(e.playerIntroductionTurnFinishedEvent, kSpoke);
    case T::IntroductionNightStarted: return text("شب معارفه");
    case T::IntroductionNightFinished: return text("پایان شب معارفه");
    case T::ShowingTurns:
        return text(e.showingTurnsEvent && e.showingTurnsEvent->isFinal ? "راند آخر صحبت" : "ترتیب نوبت بازیکنها");
    case T::DayStarted: return text("آغاز روز");
    case T::DayFinished: return text("پایان روز");
    case T::PlayerTurnStarted: return of(e.playerTurnStartedEvent, kSpeaking);
    case T::PlayerTurnFinished: return of(e.playerTurnFinishedEvent, kSpoke);
    case T::NightStarted: return text("آغاز شب");
    case T::NightFinished: return text("پایان شب");
    case T::ChallengeStarted: return of(e.challengeStartedEvent, challenge);
    case T::ChallengeFinished: return of(e.challengeFinishedEvent, challenge);
    case T::VotingStarted: return of(e.votingStartedEvent, voting);
    case T::VotingFinished: return of(e.votingFinishedEvent, voting);
    case T::DefendingStarted: return of(e.defendingStartedEvent, defending);
    case T::DefendingFinished: return of(e.defendingFinishedEvent, defending);
    case T::DefenseVotingStarted: return of(e.defenseVotingStartedEvent, defenseVoting);
    case T::DefenseVotingFinished: return of(e.defenseVotingFinishedEvent, defenseVoting);
    case T::StatusQueryRequestStarted:
    case T::StatusQueryRequestFinished: return text("درخواست استعلام وضعیت");
    case T::StatusQueryResultStarted:
    case T::StatusQueryResultFinished: return text("نتیجه استعلام وضعیت");
    case T::WillStarted: return of(e.willStartedEvent, will);
    case T::WillFinished: return of(e.willFinishedEvent, will);
    case T::GameFinished: return text("پایان بازی");
    case T::GamePauseStarted:
    case T::GamePauseFinished: return text("مدیریت ناظر");
    case T::PlayerExitResultStarted:
    case T::PlayerExitResultFinished: return Line{true, std::nullopt};  // the exit results leave the line as it is
    default: return std::nullopt;
    }
}

}  // namespace Mafia::Presentation::Main::Game::Table::HeaderLines
