/*
 * Turns the hub's single-action messages into changes at the centre table. The constructor
 * subscribes every handler and keeps the subscriptions in one vector, so the handlers, which
 * capture this, last as long as the object. Moderates() splits the private messages: the result
 * boxes open when it is false, the log lines are written when it is true, while shots, clips, the
 * music pause and the counters ignore it. A log message runs through Number and Format into Write,
 * which stores the line in _log and redraws the moderator's text. The table's last state is read
 * at each message, so seats and moderation follow it without a new subscription.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableReactions.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTable.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Table/RolePlayingTableTexts.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"

#include <array>
#include <string>
#include <utility>

namespace Mafia::Presentation::Main::RolePlayingGame::Table {

namespace {

using Hub = Services::HubService::IRolePlayingGameHubService;
using Id = std::int64_t;
using Role = Domain::Enums::RolePlayingGameRole;
using Side = Domain::Enums::RolePlayingSide;

// The caption shared by the boxes of a shot, the mortician and the mentalist.
constexpr const char* kResult = "نتیجه";

// The texts' placeholders {0}, {1}, ... take the values in order.
std::string Format(std::string format, const std::vector<std::string>& values) {
    // Each key is looked up once and its first occurrence replaced, so a placeholder written twice
    // keeps its second copy. With the values "3" and "7", "{0} و {1}" becomes "3 و 7". A value
    // whose key is not in the text is skipped.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        if (const auto at = format.find(key); at != std::string::npos) format.replace(at, key.size(), values[i]);
    }
    return format;
}

// A value without a display name gives an empty string, so the sentence around it is still built.
template <class E>
std::string DisplayName(E value) {
    return Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(value).value_or(std::string());
}

// The one-player choices: the line, its text, and whether a withdrawal (false) empties it.
struct OnePlayerLine {
    // A pointer to the hub's event member, so that one loop in the constructor can subscribe the
    // whole table. Only events carrying a player id and a flag fit here.
    engine::Event<Id, bool> Hub::*event;
    // The line's index in the night log. The numbers are shared with the constants below and the
    // ranked lines, so a new row needs an index of its own or two roles overwrite each other.
    std::size_t line;
    const char* text;
    // False for the four investigations: their text is written whatever the flag says.
    bool clearsOnFalse;
};

// The array's size has to equal the number of rows. A larger size would compile and leave rows
// with a null event pointer, which the constructor's loop would then use. The indices absent here
// belong to handlers with another payload or with more than one line.
const std::array<OnePlayerLine, 25> kOnePlayerLines = {{
    {&Hub::markedAsProtectAgainstShotByMafiaDoctor, 0, "<color=red>دکتر مافیا </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsPriest, 1, "<color=green>کشیش </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsShotByMafiaStrongman, 2, "<color=green>مردقوی مافیا </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsConvert, 3, "<color=red>مذاکره کننده </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsMasonize, 4, "<color=green>رئیس ماسون </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsImprison, 6, "<color=green>زندانبان </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsHypnotize, 7, "<color=green>رسواگر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsGiveArmor, 10, "<color=green>آهنگر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsCorruptGun, 11, "<color=red>خرابکار </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsBlockRole, 12, "<color=red>گروگانگیر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsSilence, 16, "<color=red>سایلنسر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsShotByVigilante, 17, "<color=green>تک تیرانداز </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsShotByStrongman, 18, "<color=green>مرد قوی </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsSew, 20, "<color=red>دغل </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsRevive, 21, "<color=green>احیاگر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsProtectAgainstShot, 22, "<color=green>دکتر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsTrade, 28, "<color=red>یاکوزا </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsProtectAgainstRoleblocker, 34, "<color=green>نگهبان </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsShotByCommando, 35, "<color=green>تکاور </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsResearch, 37, "<color=green>محقق </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::markedAsFraud, 38, "<color=red>شیاد </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", true},
    {&Hub::investigatedByVanillaCop, 29, "<color=green>کاراگاه ساده </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", false},
    {&Hub::investigatedByNeapolitan, 30, "<color=green>ناپلی </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", false},
    {&Hub::investigatedByCop, 33, "<color=green>کاراگاه </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", false},
    {&Hub::investigatedByJournalist, 40, "<color=green>خبرنگار </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", false},
}};

// Log lines of the messages that do not fit OnePlayerLine: two or three players, a role, a list of
// ids, or a gun, which has one line for each kind of bullet.
constexpr std::size_t kCupid = 5, kGunWithBullet = 8, kGunWithBlank = 9, kWatcher = 13, kTracker = 14,
                      kNostradamus = 15, kMortician = 31, kMentalist = 32, kRoleGuesser = 36, kInterrogator = 39;

}  // namespace

// The hub is used only while subscribing, but the table is kept by reference and has to outlive
// this object. The object must also stay at its address, since the handlers hold this.
RolePlayingTableReactions::RolePlayingTableReactions(RolePlayingTable& table, Hub& hub) : _table(table) {
    auto& subs = _subscriptions;

    // Reactions for every viewer.
    subs.push_back(hub.statusQueryRequested.SubscribeScoped([this](Id) {
        // Raises the number already shown by one for each request; the id of the player who asked
        // is not needed.
        if (auto* status = _table._requestStatus) status->set_voteCount(status->voteCount() + 1);
    }));
    // The generic parameter lets one handler serve the three communication events, whatever type
    // each of them carries.
    const auto pauseMusic = [this](const auto&) { _table.PauseMusicNow(); };
    subs.push_back(hub.mafiaCommunicationStarted.SubscribeScoped(pauseMusic));
    subs.push_back(hub.serialKillerCommunicationStarted.SubscribeScoped(pauseMusic));
    subs.push_back(hub.masonCommunicationStarted.SubscribeScoped(pauseMusic));
    subs.push_back(hub.viewerCountChanged.SubscribeScoped([this](std::int32_t count) {
        if (_table._viewerCount) _table._viewerCount->set_intValue(count);
    }));
    // Makes a handler that ignores the event's arguments and plays one clip. Only the pointer to
    // the name is kept, so the name has to outlive the subscription, as a string literal does. The
    // same holds for the texts given to ranked, pair and seen.
    const auto clip = [this](const char* name) {
        return [this, name](auto&&...) { _table.PlayClip(name); };
    };
    subs.push_back(hub.innocenceRevealed.SubscribeScoped(clip("InnocentChildDeclarationAudio")));
    subs.push_back(hub.playerIsReadyToShoot.SubscribeScoped(clip("AudioPlayerIsReadyToShoot")));
    subs.push_back(hub.samuraiIsReadyTokill.SubscribeScoped(clip("SamuraiDeclarationAudio")));
    subs.push_back(hub.exploderIsReadyToKill.SubscribeScoped(clip("ExploderDeclarationAudio")));
    subs.push_back(hub.mafiaTraded.SubscribeScoped(clip("TradingAudio")));
    subs.push_back(hub.mafiaConverted.SubscribeScoped(clip("ConvertingAudio")));
    subs.push_back(hub.mafiaStrongmanShooted.SubscribeScoped(clip("StrongmanShotDeclarationAudio")));
    subs.push_back(hub.mafiaRoleGuessed.SubscribeScoped(clip("NatoStartAudio")));
    // A blank is decided first, so the corrupted flag counts only for a real bullet. With
    // realBullet true and corrupted true the text tells of the sabotaged gun, and the clip is
    // still the real bullet's.
    subs.push_back(hub.shotted.SubscribeScoped([this](Id id, bool realBullet, bool corrupted) {
        const char* text = !realBullet ? "به <color=green> بازیکن {0}</color> شلیک شد و تیر <color=yellow>مشقی</color> بود"
                           : corrupted ? "به<color=green> بازیکن {0}</color> شلیک شد و تیر <color=red>جنگی</color> بود ولی تفنگ <color=red>خراب کاری</color> شده بود"
                                       : "به<color=green> بازیکن {0}</color> شلیک شد و تیر <color=red>جنگی</color> بود";
        // A shot at nobody at the table opens no box naming nobody.
        const auto number = Number(id);
        // Tested before the clip, so that a shot without a seat number makes no sound either. The
        // number is also empty while the table has no state yet.
        if (number.empty()) {
            _table.LogError("A shot: player " + std::to_string(id) + " has no seat");
            return;
        }
        _table.PlayClip(realBullet ? "AudioRealBullet" : "AudioFakeBullet");
        _table.ShowResultBox({Format(text, {number}), kResult});
    }));

    // The private night results, for a user who does not moderate (a moderator reads the log).
    subs.push_back(hub.playersSelectedByNostradamus.SubscribeScoped([this](Id, Id, Id, bool isMafia) {
        // This event has a second handler further down that writes the log. The two test
        // Moderates() in opposite ways, so one message either opens the box or writes the line.
        // Before the first state Moderates() is false and the box opens.
        if (Moderates()) return;
        _table.ShowResultBox({isMafia ? "در ساید <color=red> مافیا </color>بازی میکنی"
                                      : "در ساید <color=green> شهروند </color>بازی میکنی",
                              "عنوان"});
    }));
    // The box tells the role and the side but not whose they are, so the id is left unused; the
    // side also picks the colour of its name.
    subs.push_back(hub.investigatedByMortician.SubscribeScoped([this](Id, Role role, Side side) {
        if (Moderates()) return;
        const char* text = side == Side::Citizen       ? "نقش {0} با ساید <color=green>{1}</color>"
                           : side == Side::Mafia       ? "نقش {0} با ساید <color=red>{1}</color>"
                           : side == Side::Independent ? "نقش {0} با ساید <color=yellow>{1}</color>"
                                                       : "";
        _table.ShowResultBox({Format(text, {DisplayName(role), DisplayName(side)}), kResult});
    }));
    // The result says only whether the two chosen players share a side, and names neither of them.
    subs.push_back(hub.investigatedByMentalist.SubscribeScoped([this](Id, Id, bool inOneSide) {
        if (Moderates()) return;
        _table.ShowResultBox({inOneSide ? "بازیکنان انتخابی در <color=yellow> یک ساید </color> قرار دارند"
                                        : "بازیکنان انتخابی در <color=red> دو ساید </color> مختلف هستند",
                              kResult});
    }));

    // The moderator's night log.
    for (const auto& row : kOnePlayerLines)
        subs.push_back((hub.*row.event).SubscribeScoped([this, row](Id id, bool flag) {
            // The row is captured by copy, so the handler does not depend on the loop variable.
            if (!Moderates()) return;
            // For a row with clearsOnFalse, the flag false gives an empty text and so empties the
            // line. For an investigation the same flag still writes the chosen seat.
            Write(row.line, row.clearsOnFalse && !flag ? std::string() : Format(row.text, {Number(id)}));
        }));
    // Builds the handler for a choice that carries a priority. lineOf turns the priority into a
    // log line, so choices of different priority can stand side by side, and a withdrawal empties
    // only its own line. Seat 5 with priority 2 fills {0} with 5 and {1} with 2. A priority
    // without a line is reported and the log stays as it was.
    const auto ranked = [this](const char* text, const char* role, auto lineOf) {
        return [this, text, role, lineOf](Id id, std::int32_t priority, bool active) {
            if (!Moderates()) return;
            const auto line = lineOf(priority);
            if (!line) return Unplaced(role, priority);
            Write(*line, active ? Format(text, {Number(id), std::to_string(priority)}) : std::string());
        };
    };
    subs.push_back(hub.markedAsShotByMafia.SubscribeScoped(
        ranked("<color=red>مافیا </color> <color=yellow>بازیکن {0}</color> را با اولویت {1} انتخاب کرد", "mafia",
               &RolePlayingNightLog::MafiaLine)));
    subs.push_back(hub.markedAsShotBySerialKiller.SubscribeScoped(
        ranked("<color=red>قاتل </color> <color=yellow>بازیکن {0}</color> را با اولویت {1} انتخاب کرد",
               "serial killer", &RolePlayingNightLog::SerialKillerLine)));
    // The two kinds of gun have separate lines, so giving one does not overwrite the choice of the
    // other.
    subs.push_back(hub.markedAsGiveGun.SubscribeScoped([this](Id id, bool hasBullet) {
        if (!Moderates()) return;
        if (hasBullet)
            Write(kGunWithBullet, Format("<color=green>تفنگدار </color> به <color=yellow>بازیکن {0}</color> تفنگ جنگی داد", {Number(id)}));
        else
            Write(kGunWithBlank, Format("<color=green>تفنگدار </color> به <color=yellow>بازیکن {0}</color> تفنگ مشقی داد", {Number(id)}));
    }));
    subs.push_back(hub.unmarkedAsGiveGun.SubscribeScoped([this](Id) {
        if (!Moderates()) return;
        // The message does not say which gun was withdrawn, so both lines go. Clear does not
        // redraw the text here, so the Write has to come second to show both changes.
        _log.Clear(kGunWithBullet);
        Write(kGunWithBlank, std::string());
    }));
    // The trailing pack swallows whatever follows the two ids, which lets the mentalist's event
    // with its extra bool share this handler with the events of two ids.
    const auto pair = [this](std::size_t line, const char* text) {
        return [this, line, text](Id a, Id b, auto&&...) {
            if (Moderates()) Write(line, Format(text, {Number(a), Number(b)}));
        };
    };
    subs.push_back(hub.markedAsLinkByCupid.SubscribeScoped(
        pair(kCupid, "<color=red>عنکبوت </color> بازیکنان {0} و {1} را انتخاب کرد")));
    subs.push_back(hub.investigatedByMentalist.SubscribeScoped(
        pair(kMentalist, "<color=green>روانشناس </color> بازیکنان {0} و {1} را انتخاب کرد")));
    subs.push_back(hub.markedAsInterrogate.SubscribeScoped(
        pair(kInterrogator, "<color=yellow>بازپرس </color> بازیکنان {0} و {1} را انتخاب کرد")));
    // For withdrawals that carry no data: the line is fixed when subscribing, and an empty text
    // empties it.
    const auto emptied = [this](std::size_t line) {
        return [this, line] {
            if (Moderates()) Write(line, std::string());
        };
    };
    subs.push_back(hub.unmarkedAsLinkByCupid.SubscribeScoped(emptied(kCupid)));
    subs.push_back(hub.unmarkedAsLinkByInterroagtor.SubscribeScoped(emptied(kInterrogator)));
    subs.push_back(hub.unmarkedAsGuessRole.SubscribeScoped(emptied(kRoleGuesser)));
    // Only the chosen player goes into the log; the list of ids that comes with the message is not
    // written.
    const auto seen = [this](std::size_t line, const char* text) {
        return [this, line, text](Id id, const std::vector<Id>&) {
            if (Moderates()) Write(line, Format(text, {Number(id)}));
        };
    };
    subs.push_back(hub.watched.SubscribeScoped(
        seen(kWatcher, "<color=green>نظاره گر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد")));
    subs.push_back(hub.tracked.SubscribeScoped(
        seen(kTracker, "<color=green>ردگیر </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد")));
    subs.push_back(hub.playersSelectedByNostradamus.SubscribeScoped([this](Id a, Id b, Id c, bool) {
        // The log names the three chosen players and leaves out the side, which only the player's
        // own box tells.
        if (!Moderates()) return;
        Write(kNostradamus, Format("<color=green>نوستراداموس </color> بازیکنان {0} و {1} و {2} را انتخاب کرد",
                                   {Number(a), Number(b), Number(c)}));
    }));
    subs.push_back(hub.investigatedByMortician.SubscribeScoped([this](Id id, Role, Side) {
        // As with Nostradamus, the moderator reads who was chosen, not the role and side that were
        // found.
        if (!Moderates()) return;
        Write(kMortician, Format("<color=green>گورکن </color> <color=yellow>بازیکن {0}</color> را انتخاب کرد", {Number(id)}));
    }));
    // The role's colour closes before the line ends, so that it does not run into the next line.
    subs.push_back(hub.markedAsGuessRole.SubscribeScoped([this](Id id, Role role) {
        if (!Moderates()) return;
        Write(kRoleGuesser,
              Format("<color=red>ناتو </color> <color=yellow>بازیکن {0}</color> <color=yellow>را با نقش {1} انتخاب کرد</color>",
                     {Number(id), DisplayName(role)}));
    }));
}

// False until the table has drawn a state, so an early log message is dropped.
bool RolePlayingTableReactions::Moderates() const {
    const auto& model = _table.currentModel();
    return model && model->moderator.has_value();
}

// Empty both without a state and for an id the state does not seat. The log handlers write the gap
// as it is; the shot handler refuses it.
std::string RolePlayingTableReactions::Number(Id playerId) const {
    const auto& model = _table.currentModel();
    return model ? RolePlayingTableTexts::SeatNumber(*model, playerId) : std::string();
}

// Restarts the log only. The text on screen stays until UpdateModeratorWindows runs or a later
// Write is accepted.
void RolePlayingTableReactions::SetNewPlayerActivites() { _log.SetNewPlayerActivites(); }

void RolePlayingTableReactions::UpdateModeratorWindows() {
    // The whole text is built again from the log, so the widget holds nothing the log lacks.
    if (_table._moderatorText) _table._moderatorText->set_persianText(_log.Text());
}

void RolePlayingTableReactions::Write(std::size_t line, std::string text) {
    // Redraws only when the log reports that it took the line; a refused line, as before the first
    // night start, leaves the shown text alone.
    if (_log.Set(line, std::move(text))) UpdateModeratorWindows();
}

// Reports the role and the priority in the error log and goes on, so one unexpected priority does
// not stop later messages.
void RolePlayingTableReactions::Unplaced(const char* role, std::int32_t priority) const {
    _table.LogError(std::string("The night log has no line for the ") + role + "'s priority " +
                    std::to_string(priority));
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Table
