/*
 * Builds result boxes and clip lists from a state, without touching a widget or keeping anything
 * between calls. A box function starts from a default and fills it from the state's matching
 * event, so a missing event still gives a box. Cues chooses clips by phase type and takes those of
 * player exits and of both decisions from the box functions, so text and sound follow the same
 * branch. SeatNumber supplies the players' numbers throughout.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableTexts.hpp"

#include <algorithm>
#include "Scripts/Presentation/Main/RolePlayingGame/RolePlayingTableTraits.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

namespace {
using T = Services::HubService::Models::RolePlayingGameEventType;
using Side = Domain::Enums::RolePlayingSide;

// Replaces the first {0} and then the first {1}. A text with only {0} ignores b: "بازیکن {0}" with
// "4" becomes "بازیکن 4".
std::string Format(std::string format, const std::string& a, const std::string& b = {}) {
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, a);
    if (const auto at = format.find("{1}"); at != std::string::npos) format.replace(at, 3, b);
    return format;
}

std::string SideName(Side side) {
    switch (side) {
    case Side::Citizen: return "شهروند";
    case Side::Mafia: return "مافیا";
    // Everything that is neither citizen nor mafia is named independent.
    default: return "مستقل";
    }
}
}  // namespace

std::string RolePlayingTableTexts::SeatNumber(const Model& model, std::int64_t playerId) {
    // A linear search by id. The result is the seat's number field, not its position in the list.
    const auto seat = std::find_if(model.players.begin(), model.players.end(), [&](const auto& p) { return p.id == playerId; });
    return seat == model.players.end() ? std::string() : std::to_string(seat->number);
}

RolePlayingResultBox RolePlayingTableTexts::StatusQueryResult(const Model& model) {
    RolePlayingResultBox box{{}, "استعلام وضعیت", {}};
    // Without the event the box keeps its caption and an empty text.
    if (!model.events || !model.events->statusQueryResultStartedEvent) return box;
    const auto& e = *model.events->statusQueryResultStartedEvent;
    box.text = Format("<color=green>شهروند:</color> {0} ", std::to_string(e.killedCitizenCount)) + "\n";
    // Tests whether the count was given, not whether it is above zero. With 2 citizens, a mafia
    // count of 0 and no independent count, the box has two lines, and the mafia line shows 0.
    if (e.killedMafiaCount) box.text += Format("<color=red>مافیا:</color> {0} ", std::to_string(*e.killedMafiaCount)) + "\n";
    if (e.killedIndependentCount)
        box.text += Format("<color=yellow>مستقل:</color> {0} ", std::to_string(*e.killedIndependentCount)) + "\n";
    return box;
}

RolePlayingResultBox RolePlayingTableTexts::LastNightResult(const Model& model) {
    RolePlayingResultBox box{{}, "نتیجه", {}};
    const bool has = model.events && model.events->lastNightResultStartedEvent;
    // Gives e something to refer to when there is no event, so a missing event reads like a night
    // without deaths. The decltype only names the type and does not read model.events, which may
    // be null here.
    static const decltype(model.events->lastNightResultStartedEvent)::value_type empty{};
    const auto& e = has ? *model.events->lastNightResultStartedEvent : empty;
    box.text = e.killedPlayerIds.empty() ? "شب گذشته هیچ کس از بازی خارج نشد" : "کشته های شب\n";
    for (const auto id : e.killedPlayerIds) box.text += Format("بازیکن {0}", SeatNumber(model, id)) + "\n";
    // Independent of the deaths: a revival is told after the list of the killed or after the line
    // that nobody left.
    if (e.revivedPlayerId)
        box.text += "\n\n" + Format("<color=green> احیاگر </color> بازیکن {0} را به بازی برگرداند", SeatNumber(model, *e.revivedPlayerId));
    if (!e.hypnotizedPlayers.empty()) {
        box.text += "\n\nبازیکنان افشا شده\n";
        for (const auto& h : e.hypnotizedPlayers)
            box.text += Format("بازیکن {0} با <color=yellow>ساید {1}</color>", SeatNumber(model, h.playerId), SideName(h.side)) + "\n";
    }
    return box;
}

RolePlayingResultBox RolePlayingTableTexts::PlayerExitResult(const Model& model) {
    // The default stands when the event is missing, or when it has neither vote records nor
    // leaving players.
    RolePlayingResultBox box{"هیچ کس از بازی خارج نشد", "عنوان", {}};
    if (!model.events || !model.events->playerExitResultStartedEvent) return box;
    const auto& e = *model.events->playerExitResultStartedEvent;
    // Vote records come first: if there are some, the list of leaving players is not read, and the
    // default caption stays.
    if (!e.highestVoteRecordPlayerIds.empty()) {
        box.text = "بازیکنان زیر سابقه دار شدند: \n";
        for (const auto id : e.highestVoteRecordPlayerIds) box.text += Format("بازیکن {0}", SeatNumber(model, id)) + "\n";
        return box;
    }
    if (e.players.empty()) return box;
    box.caption = "نتیجه";
    // The default sentence has to go before the players are appended, or the box would say that
    // nobody left and then list who did.
    box.text.clear();
    for (const auto& p : e.players) {
        const auto seat = SeatNumber(model, p.playerId);
        // The order of the tests matters. Armour comes first, so a player who stays has no side
        // revealed and adds no clip. The missing side comes next, since the branches after it read
        // *p.side.
        if (p.hasArmor) {
            box.text += Format("<color=green>بازیکن {0}</color> زره دارد و همچنان در بازی میماند", seat) + "\n\n";
        } else if (!p.side) {
            box.text += Format("<color=yellow> بازیکن {0}</color>  بازی را ترک کرد", seat) + "\n\n";
        } else if (*p.side == Side::Citizen) {
            box.text += Format("بازیکن {0} با ساید <color=green>شهروند</color> بازی را ترک کرد", seat) + "\n";
            // Added once per player, so two leaving citizens put the clip in the list twice.
            box.cues.push_back("CitizenExitAudio");
        } else if (*p.side == Side::Mafia) {
            box.text += Format("بازیکن {0} با ساید <color=red>مافیا</color> بازی را ترک کرد", seat) + "\n";
            box.cues.push_back("MafiaExitAudio");
        } else {
            box.text += Format("بازیکن {0} با ساید <color=red>مستقل</color> بازی را ترک کرد", seat) + "\n";
        }
    }
    return box;
}

// The clip is chosen together with the text, and Cues reads it from here, so a change to a branch
// affects both the box and the sound.
RolePlayingResultBox RolePlayingTableTexts::GovernorDecision(bool canceledTheVote) {
    if (canceledTheVote)
        return {"شهردار رای گیری را <color=red> ملغی </color> کرد", "تصمیم شهردار", {"GovernorCancellTheVoteAudio"}};
    return {"شهردار کاری انجام نداد", "تصمیم شهردار", {"GovernorDoNotAnythingAudio"}};
}

RolePlayingResultBox RolePlayingTableTexts::InterrogatorDecision(bool accepted) {
    if (accepted)
        return {"تصمیم بازپرس رای برای <color=red>ادامه</color> روند بازپرسی است", "نتیجه بازپرسی", {"ContinueInterrogateAudio"}};
    return {"تصمیم بازپرس رای برای <color=green>پایان</color> روند بازپرسی است", "نتیجه بازپرسی", {"EndInterrogateAudio"}};
}

std::optional<std::vector<std::string>> RolePlayingTableTexts::Cues(const Model& model, const Random& random) {
    if (!model.events) return std::nullopt;
    const auto& e = *model.events;
    // No value means no event or an unknown phase. A known phase without clips returns an empty
    // list instead, and callers can tell the two apart.
    if (!RolePlayingTableTraits::KnownPhase(e.type)) return std::nullopt;
    const bool live = model.isAudioOn;
    std::vector<std::string> cues;
    // Adds a clip only when the state's audio is on. The phases that call emplace_back or
    // push_back directly play theirs regardless.
    const auto cue = [&](const char* name) {
        if (live) cues.emplace_back(name);
    };
    const auto pick = [&](std::initializer_list<const char*> names) {
        // Without a random source the first name is taken. The clamp keeps a bad source inside the
        // list: for three names, 5 becomes index 2. The phases below test live before calling
        // pick, so no number is drawn for a silent state.
        const int i = random ? random(static_cast<int>(names.size())) : 0;
        cue(*(names.begin() + std::clamp(i, 0, static_cast<int>(names.size()) - 1)));
    };
    switch (e.type) {
    case T::IntroductionDayStarted: cues.emplace_back("WellcomAudio"); break;
    case T::PlayerIntroductionTurnFinished:
    case T::PlayerTurnFinished:
    case T::ChallengeFinished:
    case T::DefendingFinished:
        // The call for the next player needs somebody marked as next, so the last turn of a round
        // stays silent.
        if (live && std::any_of(model.players.begin(), model.players.end(), [](const auto& p) { return p.isNextTurn; }))
            pick({"NextAudio", "Next2Audio", "Next3Audio"});
        break;
    case T::IntroductionNightStarted:
    case T::NightStarted:
        // The night music starts even when audio is off for the state; only the narrator's line
        // depends on it.
        cues.emplace_back("AudioBackgroundNightMusic");
        if (live) pick({"NightStartAudio", "NightStart2Audio"});
        break;
    case T::DayStarted:
        if (live) pick({"DayStartAudio", "DayStart2Audio"});
        break;
    case T::VotingStarted:
        // Limited to the first player, so the announcement is not repeated for the players voted
        // on after.
        if (e.votingStartedEvent && e.votingStartedEvent->isFirstPlayer) cue("VotingStartAudio");
        break;
    case T::DefenseVotingStarted:
        if (e.defenseVotingStartedEvent && e.defenseVotingStartedEvent->isFirstPlayer) cue("DefendingAudio");
        break;
    case T::StatusQueryRequestStarted: cue("StatusQueryRequestAudio"); break;
    case T::WillStarted:
        // With 10 seconds or fewer left the clip is left out; at 11 it plays.
        if (e.remainingSeconds > 10) cue("WillAudio");
        break;
    case T::NightResultStarted: cues.emplace_back("LastNightAudio"); break;
    case T::PlayerExitResultStarted:
        // The box is built again just for its clips, which pass through cue and so need audio on.
        for (const auto& c : PlayerExitResult(model).cues) cue(c.c_str());
        break;
    case T::GovernorDecisionStarted: cues.emplace_back("WaitForGovernorAudio"); break;
    case T::GovernorDecisionFinished:
        // A missing event counts as not cancelled and gives the clip for a governor who did
        // nothing. These clips are added whether or not audio is on.
        for (const auto& c : GovernorDecision(e.governorDecisionFinishedEvent && e.governorDecisionFinishedEvent->canceledTheVote).cues)
            cues.push_back(c);
        break;
    case T::InterrogatingStarted: cue("InterrogateActionAudio"); break;
    case T::InterrogatorDecisionFinished:
        for (const auto& c :
             InterrogatorDecision(e.interrogatorDecisionFinishedEvent && e.interrogatorDecisionFinishedEvent->accepted).cues)
            cue(c.c_str());
        break;
    default: break;
    }
    return cues;
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
