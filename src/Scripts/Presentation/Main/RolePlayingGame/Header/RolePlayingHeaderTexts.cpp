#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingHeaderTexts.hpp"

#include <algorithm>
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

namespace {
using T = Services::HubService::Models::RolePlayingGameEventType;
using Model = RolePlayingHeaderTexts::Model;

// `format` with its {0} replaced by the player's seat number; a player without a seat leaves
// the text without a number.
template <class TRecord>
std::string WithNumber(const Model& model, const std::optional<TRecord>& record, std::string format) {
    std::string number;
    if (record)
        if (const auto n = RolePlayingHeaderTexts::GetNumber(model.players, record->playerId)) number = std::to_string(*n);
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, number);
    return format;
}

const char* kSpeaking = "<color=green> بازیکن {0} </color> در حال صحبت است";
const char* kSpoke = "<color=green> بازیکن {0} </color> صحبتش تمام شد";
const char* kChallenge = "نوبت چالش <color=green> بازیکن {0} </color>";
const char* kVoting = "رای\u200cگیری برای <color=green> بازیکن {0} </color>";
const char* kDefending = "دفاعیه <color=green> بازیکن {0} </color>";
const char* kDefenseVoting = "رای\u200c گیری برای خروج <color=green> بازیکن {0} </color>";
const char* kWill = "وصیت <color=green> بازیکن {0} </color>";
const char* kShoot = "نوبت شلیک <color=green> بازیکن {0} </color>";
}  // namespace

std::string RolePlayingHeaderTexts::Day(std::int32_t dayNumber) { return "روز " + std::to_string(dayNumber); }
std::string RolePlayingHeaderTexts::Night(std::int32_t dayNumber) { return "شب " + std::to_string(dayNumber); }
std::string RolePlayingHeaderTexts::IntroductionDay() { return "روز معارفه"; }
std::string RolePlayingHeaderTexts::IntroductionNight() { return "شب معارفه"; }

std::optional<std::int32_t> RolePlayingHeaderTexts::GetNumber(const std::vector<Model::PlayerModel>& players,
                                                              std::int64_t playerId) {
    const auto count = std::count_if(players.begin(), players.end(), [&](const auto& p) { return p.id == playerId; });
    if (count != 1) return std::nullopt;
    return std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.id == playerId; })->number;
}

std::optional<RolePlayingTitle> RolePlayingHeaderTexts::Title(const Model& model) {
    if (!model.events || !RolePlayingTableTraits::KnownPhase(model.events->type)) return std::nullopt;
    switch (model.events->type) {
    case T::IntroductionNightStarted:
    case T::IntroductionNightFinished:
        return RolePlayingTitle{IntroductionNight(), true};
    case T::NightStarted:
    case T::NightFinished:
        return RolePlayingTitle{Night(model.dayNumber), true};
    default:
        return RolePlayingTitle{model.dayNumber == 0 ? IntroductionDay() : Day(model.dayNumber), false};
    }
}

RolePlayingMessage RolePlayingHeaderTexts::Message(const Model& model) {
    if (!model.events || !RolePlayingTableTraits::KnownPhase(model.events->type)) return {false, std::nullopt};
    const auto& e = *model.events;
    const auto text = [](std::string s) { return RolePlayingMessage{true, std::move(s)}; };
    switch (e.type) {
    case T::ShowingRole: return text("توزیع کارتهای نقش");
    case T::IntroductionDayStarted: return text("روز معارفه");
    case T::IntroductionDayFinished: return text("پایان روز معارفه");
    case T::PlayerIntroductionTurnStarted: return text(WithNumber(model, e.playerIntroductionTurnStartedEvent, kSpeaking));
    case T::PlayerIntroductionTurnFinished: return text(WithNumber(model, e.playerIntroductionTurnFinishedEvent, kSpoke));
    case T::IntroductionNightStarted: return text("شب معارفه");
    case T::IntroductionNightFinished: return text("پایان شب معارفه");
    case T::ShowingTurns:
        return text(e.showingTurnsEvent && e.showingTurnsEvent->isFinal ? "راند آخر صحبت" : "ترتیب نوبت بازیکن\u200cها");
    case T::DayStarted: return text("آغاز روز");
    case T::DayFinished: return text("پایان روز");
    case T::PlayerTurnStarted: return text(WithNumber(model, e.playerTurnStartedEvent, kSpeaking));
    case T::PlayerTurnFinished: return text(WithNumber(model, e.playerTurnFinishedEvent, kSpoke));
    case T::NightStarted: return text("آغاز شب");
    case T::NightFinished: return text("پایان شب");
    case T::ChallengeStarted: return text(WithNumber(model, e.challengeStartedEvent, kChallenge));
    case T::ChallengeFinished: return text(WithNumber(model, e.challengeFinishedEvent, kChallenge));
    case T::VotingStarted: return text(WithNumber(model, e.votingStartedEvent, kVoting));
    case T::VotingFinished: return text(WithNumber(model, e.votingFinishedEvent, kVoting));
    case T::DefendingStarted: return text(WithNumber(model, e.defendingStartedEvent, kDefending));
    case T::DefendingFinished: return text(WithNumber(model, e.defendingFinishedEvent, kDefending));
    case T::DefenseVotingStarted: return text(WithNumber(model, e.defenseVotingStartedEvent, kDefenseVoting));
    case T::DefenseVotingFinished: return text(WithNumber(model, e.defenseVotingFinishedEvent, kDefenseVoting));
    case T::StatusQueryRequestStarted:
    case T::StatusQueryRequestFinished: return text("درخواست استعلام وضعیت");
    case T::StatusQueryResultStarted:
    case T::StatusQueryResultFinished: return text("نتیجه استعلام وضعیت");
    case T::WillStarted: return text(WithNumber(model, e.willStartedEvent, kWill));
    case T::WillFinished: return text(WithNumber(model, e.willFinishedEvent, kWill));
    case T::NightResultStarted:
    case T::NightResultFinished: return text("اعلان کشته های شب");
    case T::PlayerExitResultStarted:
    case T::PlayerExitResultFinished: return {true, std::nullopt};
    case T::GameFinished: return text("پایان بازی");
    case T::ShootTurnStarted: return text(WithNumber(model, e.shootTurnStartedEvent, kShoot));
    case T::ShootTurnFinished: return text(WithNumber(model, e.shootTurnFinishedEvent, kShoot));
    case T::GamePauseStarted:
    case T::GamePauseFinished: return text("مدیریت ناظر");
    case T::GovernorDecisionStarted:
    case T::GovernorDecisionFinished: return text("در انتظار تصمیم شهردار");
    case T::ExploderTurnStarted:
    case T::ExploderTurnFinished: return text("در انتظار انتخاب تروریست");
    case T::SamuraiTurnStarted:
    case T::SamuraiTurnFinished: return text("در انتظار انتخاب کابوی");
    case T::InterrogatingStarted:
    case T::InterrogatingFinished: return text("شروع بازپرسی");
    case T::InterrogateVotingStarted:
    case T::InterrogateVotingFinished: return text("رای\u200cگیری بازپرسی");
    case T::InterrogatorDecisionStarted: return text("منتظر تصمیم بازپرس");
    case T::InterrogatorDecisionFinished: return text("بازپرس تصمیم گرفت");
    case T::InterrogatedPlayerTurnStarted:
        return text(WithNumber(model, e.interrogatedPlayerTurnStartedEvent,
                               "<color=green> بازیکن {0} </color> در حال صحبت بازپرسی است"));
    case T::InterrogatedPlayerTurnFinished:
        return text(WithNumber(model, e.interrogatedPlayerTurnFinishedEvent,
                               "<color=green> بازیکن {0} </color> صحبت بازپرسیش تمام شد"));
    }
    return {false, std::nullopt};
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
