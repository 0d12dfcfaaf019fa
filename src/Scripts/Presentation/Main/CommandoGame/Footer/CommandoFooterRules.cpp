/*
 * Turns a table state into the footer's decision, and a night action into its prompt line. Both
 * functions are pure: they read the model they are given, keep nothing between calls and touch no
 * widget. Decide narrows down in steps, from unknown phases through the shared day rules to the
 * mode's own shoot turn. NightPrompt maps the action type to a text, with an optional protection
 * count.
 */
#include "Scripts/Presentation/Main/CommandoGame/Footer/CommandoFooterRules.hpp"

#include "Scripts/Presentation/Main/CommandoGame/CommandoTableTraits.hpp"
#include "Scripts/Presentation/Main/Game/Table/FooterDayRules.hpp"

namespace Mafia::Presentation::Main::CommandoGame::Footer {

namespace {
using T = Services::HubService::Models::CommandoGameEventType;
using N = Services::HubService::Models::CommandoNightActionType;
using Game::Table::FooterDecision;
namespace DayRules = Game::Table::FooterDayRules;
}  // namespace

// The order matters: an unknown phase leaves first with no value, and a shared decision wins over
// the mode's own. With shooter 7 in a shoot turn, living user 7 gets the prompt, while player 8
// gets a decision with nothing switched on, which is not the same as no value.
std::optional<FooterDecision> CommandoFooterRules::Decide(const Model& model, std::int64_t myUserId, bool pauseRequested) {
    if (!model.events || !CommandoTableTraits::KnownPhase(model.events->type)) return std::nullopt;
    const auto viewer = DayRules::ViewerOf(model, myUserId, pauseRequested);
    if (auto shared = DayRules::Shared(model, viewer)) return shared;
    if (model.events->type != T::ShootTurnStarted) return Game::Table::DefaultFooterDecision(viewer);
    // The shoot turn: the living shooter is told to choose a seat; nobody else sees a widget.
    FooterDecision d;
    // The moderator is tested before the shooter, so an active moderator gets the stop and role
    // controls and never the prompt.
    if (viewer.activeModerator()) {
        d.flags.stopGame = d.flags.showingRoles = true;
    } else if (const auto& turn = model.events->shootTurnStartedEvent; viewer.alive && turn && turn->playerId == myUserId) {
        d.flags.footerText = true;
        d.footerText = kShootPrompt;
    }
    return d;
}

// The switch has no default, so a type outside the listed ones falls through to the empty result
// at the end.
std::optional<CommandoFooterRules::NightLine> CommandoFooterRules::NightPrompt(const Night& n) {
    // The acting player held hostage tonight reads only that (and sees no counter).
    const auto held = [](const auto& record) { return record && record->hostage; };
    switch (n.type) {
    case N::MafiaIntroduce: return NightLine{"تیم <color=red> مافیا </color> همدیگر را بشناسند"};
    case N::TakeHostage: return NightLine{"بازیکن مورد نظرت رو برای<color=red> گروگان </color>گرفتن انتخاب کن"};
    case N::MafiaAim: return NightLine{"مافیا هدفت رو برای<color=red> شلیک</color> انتخاب کن"};
    case N::IdentifyTheRole: return NightLine{"مافیا بازیکن مورد نظرت رو برای<color=red> ناتویی </color>انتخاب کن"};
    case N::SelectAction: return NightLine{"مافیا بین<color=red> شلیک </color>و <color=green>ناتویی </color>یکی را انتخاب کن"};
    case N::ProtectAgainstHostageTaker: {
        NightLine line{"بازی کن مورد نظر برای <color=green> نگهبانی</color> انتخاب کن"};
        if (const auto& guard = n.protectAgainstHostageTaker)
            line.protectionsLeft = DayRules::ProtectionsLeft(guard->maxProtectionCount, guard->protectedPlayerIds.size());
        return line;
    }
    case N::ProtectAgainstMafiaShoot: {
        // Returning here leaves protectionsLeft empty, which keeps the counter hidden. A missing
        // record counts as not held, so the ordinary prompt appears, also without a counter.
        if (held(n.protectAgainstMafiaShoot)) return NightLine{kHostage};
        NightLine line{"بازیکن مورد نظرت رو برای<color=green> نجات </color>دادن انتخاب کن"};
        if (const auto& doctor = n.protectAgainstMafiaShoot)
            line.protectionsLeft = DayRules::ProtectionsLeft(doctor->maxProtectionCount, doctor->protectedPlayerIds.size());
        return line;
    }
    case N::CitizenAim:
        return NightLine{held(n.citizenAim) ? kHostage : "بازیکن مورد نظرت رو برای <color=red>شلیک</color> انتخاب کن"};
    case N::GiveGuns:
        return NightLine{held(n.giveGun) ? kHostage
                                         : "بازیکن مورد نظرت رو برای دادن <color=red>تیرجنگی </color>و <color=yellow>مشقی </color>انتخاب کن"};
    case N::InvestigateSide:
        return NightLine{held(n.investigateSide) ? kHostage : "بازیکن مورد نظرت رو برای<color=green> استعلام</color> انتخاب کن"};
    }
    return std::nullopt;
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Footer
