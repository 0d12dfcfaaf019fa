// The Interrogator footer's night line: the acting role reads its own prompt, everyone else
// (and a player without an own role) the onlookers' one; an action the mode does not know keeps
// the line; the doctor's counter starts at the protections left and never below nothing.

#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorNightPrompt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mafia::Presentation::Main::InterrogatorGame::Footer::InterrogatorNightPrompt;
using Night = Mafia::Services::HubService::Models::InterrogatorNightActionType;
using Role = Mafia::Domain::Enums::InterrogatorGameRole;

TEST(InterrogatorNightPrompt, TheActingRoleReadsItsOwnPromptAndOthersTheOnlookersOne) {
    struct Case {
        Night type;
        std::optional<Role> role;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Night::Trade, Role::Godfather, "بازیکنان مورد نظرت رو برای <color=red> سوداگری </color> انتخاب کن"},
        {Night::Trade, Role::Nato, "رییس مافیا در حال <color=red> سوداگری </color> است"},
        {Night::IdentifyTheRole, Role::Nato, "مافیا بازیکن مورد نظر رو برای<color=red> ناتویی </color>انتخاب کن"},
        {Night::IdentifyTheRole, std::nullopt, "رییس مافیا و ناتو در حال عملیات <color=red> ناتویی </color> میباشند"},
        {Night::Fraud, Role::Fraudster, "بازیکن مورد نظر رو برای<color=red> شیادی </color>انتخاب کن"},
        {Night::Fraud, Role::Doctor, "شیاد در حال عملیات <color=red> شیادی </color> است"},
        {Night::Interrogate, Role::Interrogator, "بازیکنان مورد نظرت رو برای<color=green> بازپرسی </color>شدن انتخاب کن"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InterrogatorNightPrompt::Text(c.type, c.role), std::optional<std::string>(c.text))
            << static_cast<int>(c.type);
    EXPECT_FALSE(InterrogatorNightPrompt::Text(static_cast<Night>(10), Role::Godfather));
}

TEST(InterrogatorNightPrompt, TheProtectionCounterStartsAtTheProtectionsLeft) {
    using Model = Mafia::Presentation::Main::InterrogatorGame::Players::Models::InterrogatorGameNightActionModel::
        ProtectAgainstMafiaShootModel;
    struct Case {
        std::int32_t max;
        std::size_t protectedCount;
        std::int32_t left;
    };
    for (const auto& c : std::vector<Case>{{1, 0, 1}, {1, 1, 0}, {2, 5, 0}, {-3, 0, 0}, {3, 1, 2}}) {
        Model model;
        model.maxProtectionCount = c.max;
        model.protectedPlayerIds.assign(c.protectedCount, 7);
        EXPECT_EQ(InterrogatorNightPrompt::ProtectionsLeft(model), c.left) << c.max << " " << c.protectedCount;
    }
}

}  // namespace
