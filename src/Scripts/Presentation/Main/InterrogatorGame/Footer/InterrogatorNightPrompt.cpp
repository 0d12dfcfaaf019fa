/*
 * Chooses the night line's text and works out the starting value of the protection counter. Text
 * depends only on the action and the reader's role: for some actions the acting role is asked to
 * choose while the others read that the action is under way, and the remaining actions have one
 * wording for everybody. NightInterrogatorFooter calls both functions when night data arrives.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorNightPrompt.hpp"

#include "Scripts/Services/Game/ServerNumbers.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Footer {

using Services::HubService::Models::InterrogatorNightActionType;
using Role = Domain::Enums::InterrogatorGameRole;

std::optional<std::string> InterrogatorNightPrompt::Text(InterrogatorNightActionType type, std::optional<Role> myRole) {
    // An empty role equals no role, so a reader without one falls to the second wording wherever a
    // case has two.
    const auto is = [&](Role role) { return myRole == role; };
    switch (type) {
    case InterrogatorNightActionType::MafiaIntroduceItself: return "تیم <color=red> مافیا </color> همدیگر را بشناسند";
    case InterrogatorNightActionType::Trade:
        return is(Role::Godfather) ? "بازیکنان مورد نظرت رو برای <color=red> سوداگری </color> انتخاب کن"
                                   : "رییس مافیا در حال <color=red> سوداگری </color> است";
    case InterrogatorNightActionType::MafiaAim: return "مافیا هدفت رو برای<color=red> شلیک</color> انتخاب کن";
    case InterrogatorNightActionType::IdentifyTheRole:
        // Both roles are asked to choose here, unlike Trade, where Nato reads the bystanders'
        // line.
        return is(Role::Godfather) || is(Role::Nato)
                   ? "مافیا بازیکن مورد نظر رو برای<color=red> ناتویی </color>انتخاب کن"
                   : "رییس مافیا و ناتو در حال عملیات <color=red> ناتویی </color> میباشند";
    case InterrogatorNightActionType::SelectAction: return "انتخاب عملیات";
    case InterrogatorNightActionType::Fraud:
        return is(Role::Fraudster) ? "بازیکن مورد نظر رو برای<color=red> شیادی </color>انتخاب کن"
                                   : "شیاد در حال عملیات <color=red> شیادی </color> است";
    case InterrogatorNightActionType::ProtectAgainstMafiaShoot:
        return "بازیکن مورد نظرت رو برای<color=green> نجات </color>دادن انتخاب کن";
    case InterrogatorNightActionType::InvestigateSide:
        return "بازیکن مورد نظرت رو برای<color=green> استعلام</color> انتخاب کن";
    case InterrogatorNightActionType::Interrogate:
        return "بازیکنان مورد نظرت رو برای<color=green> بازپرسی </color>شدن انتخاب کن";
    case InterrogatorNightActionType::Research:
        return "بازیکن مورد نظرت رو برای<color=green> محققی </color>کردن انتخاب کن";
    }
    // Reached by a value with no case above. InterrogatorFooter logs it, so a new action needs its
    // own case to get a prompt.
    return std::nullopt;
}

std::int32_t InterrogatorNightPrompt::ProtectionsLeft(
    const Players::Models::InterrogatorGameNightActionModel::ProtectAgainstMafiaShootModel& model) {
    // With a maximum of 3 and one protected player, 2 are left; a maximum of 0 with no players
    // gives 0, which is what a missing record becomes. The size is unsigned, so a plain
    // subtraction could wrap round to a huge number when more players are listed than the maximum.
    return Services::Game::CountLeft(model.maxProtectionCount, model.protectedPlayerIds.size());
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Footer
