/*
 * Builds and compares designs through one card table: the count at index i belongs to the card at
 * index i, both when roles are listed and when a design is held against an existing setup. The
 * composition test does not use the table; it takes counts its caller has gathered and returns a
 * rule, which RuleMessage turns into text.
 */
#include "Scripts/Presentation/Main/SetupsPage/SetupDesignRules.hpp"

#include <algorithm>
#include <numeric>

namespace Mafia::Presentation::Main::SetupsPage {

using R = Domain::Enums::RolePlayingGameRole;

// Moving an entry changes which card a count belongs to. Each role stands here once, which
// IsChangedSetup needs because it stops at the first card with the role.
const std::array<DesignCardSpec, kDesignCardCount>& DesignCards() {
    static const std::array<DesignCardSpec, kDesignCardCount> cards{{
        {R::Godfather, 1},      {R::ImmuneGodfather, 1}, {R::RoleGuesser, 1},   {R::Converter, 1},
        {R::MafiaStrongman, 1}, {R::Silencer, 1},        {R::Fraudster, 1},     {R::Tailor, 1},
        {R::Saboteur, 1},       {R::MafiaDoctor, 1},     {R::Yakuza, 1},        {R::Mafia, 7},
        {R::Roleblocker, 1},    {R::Exploder, 1},        {R::Spy, 1},           {R::Traitor, 7},
        {R::Necromancer, 1},    {R::Gunsmith, 15},       {R::Armorsmith, 15},   {R::Governor, 1},
        {R::Interrogator, 1},   {R::Virgin, 15},         {R::Hypnotist, 15},    {R::Masonizer, 1},
        {R::Mason, 15},         {R::Priest, 1},          {R::Cupid, 1},         {R::Samurai, 1},
        {R::Strongman, 15},     {R::Vigilante, 15},      {R::Commando, 15},     {R::Researcher, 1},
        {R::Jailkeeper, 1},     {R::Guard, 1},           {R::Doctor, 15},       {R::Cop, 15},
        {R::VanillaCop, 15},    {R::Neapolitan, 15},     {R::Journalist, 15},   {R::Mentalist, 15},
        {R::Mortician, 15},     {R::Tracker, 1},         {R::Watcher, 1},       {R::Deathproof, 2},
        {R::Armored, 15},       {R::Bulletproof, 15},    {R::InnocentChild, 15}, {R::Miller, 15},
        {R::Citizen, 15},       {R::Nostradamus, 1},     {R::SerialKiller, 4},
    }};
    return cards;
}

std::optional<SetupRule> FirstBrokenRule(const DesignCounts& c) {
    // Takes the three sides only, so the named roles must already be counted in their sides.
    const auto total = c.citizen + c.mafia + c.independent;
    if (c.godfather + c.immuneGodfather >= 2) return SetupRule::TwoGodfathers;
    if (total > 16) return SetupRule::AboveSixteen;
    if (total < 6) return SetupRule::BelowSix;
    if (c.citizen == 0) return SetupRule::NoCitizen;
    // With 4 citizens, 3 mafia and 1 Nostradamus, 3 + 1 reaches 4 and the design is refused; a
    // single serial killer lifts this rule.
    if (c.mafia + c.nostradamus >= c.citizen && c.serialKiller == 0) return SetupRule::TooManyMafia;
    // Three citizens against three killers are refused, but one mafia card lifts this rule.
    if (c.serialKiller >= c.citizen && c.mafia == 0) return SetupRule::TooManyKillers;
    // Five citizens and one Nostradamus also end here, since neither mafia nor a killer is
    // present.
    if (c.mafia == 0 && c.serialKiller == 0) return SetupRule::AllCitizens;
    return std::nullopt;
}

const char* RuleMessage(SetupRule rule) {
    switch (rule) {
        case SetupRule::TwoGodfathers: return "بیش از 2 پدرخوانده نمیتونی انتخاب کنی";
        case SetupRule::AboveSixteen: return "تعداد کارت های انتخابی نباید بیشتر از 16 عدد باشد";
        case SetupRule::BelowSix: return "تعداد کارت های انتخابی نباید کمتر از 5 عدد باشد";
        case SetupRule::NoCitizen: return "تعداد شهروندان نباید 0 باشد";
        case SetupRule::TooManyMafia: return "تعداد مافیا ها بیش از حد مجاز است";
        case SetupRule::TooManyKillers: return "تعداد قاتل ها بیش از حد مجاز است";
        case SetupRule::AllCitizens: return "همه کارت ها نباید شهروند باشند";
    }
    // Reached only by a value outside the enum.
    return "";
}

std::vector<R> GetActiveRoles(const std::vector<std::int32_t>& counts) {
    std::vector<R> roles;
    const auto& cards = DesignCards();
    // Counts are cut to the card's maximum: 3 on the Godfather card gives one role. A negative
    // count gives none.
    for (std::size_t i = 0; i < cards.size() && i < counts.size(); ++i)
        for (std::int32_t n = 0; n < std::min(counts[i], cards[i].max); ++n) roles.push_back(cards[i].role);
    return roles;
}

bool IsChangedSetup(const std::string& title, const std::vector<std::int32_t>& counts,
                    const Services::Setups::Models::SetupServiceOutput& setup) {
    if (title != setup.title) return true;
    const auto& cards = DesignCards();
    std::int64_t total = 0;
    for (std::size_t i = 0; i < cards.size() && i < counts.size(); ++i) total += std::max(counts[i], 0);
    // Equal totals let the loop below visit only the setup's own roles: once each of their counts
    // matches, nothing is left over for any other card. Against 2 Mafia and 4 Citizen, a design of
    // 2 Mafia, 3 Citizen and 1 Doctor passes here with 6 but fails on Citizen, 3 against 4.
    if (total != static_cast<std::int64_t>(setup.roles.size())) return true;
    for (const auto role : setup.roles) {
        const auto copies = std::count(setup.roles.begin(), setup.roles.end(), role);
        const auto card = std::find_if(cards.begin(), cards.end(), [role](const DesignCardSpec& c) { return c.role == role; });
        const auto index = static_cast<std::size_t>(card - cards.begin());
        // The first two tests guard the reads of counts[index]. A role without a card counts as a
        // change.
        if (card == cards.end() || index >= counts.size() || counts[index] <= 0 || counts[index] != copies) return true;
    }
    return false;
}

}  // namespace Mafia::Presentation::Main::SetupsPage
