#pragma once
// The header's day or night title and its message line, for every mode: one table of lines.
// The phases the modes share (by name; their numbers differ from mode to mode) have their
// lines here, written once; a mode's table is these rows, the interrogation's rows when the
// mode interrogates, and its own rows, as data. A line that names a player reads the seat
// number of the one player the state seats with the record's id; a player the state does not
// seat (or seats twice) leaves the number out.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

struct HeaderTitle {
    std::string text;
    bool night = false;  // the night picture, else the day picture
};

// What the message line does for a state.
struct HeaderMessage {
    bool known = true;                // false: a phase the line does not handle
    std::optional<std::string> text;  // none: the line keeps its text
};

// One line of a mode's table: its phase and the line a state of it shows (none: the line
// keeps its text).
template <class TModel>
struct HeaderRow {
    using EventType = decltype(TModel::EventModel::type);
    EventType type;
    std::optional<std::string> (*line)(const TModel& model);
};

namespace HeaderTexts {

inline constexpr const char* kWaiting = "لطفا تا شروع بازی منتظر بمانید";
inline constexpr const char* kSpeaking = "<color=green> بازیکن {0} </color> در حال صحبت است";
inline constexpr const char* kSpoke = "<color=green> بازیکن {0} </color> صحبتش تمام شد";
inline constexpr const char* kChallenge = "نوبت چالش <color=green> بازیکن {0} </color>";
inline constexpr const char* kVoting = "رای\u200cگیری برای <color=green> بازیکن {0} </color>";
inline constexpr const char* kDefending = "دفاعیه <color=green> بازیکن {0} </color>";
inline constexpr const char* kDefenseVoting = "رای\u200c گیری برای خروج <color=green> بازیکن {0} </color>";
inline constexpr const char* kWill = "وصیت <color=green> بازیکن {0} </color>";
inline constexpr const char* kInterrogatedSpeaking = "<color=green> بازیکن {0} </color> در حال صحبت بازپرسی است";
inline constexpr const char* kInterrogatedSpoke = "<color=green> بازیکن {0} </color> صحبت بازپرسیش تمام شد";

inline std::string Day(std::int32_t dayNumber) { return "روز " + std::to_string(dayNumber); }
inline std::string Night(std::int32_t dayNumber) { return "شب " + std::to_string(dayNumber); }
inline std::string IntroductionDay() { return "روز معارفه"; }
inline std::string IntroductionNight() { return "شب معارفه"; }

// The seat number of the one player with the id; none when no seat (or several) has it.
template <class TPlayers>
std::optional<std::int32_t> GetNumber(const TPlayers& players, std::int64_t playerId) {
    const auto seated = [&](const auto& p) { return p.id == playerId; };
    if (std::count_if(players.begin(), players.end(), seated) != 1) return std::nullopt;
    return std::find_if(players.begin(), players.end(), seated)->number;
}

// `format` with its {0} replaced by the seat number of the record's player.
template <class TModel, class TRecord>
std::string WithNumber(const TModel& model, const std::optional<TRecord>& record, std::string format) {
    std::string number;
    if (record)
        if (const auto n = GetNumber(model.players, record->playerId)) number = std::to_string(*n);
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, number);
    return format;
}

// The title of a state of a phase the mode knows: the introduction night and the nights show
// the night picture, every other phase the day (the introduction day while the day number
// is 0).
template <class TTraits>
std::optional<HeaderTitle> Title(const typename TTraits::Model& model) {
    if (!model.events || !TTraits::KnownPhase(model.events->type)) return std::nullopt;
    using T = typename TTraits::EventType;
    switch (model.events->type) {
    case T::IntroductionNightStarted:
    case T::IntroductionNightFinished: return HeaderTitle{IntroductionNight(), true};
    case T::NightStarted:
    case T::NightFinished: return HeaderTitle{Night(model.dayNumber), true};
    default: return HeaderTitle{model.dayNumber == 0 ? IntroductionDay() : Day(model.dayNumber), false};
    }
}

#define MAFIA_HEADER_TEXT(type, text) \
    { T::type, [](const TModel&) -> std::optional<std::string> { return text; } }
#define MAFIA_HEADER_PLAYER(type, record, format) \
    { T::type, [](const TModel& m) -> std::optional<std::string> { return WithNumber(m, m.events->record, format); } }

// The lines of the phases every mode has.
template <class TModel>
std::vector<HeaderRow<TModel>> CommonRows() {
    using T = typename HeaderRow<TModel>::EventType;
    return {
        MAFIA_HEADER_TEXT(ShowingRole, "توزیع کارتهای نقش"),
        MAFIA_HEADER_TEXT(IntroductionDayStarted, "روز معارفه"),
        MAFIA_HEADER_TEXT(IntroductionDayFinished, "پایان روز معارفه"),
        MAFIA_HEADER_PLAYER(PlayerIntroductionTurnStarted, playerIntroductionTurnStartedEvent, kSpeaking),
        MAFIA_HEADER_PLAYER(PlayerIntroductionTurnFinished, playerIntroductionTurnFinishedEvent, kSpoke),
        MAFIA_HEADER_TEXT(IntroductionNightStarted, "شب معارفه"),
        MAFIA_HEADER_TEXT(IntroductionNightFinished, "پایان شب معارفه"),
        {T::ShowingTurns,
         [](const TModel& m) -> std::optional<std::string> {
             return m.events->showingTurnsEvent && m.events->showingTurnsEvent->isFinal ? "راند آخر صحبت"
                                                                                        : "ترتیب نوبت بازیکن\u200cها";
         }},
        MAFIA_HEADER_TEXT(DayStarted, "آغاز روز"),
        MAFIA_HEADER_TEXT(DayFinished, "پایان روز"),
        MAFIA_HEADER_PLAYER(PlayerTurnStarted, playerTurnStartedEvent, kSpeaking),
        MAFIA_HEADER_PLAYER(PlayerTurnFinished, playerTurnFinishedEvent, kSpoke),
        MAFIA_HEADER_TEXT(NightStarted, "آغاز شب"),
        MAFIA_HEADER_TEXT(NightFinished, "پایان شب"),
        MAFIA_HEADER_PLAYER(ChallengeStarted, challengeStartedEvent, kChallenge),
        MAFIA_HEADER_PLAYER(ChallengeFinished, challengeFinishedEvent, kChallenge),
        MAFIA_HEADER_PLAYER(VotingStarted, votingStartedEvent, kVoting),
        MAFIA_HEADER_PLAYER(VotingFinished, votingFinishedEvent, kVoting),
        MAFIA_HEADER_PLAYER(DefendingStarted, defendingStartedEvent, kDefending),
        MAFIA_HEADER_PLAYER(DefendingFinished, defendingFinishedEvent, kDefending),
        MAFIA_HEADER_PLAYER(DefenseVotingStarted, defenseVotingStartedEvent, kDefenseVoting),
        MAFIA_HEADER_PLAYER(DefenseVotingFinished, defenseVotingFinishedEvent, kDefenseVoting),
        MAFIA_HEADER_TEXT(StatusQueryRequestStarted, "درخواست استعلام وضعیت"),
        MAFIA_HEADER_TEXT(StatusQueryRequestFinished, "درخواست استعلام وضعیت"),
        MAFIA_HEADER_TEXT(StatusQueryResultStarted, "نتیجه استعلام وضعیت"),
        MAFIA_HEADER_TEXT(StatusQueryResultFinished, "نتیجه استعلام وضعیت"),
        MAFIA_HEADER_PLAYER(WillStarted, willStartedEvent, kWill),
        MAFIA_HEADER_PLAYER(WillFinished, willFinishedEvent, kWill),
        MAFIA_HEADER_TEXT(NightResultStarted, "اعلان کشته های شب"),
        MAFIA_HEADER_TEXT(NightResultFinished, "اعلان کشته های شب"),
        MAFIA_HEADER_TEXT(PlayerExitResultStarted, std::nullopt),
        MAFIA_HEADER_TEXT(PlayerExitResultFinished, std::nullopt),
        MAFIA_HEADER_TEXT(GameFinished, "پایان بازی"),
        MAFIA_HEADER_TEXT(GamePauseStarted, "مدیریت ناظر"),
        MAFIA_HEADER_TEXT(GamePauseFinished, "مدیریت ناظر"),
    };
}

// The lines of the interrogation, in the modes that have it.
template <class TModel>
std::vector<HeaderRow<TModel>> InterrogationRows() {
    using T = typename HeaderRow<TModel>::EventType;
    return {
        MAFIA_HEADER_TEXT(InterrogatingStarted, "شروع بازپرسی"),
        MAFIA_HEADER_TEXT(InterrogatingFinished, "شروع بازپرسی"),
        MAFIA_HEADER_TEXT(InterrogateVotingStarted, "رای\u200cگیری بازپرسی"),
        MAFIA_HEADER_TEXT(InterrogateVotingFinished, "رای\u200cگیری بازپرسی"),
        MAFIA_HEADER_TEXT(InterrogatorDecisionStarted, "منتظر تصمیم بازپرس"),
        MAFIA_HEADER_TEXT(InterrogatorDecisionFinished, "بازپرس تصمیم گرفت"),
        MAFIA_HEADER_PLAYER(InterrogatedPlayerTurnStarted, interrogatedPlayerTurnStartedEvent, kInterrogatedSpeaking),
        MAFIA_HEADER_PLAYER(InterrogatedPlayerTurnFinished, interrogatedPlayerTurnFinishedEvent, kInterrogatedSpoke),
    };
}

#undef MAFIA_HEADER_TEXT
#undef MAFIA_HEADER_PLAYER

// The rows of several tables, in order (a later row of the same phase is never read).
template <class TModel>
std::vector<HeaderRow<TModel>> Join(std::initializer_list<std::vector<HeaderRow<TModel>>> tables) {
    std::vector<HeaderRow<TModel>> rows;
    for (const auto& table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

// The line of a state by the mode's table; not known for a phase the mode does not know or a
// state without a phase.
template <class TTraits>
HeaderMessage Message(const typename TTraits::Model& model, const std::vector<HeaderRow<typename TTraits::Model>>& rows) {
    if (!model.events || !TTraits::KnownPhase(model.events->type)) return {false, std::nullopt};
    const auto type = model.events->type;
    const auto row = std::find_if(rows.begin(), rows.end(), [type](const auto& r) { return r.type == type; });
    if (row == rows.end()) return {false, std::nullopt};
    return {true, row->line(model)};
}

}  // namespace HeaderTexts

}  // namespace Mafia::Presentation::Main::Game::Table
