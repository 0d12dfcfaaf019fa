// Display names of enumeration values: every member of every marked enumeration, with the
// exact text of its mark or none, and what a number that is no member gives.

#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Domain/Enums/AchievementType.hpp"
#include "Scripts/Domain/Enums/CommadnoGameMafiaActionType.hpp"
#include "Scripts/Domain/Enums/CommandoGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/CommandoGameRole.hpp"
#include "Scripts/Domain/Enums/GameResult.hpp"
#include "Scripts/Domain/Enums/GameType.hpp"
#include "Scripts/Domain/Enums/GroupJoiningState.hpp"
#include "Scripts/Domain/Enums/GroupRole.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameMafiaActionType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/InterrogatorGameRole.hpp"
#include "Scripts/Domain/Enums/Province.hpp"
#include "Scripts/Domain/Enums/RolePlayingGamePlayerPointType.hpp"
#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Domain/Enums/RolePlayingSide.hpp"
#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Domain/Enums/VerificationStatus.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

using Mafia::Core::Extensions::DisplayNameAttributeExtentions;
using Mafia::Core::Extensions::EnumMembersOf;
using namespace Mafia::Domain::Enums;

// One expected row, shared by the tests below: each TEST lists its rows, and Check turns the
// number into E and asks both lookups about it. The number is a plain std::int32_t because one
// struct has to serve every enumeration type.
struct Member {
    // Written out rather than taken from the enumerator, so a member whose number changes fails
    // here even when its name and text stay the same.
    std::int32_t value;
    // Serves both as the result expected from GetName and as the label of a failing row. It must
    // not be null, because a std::string_view is built from it.
    const char* name;
    // An empty literal would mean something else than null: it would expect a display name that is
    // present but empty.
    const char* text;  // null: no display name
};

// The table of E holds exactly these members, and each gives its text; numbers around them give none.
template <class E>
void Check(std::initializer_list<Member> expected) {
    // The loop below walks only the expected rows, so this count is what catches a member that is
    // in the enumeration's table but not listed here. ASSERT_EQ returns from Check on a mismatch,
    // so the rows are not compared against a list already known to be out of step.
    ASSERT_EQ(EnumMembersOf<E>.size(), expected.size());
    // Ordered, so the lowest and highest members can be read from its two ends when the numbers
    // outside the table are picked.
    std::set<std::int32_t> values;
    for (const Member& m : expected) {
        // A failure below points at a line of this shared template; the trace adds which member
        // was being checked.
        SCOPED_TRACE(m.name);
        values.insert(m.value);
        const E value = static_cast<E>(m.value);
        // Compared as an optional, so a missing name is a mismatch, and through string_view, so
        // the characters count and not the addresses of the literals.
        EXPECT_EQ(DisplayNameAttributeExtentions::GetName(value), std::optional<std::string_view>(m.name));
        // The std::string is built only when the text is not null, since constructing one from a
        // null pointer is undefined.
        const auto expectedText = m.text == nullptr ? std::nullopt : std::optional<std::string>(m.text);
        // The whole text has to match, spaces included, so even a respelled mark needs its row
        // changed here too.
        EXPECT_EQ(DisplayNameAttributeExtentions::GetDisplayName(value), expectedText);
    }
    // Probes one step outside each end and two numbers far away: for Province, whose members run
    // from 1 to 31, these are 0, 32, -1000 and 100000. Reading the ends needs at least one
    // expected row, as an empty set has no element to dereference. Unused numbers between members
    // are not probed.
    for (std::int32_t v : {*values.begin() - 1, *values.rbegin() + 1, -1000, 100000})
        if (!values.contains(v)) {
            // The row traces ended with the loop above, so the number itself is streamed into the
            // message to tell which probe failed.
            EXPECT_EQ(DisplayNameAttributeExtentions::GetDisplayName(static_cast<E>(v)), std::nullopt) << v;
        }
}

// Asks the lookup directly, without Check, for its three kinds of answer: a marked member, a
// member without a mark and a number that is no member.
TEST(DisplayNames, TheMarksReadByValue) {
    EXPECT_EQ(DisplayNameAttributeExtentions::GetDisplayName(SetupType::RolePlaying), "اختصاصی");
    // An unmarked member gives the same nullopt as a number that is no member, so a caller can't
    // tell the two apart by GetDisplayName alone.
    EXPECT_EQ(DisplayNameAttributeExtentions::GetDisplayName(RolePlayingGameRole::Vigilante), std::nullopt);
    // Province starts at 1, so a zero-initialised Province is not a member and has no text.
    EXPECT_EQ(DisplayNameAttributeExtentions::GetDisplayName(static_cast<Province>(0)), std::nullopt);
}

TEST(DisplayNames, SetupType) {
    Check<SetupType>({
        {0, "Commando", "تکاور"},
        {1, "Interrogator", "بازپرس"},
        {2, "RolePlaying", "اختصاصی"},
    });
}

TEST(DisplayNames, GameType) {
    Check<GameType>({
        {0, "Ranked", "امتیازی"},
        {1, "Friendly", "دوستانه"},
    });
}

// Names are compared letter for letter, case included: the first three start in lower case and the
// last in upper case, and the rows have to follow the enumerators exactly.
TEST(DisplayNames, GameResult) {
    Check<GameResult>({
        {0, "mafiaWon", "برد مافیا"},
        {1, "citizenWon", "برد شهروند"},
        {2, "timeFinished", "مساوی"},
        {3, "SerialiKillerWon", "برد ساید مستقل"},
    });
}

// A side and a role can share a name and still differ in text: Mafia is "مافیا" here, while the
// role Mafia, number 40 in the next table, is "مافیا ساده".
TEST(DisplayNames, RolePlayingSide) {
    Check<RolePlayingSide>({
        {0, "Citizen", "شهروند"},
        {1, "Mafia", "مافیا"},
        {2, "Independent", "مستقل"},
    });
}

// The numbers have gaps: they run from 0 to 60 with holes, then from 100 to 132, then 200 and 201.
// Check therefore probes -1 and 202, while a number inside a gap, such as 2 or 61, goes untested.
// Members 1 and 112 are expected to have a name but no display text.
TEST(DisplayNames, RolePlayingGameRole) {
    Check<RolePlayingGameRole>({
        {0, "Godfather", "پدرخوانده"},
        {1, "ImmuneGodfather", nullptr},
        {3, "RoleGuesser", "ناتو"},
        {5, "Converter", "مذاکره کننده"},
        {10, "MafiaStrongman", "مرد قوی مافیا"},
        {15, "Silencer", "سایلنسر"},
        {18, "Fraudster", "شیاد"},
        {20, "Tailor", "دغل"},
        {25, "Saboteur", "خرابکار"},
        {30, "MafiaDoctor", "دکتر مافیا"},
        {35, "Yakuza", "یاکوزا"},
        {40, "Mafia", "مافیا ساده"},
        {45, "Roleblocker", "گروگان گیر"},
        {50, "Exploder", "تروریست"},
        {55, "Spy", "جاسوس"},
        {60, "Traitor", "خائن"},
        {100, "Necromancer", "احیاگر"},
        {101, "Gunsmith", "تفنگدار"},
        {102, "Armorsmith", "آهنگر"},
        {103, "Governor", "شهردار"},
        {104, "Virgin", "راهبه"},
        {105, "Hypnotist", "رسواگر"},
        {106, "Masonizer", "رئیس ماسون"},
        {107, "Mason", "ماسون"},
        {108, "Priest", "کشیش"},
        {109, "Cupid", "عنکبوت"},
        {110, "Samurai", "کابوی"},
        {111, "Strongman", "مردقوی"},
        {112, "Vigilante", nullptr},
        {113, "Jailkeeper", "زندانبان"},
        {114, "Doctor", "دکتر"},
        {115, "Cop", "کارآگاه"},
        {116, "VanillaCop", "کارآگاه ساده"},
        {117, "Neapolitan", "ناپلی"},
        {118, "Mentalist", "روان شناس"},
        {119, "Mortician", "گورکن"},
        {120, "Tracker", "ردگیر"},
        {121, "Watcher", "نظاره گر"},
        {122, "Deathproof", "نامیرا"},
        {123, "Armored", "زره پوش"},
        {124, "Bulletproof", "رویین تن"},
        {125, "InnocentChild", "بی گناه"},
        {126, "Miller", "بیگانه"},
        {127, "Citizen", "شهروند"},
        {128, "Commando", "تکاور"},
        {129, "Guard", "نگهبان"},
        {130, "Interrogator", "بازپرس"},
        {131, "Researcher", "محقق"},
        {132, "Journalist", "خبرنگار"},
        {200, "Nostradamus", "نوستراداموس"},
        {201, "SerialKiller", "قاتل"},
    });
}

// Role numbers are local to their enumeration: 7 is Researcher here, Rifleman in CommandoGameRole
// and no member of RolePlayingGameRole. Casting a number from one role type to another would give
// a wrong role or none.
TEST(DisplayNames, InterrogatorGameRole) {
    Check<InterrogatorGameRole>({
        {0, "Interrogator", "بازپرس"},
        {1, "Detective", "کارآگاه"},
        {2, "Doctor", "دکتر"},
        {3, "Invulnerable", nullptr},
        {4, "Fraudster", "شیاد"},
        {5, "Godfather", "پدرخوانده"},
        {6, "Nato", "ناتو"},
        {7, "Researcher", "محقق"},
        {8, "Citizen", "شهروند"},
    });
}

// Texts are also set per enumeration: Detective is "کاراگاه" here but "کارآگاه" in
// InterrogatorGameRole, and Citizen is "شهروند ساده" rather than "شهروند". A text copied from the
// sibling table would fail.
TEST(DisplayNames, CommandoGameRole) {
    Check<CommandoGameRole>({
        {0, "Commando", "تکاور"},
        {1, "Detective", "کاراگاه"},
        {2, "Doctor", "دکتر"},
        {3, "Guard", "نگهبان"},
        {4, "HostageTaker", "گروگانگیر"},
        {5, "Godfather", "پدرخوانده"},
        {6, "Nato", "ناتو"},
        {7, "Rifleman", "تفنگدار"},
        {8, "Citizen", "شهروند ساده"},
    });
}

TEST(DisplayNames, InterrogatorGameMafiaActionType) {
    Check<InterrogatorGameMafiaActionType>({
        {0, "Aim", "شلیک"},
        {1, "IdentifyTheRole", "ناتویی"},
        {2, "Trade", "سوداگری"},
    });
}

// Shares numbers 0 and 1 with the Interrogator table above but has no Trade, so here 2 is the
// upper probe and must give no text.
TEST(DisplayNames, CommadnoGameMafiaActionType) {
    Check<CommadnoGameMafiaActionType>({
        {0, "Aim", "شلیک"},
        {1, "IdentifyTheRole", "ناتویی"},
    });
}

// Display texts are not unique, so a text can't be mapped back to one member: 6, 30, 36 and 38 all
// give "شلیک موفق", and 2, 3, 15 and 16 share another. Near twins exist as well: the texts of 31
// and 37 differ only in their last letter.
TEST(DisplayNames, RolePlayingGamePlayerPointType) {
    Check<RolePlayingGamePlayerPointType>({
        {0, "Victory", "پیروزی"},
        {1, "Defeat", "شکست"},
        {2, "CitizenCorrectVote", "رای خروج به ساید مقابل"},
        {3, "CabableCitizenCorrectVote", "رای خروج به ساید مقابل"},
        {4, "NotEnteredToDefending", "وارد دفاعیه نشدن"},
        {5, "DisconnectedOrLeft", "قطعی کامل یا خروج از بازی"},
        {6, "MafiaCorrectShooting", "شلیک موفق"},
        {7, "Converting", "مذاکره موفق"},
        {8, "MafiaStrongmanShootingToSerialKiller", "شلیک درست به قاتل"},
        {9, "CorrectSewing", "معکوس کردن استعلام کارآگاه"},
        {10, "CorrectSabotageGun", "خرابکاری موفق"},
        {11, "ProtectAgainstShotByMafiaDoctor", "نجات موفق مافیا"},
        {12, "Trading", "یاکوزایی موفق"},
        {13, "BlockingByRoleBlocker", "گروگان گیری موفق"},
        {14, "WrongMasonizingBySpy", "ماسونی ناموفق به واسطه جاسوس"},
        {15, "TraitorVotingToOtherSide", "رای خروج به ساید مقابل"},
        {16, "MillerCorrectVote", "رای خروج به ساید مقابل"},
        {17, "RevivingCitizen", "احیا کردن شهروند"},
        {18, "GivingGunToCitizen", "دادن تفنگ جنگی به شهروند"},
        {19, "GivingGunShottedOtherSide", "شلیک تفنگ جنگی شهروند به ساید مقابل"},
        {20, "ShootingOtherSideByGun", "شلیک تفنگ جنگی به ساید مقابل"},
        {21, "GivingArmorToCitizen", "دادن زره به شهروند"},
        {22, "CancelingCitizenVote", "ملغی کردن رای خروج شهروند"},
        {23, "VirginAtNightDeath", "جلوگیری از عملیات کشتن در شب"},
        {24, "HypnotizingOtherSide", "رسواکردن شخص با ساید غیر شهروندی"},
        {25, "MasonizingCitizen", "انتخاب شهروند جهت ماسونی"},
        {26, "CorrectPriesting", "کشیشی موفق در مقابل سایلنسر"},
        {27, "OneOtherSideExistsInCupidLink", "وجود غیر شهروند در لینک"},
        {28, "SelectingOtherSideBySamurai", "کابویی کردن ساید مقابل"},
        {29, "StrongmanCorrectShooting", "شلیک به ساید مقابل"},
        {30, "VigilanteCorrectShooting", "شلیک موفق"},
        {31, "VigilanteCorrectShootingWithoutKilling", "شلیک بدون خروج"},
        {32, "ProtectingCitizenAgainstShotByJailKeeper", "نجات موفق شهروند"},
        {33, "ProtectingCitizenAgainstShotByDoctor", "نجات موفق شهروند"},
        {34, "BlockingOtherSideByJailKeeper", "بستن قابلیت مافیا"},
        {35, "PositiveInvestigating", "استعلام مثبت"},
        {36, "SerialKillerCorrectShooting", "شلیک موفق"},
        {37, "CommandoCorrectShootingWithoutKilling", "شلیک بدون خروجی"},
        {38, "CommandoCorrectShooting", "شلیک موفق"},
        {39, "ProtectingCitizenAgainstRoleblocker", "نگهبانی موفق"},
        {40, "CorrectGuessingRole", "ناتویی موفق"},
        {41, "CorrectFrauding", "شیادی موفق"},
        {42, "JournalistCorrectInvestigating", "خبرنگاری موفق"},
        {43, "CorrectOtherSideInterrogating", "آوردن مافیا به بازپرسی"},
        {44, "CorrectOtherSideExitByInterrogating", "خروج مافیا در بازپرسی"},
        {45, "CorrectResearching", "محققی موفق"},
        {46, "NoVoteInInterrogation", "رای ندادن بازپرسی"},
    });
}

// The numbering differs from the other point types: 5 is NoVoteInInterrogation here, but
// DisconnectedOrLeft in the role-playing and Commando tables, where this enumeration uses 6 for
// it.
TEST(DisplayNames, InterrogatorGamePlayerPointType) {
    Check<InterrogatorGamePlayerPointType>({
        {0, "Victory", "پیروزی"},
        {1, "Defeat", "شکست"},
        {2, "CitizenCorrectVote", "رای خروج به مافیا"},
        {3, "CapableCitizenCorrectVote", "رای خروج به مافیا"},
        {4, "NotEnteredToDefending", "وارد دفاعیه نشدن"},
        {5, "NoVoteInInterrogation", "رای ندادن بازپرسی"},
        {6, "DisconnectedOrLeft", "قطعی کامل یا خروج از بازی"},
        {7, "MafiaCorrectShot", "شلیک موفق"},
        {8, "MafiaCorrectIdentifyingRole", "ناتویی موفق"},
        {9, "MafiaCorrectFrauding", "شیادی موفق"},
        {10, "FraudingMadeNegativeInvestigation", "شیادی و منفی شدن استعلام"},
        {11, "MafiaCorrectTrading", "سوداگری موفق"},
        {12, "CorrectMafiaInterrogating", "آوردن مافیا به بازپرسی"},
        {13, "CorrectMafiaExitByInterrogating", "خروج مافیا در بازپرسی"},
        {14, "CorrectResearching", "محققی موفق"},
        {15, "CorrectProtectingAgainstShot", "نجات موفق"},
        {16, "CorrectInvestigating", "استعلام مثبت"},
    });
}

// Has 17 members, as many as InterrogatorGamePlayerPointType, so the count alone would not notice
// the two being mixed up; the names would, from number 3 on.
TEST(DisplayNames, CommandoGamePlayerPointType) {
    Check<CommandoGamePlayerPointType>({
        {0, "Victory", "پیروزی"},
        {1, "Defeat", "شکست"},
        {2, "CitizenCorrectVote", "رای خروج به مافیا"},
        {3, "CabableCitizenCorrectVote", "رای خروج به مافیا"},
        {4, "NotEnteredToDefending", "وارد دفاعیه نشدن"},
        {5, "DisconnectedOrLeft", "قطعی کامل یا خروج از بازی"},
        {6, "MafiaCorrectShot", "شلیک موفق"},
        {7, "MafiaCorrectIdentifyingRole", "ناتویی موفق"},
        {8, "MafiaCorrectTakingHostage", "گروگانگیری موفق"},
        {9, "CorrectProtectingAgainstHostage", "نگهبانی موفق"},
        {10, "CorrectCitizenShot", "شلیک موفق"},
        {11, "CorrectCitizenShotWithoutKilling", "شلیک بدون خروجی"},
        {12, "CorrectGivingGunToCitizen", "دادن تفنگ جنگی به شهروند"},
        {13, "CorrectGivingGunToShotMafia", "شلیک تفنگ جنگی شهروند به مافیا"},
        {14, "CorrectProtectingAgainstShot", "نجات موفق"},
        {15, "CorrectInvestigating", "استعلام مثبت"},
        {16, "CorrectShootingToMafia", "شلیک تفنگ جنگی به مافیا"},
    });
}

// NotEnteredToDefending has the same text as in the point types but the number 5 instead of 4, so
// the numbers can't be exchanged.
TEST(DisplayNames, AchievementType) {
    Check<AchievementType>({
        {0, "Won", "برنده شدن"},
        {1, "MafiaWon", "برنده شدن در نقش مافیایی"},
        {2, "CitizenWon", "برنده شدن در نقش شهروندی"},
        {3, "HighestScore", "امتیاز"},
        {4, "PlayedMinutes", "مدت زمان بازی به ساعت"},
        {5, "NotEnteredToDefending", "وارد دفاعیه نشدن"},
        {6, "CitizenCorrectVote", "رای شهروند به خروج مافیا"},
    });
}

// Zero is Leader, so a value-initialised GroupRole names the leader and not a neutral state.
TEST(DisplayNames, GroupRole) {
    Check<GroupRole>({
        {0, "Leader", "مدیر"},
        {1, "CoLeader", "معاون"},
        {2, "Member", "عضو"},
    });
}

// Zero is Open, which makes it the state of a value-initialised GroupJoiningState.
TEST(DisplayNames, GroupJoiningState) {
    Check<GroupJoiningState>({
        {0, "Open", "باز"},
        {1, "RequestOnly", "فقط با درخواست"},
        {2, "Close", "بسته"},
    });
}

// Zero is Pending, so a value-initialised status reads as undecided.
TEST(DisplayNames, VerificationStatus) {
    Check<VerificationStatus>({
        {0, "Pending", "در انتظار"},
        {1, "Accepted", "تایید شده"},
        {2, "Rejected", "رد شده"},
    });
}

// The members start at 1 and have no gaps up to 31, so the probes next to the ends are 0 and 32.
// The numbers follow the alphabetical order of the identifiers, so a member inserted in that order
// would renumber those after it and fail their rows.
TEST(DisplayNames, Province) {
    Check<Province>({
        {1, "Alborz", "البرز"},
        {2, "Ardabil", "اردبیل"},
        {3, "AzerbaijanEast", "آذربایجان شرقی"},
        {4, "AzerbaijanWest", "آذربایجان غربی"},
        {5, "Bushehr", "بوشهر"},
        {6, "ChaharMahaalAndBakhtiari", "چهارمحال و بختیاری"},
        {7, "Fars", "فارس"},
        {8, "Gilan", "گیلان"},
        {9, "Golestan", "گلستان"},
        {10, "Hamadan", "همدان"},
        {11, "Hormozgan", "هرمزگان"},
        {12, "Ilam", "ایلام"},
        {13, "Isfahan", "اصفهان"},
        {14, "Kerman", "کرمان"},
        {15, "Kermanshah", "کرمانشاه"},
        {16, "KhorasanNorth", "خراسان شمالی"},
        {17, "KhorasanRazavi", "خراسان رضوی"},
        {18, "KhorasanSouth", "خراسان جنوبی"},
        {19, "Khuzestan", "خوزستان"},
        {20, "KohgiluyehAndBoyerAhmad", "کهگیلویه و بویراحمد"},
        {21, "Kurdistan", "کردستان"},
        {22, "Lorestan", "لرستان"},
        {23, "Markazi", "مرکزی"},
        {24, "Mazandaran", "مازندران"},
        {25, "Qazvin", "قزوین"},
        {26, "Qom", "قم"},
        {27, "Semnan", "سمنان"},
        {28, "SistanAndBaluchestan", "سیستان و بلوچستان"},
        {29, "Tehran", "تهران"},
        {30, "Yazd", "یزد"},
        {31, "Zanjan", "زنجان"},
    });
}

}  // namespace
