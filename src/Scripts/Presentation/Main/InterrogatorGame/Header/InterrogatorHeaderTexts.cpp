#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeaderTexts.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorTableTraits.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::InterrogatorGame::Header {

namespace {
using T = Services::HubService::Models::InterrogatorGameEventType;
using Model = InterrogatorHeaderTexts::Model;

// `format` with its {0} replaced by the seat number of the one player with the record's id; a
// player the state seats never or more than once leaves the text without a number.
template <class TRecord>
std::string WithNumber(const Model& model, const std::optional<TRecord>& record, std::string format) {
    std::string number;
    if (record) {
        const auto id = record->playerId;
        const auto seated = [id](const auto& p) { return p.id == id; };
        if (std::count_if(model.players.begin(), model.players.end(), seated) == 1)
            number = std::to_string(std::find_if(model.players.begin(), model.players.end(), seated)->number);
    }
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, number);
    return format;
}

const char* kSpeaking = "<color=green> بازیکن {0} </color> در حال صحبت است";
const char* kSpoke = "<color=green> بازیکن {0} </color> صحبتش تمام شد";
const char* kChallenge = "نوبت چالش <color=green> بازیکن {0} </color>";
const char* kVoting = "رایگیری برای <color=green> بازیکن {0} </color>";
const char* kDefending = "دفاعیه <color=green> بازیکن {0} </color>";
const char* kDefenseVoting = "رای گیری برای خروج <color=green> بازیکن {0} </color>";
const char* kWill = "وصیت <color=green> بازیکن {0} </color>";
}  // namespace

std::optional<InterrogatorTitle> InterrogatorHeaderTexts::Title(const Model& model) {
    if (!model.events || !InterrogatorTableTraits::KnownPhase(model.events->type)) return std::nullopt;
    switch (model.events->type) {
    case T::IntroductionNightStarted:
    case T::IntroductionNightFinished: return InterrogatorTitle{"شب معارفه", true};
    case T::NightStarted:
    case T::NightFinished: return InterrogatorTitle{"شب " + std::to_string(model.dayNumber), true};
    default:
        return InterrogatorTitle{model.dayNumber == 0 ? "روز معارفه" : "روز " + std::to_string(model.dayNumber), false};
    }
}

InterrogatorMessage InterrogatorHeaderTexts::Message(const Model& model) {
    if (!model.events || !InterrogatorTableTraits::KnownPhase(model.events->type)) return {false, std::nullopt};
    const auto& e = *model.events;
    const auto text = [](std::string s) { return InterrogatorMessage{true, std::move(s)}; };
    switch (e.type) {
    case T::ShowingRole: return text("توزیع کارتهای نقش");
    case T::IntroductionDayStarted: return text("روز معارفه");
    case T::IntroductionDayFinished: return text("پایان روز معارفه");
    case T::PlayerIntroductionTurnStarted: return text(WithNumber(model, e.playerIntroductionTurnStartedEvent, kSpeaking));
    case T::PlayerIntroductionTurnFinished: return text(WithNumber(model, e.playerIntroductionTurnFinishedEvent, kSpoke));
    case T::IntroductionNightStarted: return text("شب معارفه");
    case T::IntroductionNightFinished: return text("پایان شب معارفه");
    case T::ShowingTurns:
        return text(e.showingTurnsEvent && e.showingTurnsEvent->isFinal ? "راند آخر صحبت" : "ترتیب نوبت بازیکنها");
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
    case T::GameFinished: return text("پایان بازی");
    case T::InterrogatingStarted:
    case T::InterrogatingFinished: return text("شروع بازپرسی");
    case T::GamePauseStarted:
    case T::GamePauseFinished: return text("مدیریت ناظر");
    case T::InterrogateVotingStarted:
    case T::InterrogateVotingFinished: return text("رایگیری بازپرسی");
    case T::InterrogatorDecisionStarted: return text("منتظر تصمیم بازپرس");
    case T::InterrogatorDecisionFinished: return text("بازپرس تصمیم گرفت");
    case T::InterrogatedPlayerTurnStarted:
        return text(WithNumber(model, e.interrogatedPlayerTurnStartedEvent, "<color=green> بازیکن {0} </color> در حال صحبت بازپرسی است"));
    case T::InterrogatedPlayerTurnFinished:
        return text(WithNumber(model, e.interrogatedPlayerTurnFinishedEvent, "<color=green> بازیکن {0} </color> صحبت بازپرسیش تمام شد"));
    default: return {true, std::nullopt};  // the exit results leave the line as it is
    }
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Header
