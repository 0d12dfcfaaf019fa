#pragma once
// The role-setup designer's fixed data and checks: its 51 cards in order (the role each shows
// and the most copies it allows), the roles of a design, the seven composition rules tested in
// order (the first that fails refuses the design with its message), and the change test of an
// existing setup. The rule texts are shown as they stand, also where they read against their
// thresholds (two godfathers are refused as "more than 2"; five cards as "fewer than 5").

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::SetupsPage {

struct DesignCardSpec {
    Domain::Enums::RolePlayingGameRole role;
    std::int32_t max;
};

inline constexpr std::size_t kDesignCardCount = 51;
const std::array<DesignCardSpec, kDesignCardCount>& DesignCards();

// The side counts of a design and the counts of the cards the rules name.
struct DesignCounts {
    std::int32_t citizen = 0;
    std::int32_t mafia = 0;
    std::int32_t independent = 0;
    std::int32_t godfather = 0;
    std::int32_t immuneGodfather = 0;
    std::int32_t serialKiller = 0;
    std::int32_t nostradamus = 0;
};

enum class SetupRule : std::int32_t {
    TwoGodfathers = 1,
    AboveSixteen = 2,
    BelowSix = 3,
    NoCitizen = 4,
    TooManyMafia = 5,
    TooManyKillers = 6,
    AllCitizens = 7,
};

// The first rule the design breaks; none for a valid design.
std::optional<SetupRule> FirstBrokenRule(const DesignCounts& counts);
const char* RuleMessage(SetupRule rule);

// Cards in order, each card's role as many times as its count (counts beyond the cards are
// ignored).
std::vector<Domain::Enums::RolePlayingGameRole> GetActiveRoles(const std::vector<std::int32_t>& counts);

// Whether the design differs from the setup: another title, another number of roles, or a
// role whose copies differ from the count of its card.
bool IsChangedSetup(const std::string& title, const std::vector<std::int32_t>& counts,
                    const Services::Setups::Models::SetupServiceOutput& setup);

}  // namespace Mafia::Presentation::Main::SetupsPage
