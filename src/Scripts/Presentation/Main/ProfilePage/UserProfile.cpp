/*
 * Turns one player's statistics record into the texts and visible rows of a profile view. Two
 * functions without state flatten the record into arrays of names and values in a fixed order.
 * Binding takes the names from those arrays and filling takes the values, so an index means the
 * same row in both, and the arrays of bound texts follow that order too. Binding has to come
 * before filling, because a text that is still null is silently skipped. Filling decides both what
 * each text says and whether its row, section and title are shown.
 */
#include "Scripts/Presentation/Main/ProfilePage/UserProfile.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <string>

namespace Mafia::Presentation::Main::ProfilePage {

namespace {

using Plugins::PersianSupport::PersianText;

// Parts are bound as optional, so a layout may lack this text; the null check here spares the
// callers their own.
void Write(PersianText* text, const std::string& value) {
    if (text) text->set_persianText(value);
}

void Write(PersianText* text, std::int32_t value) { Write(text, std::to_string(value)); }

// Keeps a missing value apart from a zero: an optional holding 0 is written as "0", an empty one
// as the text in `none`.
void Write(PersianText* text, const std::optional<std::int32_t>& value, const char* none) {
    Write(text, value ? std::to_string(*value) : std::string(none));
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The row a text stands for is its parent object.
void ShowParent(PersianText* text, bool shown) {
    // Switching the parent hides the row's caption or icon together with its number. A text
    // without a parent is left as it is.
    if (!text) return;
    if (auto* parent = text->gameObject().parent()) parent->SetActive(shown);
}

// Title and row alternate, one pair per period, in the same period order as LeaguePlacings.
// SetStats relies on this: period p has its title at 2 * p and its row at 2 * p + 1, so monthly (p
// = 1) is at 2 and 3.
constexpr std::array<const char*, 6> kLeagueSectionNames = {"_seasonlyTitle", "_seasonlyRow", "_monthlyTitle",
                                                           "_monthlyRow",    "_weeklyTitle", "_weeklyRow"};

}  // namespace

// The position of an entry is its index into _counterTexts, and its name is the key the layout
// part is bound by, so a name can change only together with the layouts. The list must have
// exactly kProfileCounterCount entries: one too many does not compile, while one too few leaves a
// last entry with a null name that BindFields would pass on.
std::array<ProfileCounter, kProfileCounterCount> ProfileCounters(const Services::Users::Models::GetStatsServiceOutput& s) {
    const auto& cf = s.commandoFriendlyGameStats;
    const auto& cr = s.commandoRankedGameStats;
    // Spelled iF because `if` is a keyword.
    const auto& iF = s.interrogatorFriendlyGameStats;
    const auto& ir = s.interrogatorRankedGameStats;
    const auto& rf = s.customFriendlyGameStats;
    const auto& rr = s.customRankedGameStats;
// Macros because the argument is a member name, which a function could not take. Each adds the
// friendly and ranked count of one mode; a row then adds the modes that count it, sometimes under
// different field names. For "nato", 2 + 1 from commando, 0 + 3 from interrogator and 4 + 0
// correctGuessingRole from custom games give 10.
#define MAFIA_C(field) (cf.field + cr.field)
#define MAFIA_I(field) (iF.field + ir.field)
#define MAFIA_R(field) (rf.field + rr.field)
    return {{
        {"frudster", MAFIA_I(fraudsterCorrectFrauding) + MAFIA_R(fraudsterCorrectFrauding)},
        {"researcher", MAFIA_I(researcherCorrectResearching) + MAFIA_R(researcherCorrectResearching)},
        {"interrogator", MAFIA_I(interrogatorMafiaInterrogating) + MAFIA_R(interrogatorMafiaInterrogating)},
        {"journalist", MAFIA_R(journalistCorrectInvestigating)},
        {"hostageTaker", MAFIA_C(hostageTakerCorrectTakingHostage) + MAFIA_R(blockingByRoleBlocker)},
        {"nato", MAFIA_C(natoCorrectIdentifying) + MAFIA_I(natoCorrectIdentifying) + MAFIA_R(correctGuessingRole)},
        {"guard", MAFIA_C(guardCorrectProtecting) + MAFIA_R(protectingCitizenAgainstRoleblocker)},
        {"rifleman", MAFIA_C(riflemanGivingGunToCitizen) + MAFIA_R(givingGunToCitizen)},
        {"citizenShootingToMafia", MAFIA_C(citizenGunShootingToMafia) + MAFIA_R(shootingOtherSideByGun)},
        {"commando", MAFIA_C(commandoCorrectShooting) + MAFIA_R(commandoCorrectShooting)},
        {"doctor", MAFIA_C(doctorCorrectProtecting) + MAFIA_I(doctorCorrectProtecting) +
                       MAFIA_R(protectingCitizenAgainstShotByDoctor)},
        {"detective", MAFIA_C(detectiveCorrectInvestigating) + MAFIA_I(detectiveCorrectInvestigating) +
                          MAFIA_R(copPositiveInvestigating)},
        {"godFather", MAFIA_I(godfatherCorrectTrading) + MAFIA_R(trading)},
        {"cancelingCitizenVote", MAFIA_R(cancelingCitizenVote)},
        {"converting", MAFIA_R(converting)},
        {"correctBlockingOrProtectingByJailKeeper", MAFIA_R(correctBlockingOrProtectingByJailKeeper)},
        {"correctPriesting", MAFIA_R(correctPriesting)},
        {"correctSabotagingGun", MAFIA_R(correctSabotagingGun)},
        {"correctSewing", MAFIA_R(correctSewing)},
        {"givingArmorToCitizen", MAFIA_R(givingArmorToCitizen)},
        {"hypnotizingOtherSide", MAFIA_R(hypnotizingOtherSide)},
        {"mafiaStrongmanShootingToSerialKiller", MAFIA_R(mafiaStrongmanShootingToSerialKiller)},
        {"masonizingCitizen", MAFIA_R(masonizingCitizen)},
        {"neapolitanPositiveInvestigating", MAFIA_R(neapolitanPositiveInvestigating)},
        {"oneOtherSideExistsInCupidLink", MAFIA_R(oneOtherSideExistsInCupidLink)},
        {"protectingAgainstShotByMafiaDoctor", MAFIA_R(protectingAgainstShotByMafiaDoctor)},
        {"revivingCitizen", MAFIA_R(revivingCitizen)},
        {"selectingOtherSideBySamurai", MAFIA_R(selectingOtherSideBySamurai)},
        {"serialKillerCorrectShooting", MAFIA_R(serialKillerCorrectShooting)},
        {"strongmanCorrectShooting", MAFIA_R(strongmanCorrectShooting)},
        {"traitorVotingToOtherSide", MAFIA_R(traitorVotingToOtherSide)},
        {"vanillaCopPositiveInvestigating", MAFIA_R(vanillaCopPositiveInvestigating)},
        {"vigilanteCorrectShooting", MAFIA_R(vigilanteCorrectShooting)},
        {"virginActionActivated", MAFIA_R(virginActionActivated)},
        {"wrongMasonizingBySpy", MAFIA_R(wrongMasonizingBySpy)},
    }};
#undef MAFIA_C
#undef MAFIA_I
#undef MAFIA_R
}

// Three placings per period, kept together, since SetStats finds the period by dividing the index
// by 3. The values stay optional so that an absent placing differs from one of 0.
std::array<std::pair<const char*, std::optional<std::int32_t>>, kLeaguePlacingCount> LeaguePlacings(
    const Services::Users::Models::GetStatsServiceOutput::LeagueRecordModel& l) {
    return {{{"seasonlyFirstRank", l.seasonlyFirstRank},
             {"seasonlySecondRank", l.seasonlySecondRank},
             {"seasonlyThirdRank", l.seasonlyThirdRank},
             {"monthlyFirstRank", l.monthlyFirstRank},
             {"monthlySecondRank", l.monthlySecondRank},
             {"monthlyThirdRank", l.monthlyThirdRank},
             {"weeklyFirstRank", l.weeklyFirstRank},
             {"weeklySecondRank", l.weeklySecondRank},
             {"weeklyThirdRank", l.weeklyThirdRank}}};
}

void UserProfile::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_maxScoreRecordText", _maxScoreRecordText);
    binder.BindOptional("_scoreText", _scoreText);
    binder.BindOptional("_rankedWinsText", _rankedWinsText);
    binder.BindOptional("_playedTimeText", _playedTimeText);
    binder.BindOptional("_mafiaWinsText", _mafiaWinsText);
    binder.BindOptional("_levelText", _levelText);
    binder.BindOptional("_friendlyWinsText", _friendlyWinsText);
    binder.BindOptional("_citizenWinsText", _citizenWinsText);
    binder.BindOptional("_asModeratorCountText", _asModeratorCountText);
    binder.BindOptional("_rankText", _rankText);
    binder.BindOptional("_uniqueCodeText", _uniqueCodeText);
    binder.BindOptional("_groupTitleText", _groupTitleText);
    // Bound apart from the counter rows because ProfileCounters does not contain it; SetStats
    // likewise writes and shows it on its own.
    binder.BindOptional("independentWins", _independentWinsText);
    binder.BindOptional("_displayName", _displayName);
    binder.BindOptional("_avatar", _avatar);
    binder.BindOptional("_group", _group);
    binder.BindOptional("_groupBadge", _groupBadge);
    binder.BindOptional("_rolesTitle", _rolesTitle);
    binder.BindOptional("_medals", _medals);
    binder.BindOptional("_scroll", _scroll);
    for (std::size_t i = 0; i < kLeagueSectionNames.size(); ++i) binder.BindOptional(kLeagueSectionNames[i], _leagueSections[i]);
    // An empty record is enough here: only the names are used, and they are string literals that
    // do not depend on the record.
    const auto counters = ProfileCounters(Stats{});
    for (std::size_t i = 0; i < counters.size(); ++i) binder.BindOptional(counters[i].name, _counterTexts[i]);
    const auto placings = LeaguePlacings({});
    for (std::size_t i = 0; i < placings.size(); ++i) binder.BindOptional(placings[i].first, _leagueTexts[i]);
}

// Can be called again with another player's record: rows and sections are switched both on and
// off, so nothing shown for the previous record stays visible.
void UserProfile::SetStats(const Stats& output) {
    _model = output;
    _userId = output.userId;

    Show(_group, output.group.has_value());
    // Without a group the old title and badge keep their content, but the card holding them has
    // just been hidden.
    if (output.group) {
        Write(_groupTitleText, output.group->title);
        if (_groupBadge) _groupBadge->SetBadge(output.group->badge);
    }

    Write(_uniqueCodeText, output.uniqueCode);
    if (_displayName) _displayName->SetDisplayName(output.displayName, false, output.userId);
    if (_avatar) _avatar->SetAvatar(output.avatarDetails);

    Write(_maxScoreRecordText, output.maxScoreRecord);
    Write(_scoreText, output.score, kNone);
    Write(_rankedWinsText, output.rankedWins);
    // Negative durations are raised to 0 and the cast drops the fraction, so 12.9 hours are shown
    // as 12.
    Write(_playedTimeText, static_cast<std::int32_t>(std::max(0.0, output.playedTime.TotalHours())));
    Write(_mafiaWinsText, output.mafiaWins);
    Write(_levelText, output.level);
    Write(_friendlyWinsText, output.friendlyWins);
    Write(_citizenWinsText, output.citizenWins);
    Write(_asModeratorCountText, output.asModeratorCount);
    Write(_rankText, output.rank, kNone);

    // Starts from the independent wins because they are not in the counter array; otherwise a
    // player with only those would get a visible row without the roles title.
    bool anyCounter = output.independentWins != 0;
    const auto counters = ProfileCounters(output);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        Write(_counterTexts[i], counters[i].value);
        ShowParent(_counterTexts[i], counters[i].value != 0);
        anyCounter = anyCounter || counters[i].value != 0;
    }
    Write(_independentWinsText, output.independentWins);
    ShowParent(_independentWinsText, output.independentWins != 0);

    const auto placings = LeaguePlacings(output.leagueRecord);
    // Set when at least one of the period's three placings exists; this drives the period's title
    // and row and, combined, the medals block.
    std::array<bool, 3> periods{};  // seasonal, monthly, weekly
    for (std::size_t i = 0; i < placings.size(); ++i) {
        const bool present = placings[i].second.has_value();
        // The "0" lands on a medal that the next line hides. Visibility follows presence, not the
        // number, so unlike a counter row a placing that is present with value 0 stays visible.
        Write(_leagueTexts[i], placings[i].second, "0");
        ShowParent(_leagueTexts[i], present);
        // Integer division maps the index to its period: monthlySecondRank is at index 4, and 4 /
        // 3 = 1, monthly.
        periods[i / 3] = periods[i / 3] || present;
    }
    Show(_medals, periods[0] || periods[1] || periods[2]);
    for (std::size_t p = 0; p < periods.size(); ++p) {
        Show(_leagueSections[2 * p], periods[p]);
        Show(_leagueSections[2 * p + 1], periods[p]);
    }

    // Resets the scroll position for every record, so a new player's profile does not open where
    // the last one was left.
    if (_scroll) _scroll->set_verticalNormalizedPosition(1);
    Show(_rolesTitle, anyCounter);
}

}  // namespace Mafia::Presentation::Main::ProfilePage
