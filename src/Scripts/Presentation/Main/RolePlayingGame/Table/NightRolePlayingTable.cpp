/*
 * Turns the local player's night action message into a narrator clip and, for two roles, a box
 * with the answer. Decide is a pure mapping from the model to an Action, and SetDataInNight
 * carries that Action out through the audio and message box services. An Action without clip or
 * text means a known type with nothing to do, whereas no Action at all means an unknown type, and
 * only the latter is logged.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Table/NightRolePlayingTable.hpp"

#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/RichText.hpp"
#include "Scripts/Services/Debugger/IDebuggerService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

namespace {
using N = Services::HubService::Models::RolePlayingGameNightActionType;
}  // namespace

// Depends on the model alone, so it can be called without a table, services or audio.
std::optional<NightRolePlayingTable::Action> NightRolePlayingTable::Decide(const NightModel& model) {
    switch (model.type) {
    case N::InvestigateByCop: return Action{"DetectiveActionAudio"};
    case N::InvestigateByMentalist: {
        Action action{"MentalistAudio"};
        // shownAsSameSide has three states: absent gives the clip alone, true the green text for
        // the same side, and false the red text for different sides. The first test asks whether
        // there is an answer, and the star then reads it.
        if (model.mentalist && model.mentalist->shownAsSameSide) {
            action.text = *model.mentalist->shownAsSameSide ? "دو بازیکن در یک <color=green>ساید</color> هستند"
                                                            : "دو بازیکن در یک <color=red>ساید</color> نیستند";
            action.caption = "نتیجه استعلام";
        }
        return action;
    }
    case N::InvestigateByMortician: return Action{"MorticianAudio"};
    case N::InvestigateByNeapolitan: return Action{"NeapolitanAudio"};
    case N::InvestigateByVanillaCop: return Action{"VanillaCopAudio"};
    case N::BlockRole: return Action{"RoleblockerAudio"};
    case N::CorruptGun: return Action{"SaboteurAudio"};
    case N::GiveArmor: return Action{"ArmorsmithAudio"};
    case N::GiveGun: return Action{"GunsmithAudio"};
    case N::Hypnotize: return Action{"HypnotistAudio"};
    case N::Imprison: return Action{"JailkeeperAudio"};
    case N::LinkByCupid: return Action{"CupidAudio"};
    case N::ProtectAgainstShot: return Action{"DoctorAudio"};
    case N::Revive: return Action{"NecromancerAudio"};
    case N::SelectPlayersByNostradamus: {
        Action action{"NostradamusAudio"};
        // Same three states as the mentalist's answer, but here true picks the red text, for the
        // mafia, and false the green one, for the citizens.
        if (model.nostradamus && model.nostradamus->isMafia) {
            action.text = *model.nostradamus->isMafia ? "در تیم <color=red>مافیا</color> بازی میکنید"
                                                      : "در تیم <color=green>شهروند</color> بازی میکنید";
            action.caption = "نتیجه";
        }
        return action;
    }
    case N::ShotByStrongman: return Action{"StrongmanAudio"};
    case N::ShotByVigilante: return Action{"VigilanteAudio"};
    case N::Track: return Action{"TrackerAudio"};
    case N::Watch: return Action{"WatcherAudio"};
    case N::Priest: return Action{"PriestAudio"};
    case N::ShotByCommando: return Action{"CommandoActionAudio"};
    case N::ProtectAgainstRoleblocker: return Action{"GuardActionAudio"};
    case N::Fraud: return Action{"FraudsterActionAudio"};
    case N::Interrogate: return Action{"InterrogatorActionAudio"};
    case N::Research: return Action{"ResearcherActionAudio"};
    // The team talks, the shots of a team and the rest: no clip, no box.
    case N::Masonize:
    // These types are listed by name so that they return an empty Action; dropping one would send
    // it to the nullopt below and log it as unknown.
    case N::Sew:
    case N::ShotByMafia:
    case N::ShotBySerialKiller:
    case N::Silence:
    case N::Trade:
    case N::MafiaCommunication:
    case N::SerialKillerCommunication:
    case N::MasonCommunication:
    case N::ShotByMafiaStrongman:
    case N::ProtectAgainShotByMafiaDoctor:
    case N::Convert:
    case N::GuessRole:
    case N::InvestigateByJournalist: return Action{};
    }
    // The switch has no default, which lets a compiler warn when a new enumerator is not handled.
    // A value outside the listed types ends up here.
    return std::nullopt;
}

void NightRolePlayingTable::InjectDependencies(engine::DiContainer& container) {
    // Both services may be absent; SetDataInNight tests each before using it.
    _messageBoxService = container.TryResolve<Services::Dialogs::IMessageBoxService>();
    _debugger = container.TryResolve<Services::Debugger::IDebuggerService>();
}

void NightRolePlayingTable::SetDataInNight(const NightModel& model) {
    const auto action = Decide(model);
    // An unknown type ends here, before any sound or box. The message goes to the debugger service
    // if there is one, otherwise to the engine's log, never to both.
    if (!action) {
        if (_debugger)
            _debugger->LogError(kInvalidNightActionType);
        else
            engine().log().Error(kInvalidNightActionType);
        return;
    }
    if (!action->clip.empty()) {
        // The routed function wins over the global player, so a clip is not played twice. With
        // neither present the clip is dropped and the box below can still open.
        if (play)
            play(action->clip);
        else if (auto* player = Audios::AudioPlayer::instance())
            player->Play(action->clip);
    }
    // The text alone decides whether a box opens; a caption without a text shows nothing.
    if (action->text && _messageBoxService)
        _messageBoxService->Simple(Game::CloseColourTags(*action->text), action->caption, "باشه", nullptr, false);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
