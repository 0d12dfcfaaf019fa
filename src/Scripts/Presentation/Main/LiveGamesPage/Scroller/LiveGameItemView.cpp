/*
 * Draws one live game into a reusable list cell and hands its clicks to callbacks that the list's
 * owner sets. Binding collects the view parts and sorts the slots into players and moderators,
 * Awake wires the buttons, and Set then runs for each game the cell takes on. The button handlers
 * read the stored game at the moment of the click, so they report the game of the latest Set
 * without being wired again. Slot clicks go another way: each filled slot gets a callback that
 * carries its person's id to onClickUser.
 */
#include "Scripts/Presentation/Main/LiveGamesPage/Scroller/LiveGameItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Core/Utilities/DateTimeUtils.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Infrastructure/ServerTime.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::LiveGamesPage::Scroller {

// ---- a slot

void UserInGame::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("avatar", avatar);
    binder.BindOptional("displayName", displayName);
    binder.BindOptional("button", button);
    binder.BindOptional("reported", reported);
    binder.BindOptional("number", number);
}

// The subscription looks up onClick when the click arrives, so FillSlots can replace or clear it
// on each fill without subscribing again. With a null onClick the click does nothing.
void UserInGame::Awake() {
    if (button) _clicked = button->onClick.SubscribeScoped([this] {
        if (onClick) onClick();
    });
}

// ---- the cell

void LiveGameItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.BindOptional("_setupTypeText", _setupTypeText);
    binder.BindOptional("_startDateText", _startDateText);
    binder.BindOptional("_viewerCountText", _viewerCountText);
    binder.BindOptional("_trustedViewerCountText", _trustedViewerCountText);
    binder.BindOptional("_trustedViewerCountContainer", _trustedViewerCountContainer);
    binder.BindOptional("_lobbyNameText", _lobbyNameText);
    binder.BindOptional("_reportedCountText", _reportedCountText);
    binder.BindOptional("_creatorText", _creatorText);
    binder.BindOptional("_lobbyLevel", _lobbyLevel);
    binder.BindOptional("__deletedObject", __deletedObject);
    binder.BindOptional("__reportedObject", __reportedObject);
    binder.Bind("_button", _button);
    binder.BindOptional("_joinAsModeratorbutton", _joinAsModeratorbutton);
    binder.BindOptional("_setupTypeItemView", _setupTypeItemView);
    binder.BindOptional("_background", _background);
    binder.BindOptional("_backgroundAvatars", _backgroundAvatars);
    // The order in which the components come back is the order of filling: person i goes into slot
    // i of its vector. The moderator flag is read here, so it has to be set before binding.
    for (auto* slot : binder.viewObject().GetComponentsInChildren<UserInGame>(true))
        (slot->moderator ? _moderators : _players).push_back(slot);
}

void LiveGameItemView::Awake() {
    // The main button is bound as a required part, so it is used without a null check, unlike the
    // optional ones. Dereferencing _data is fine here because it starts as an empty game and Set
    // ignores a null one.
    _clicks.push_back(_button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(*_data);
    }));
    if (_joinAsModeratorbutton)
        _clicks.push_back(_joinAsModeratorbutton->onClick.SubscribeScoped([this] {
            if (onClickJoinAsModerator) onClickJoinAsModerator(*_data);
        }));
    if (_setupTypeItemView) _setupTypeItemView->onClick = [this](LobbyPage::SetupTypeItemView&) {
        if (onClickInfo) onClickInfo(*_data);
    };
    if (_lobbyLevel) _lobbyLevel->onClick = [this] {
        if (onClickLevel) onClickLevel(*_data);
    };
}

// Passes a copy of the stored pointer, so the move inside Set puts the same game back. The redraw
// also picks up changes made to that game in place and a newer elapsed time.
void LiveGameItemView::RefreshCellView() { Set(_data, _isAdmin, _isModerator); }

// A null game keeps the one already stored and draws it again with the new flags. Either flag
// alone is enough for the privileged parts.
void LiveGameItemView::Set(LiveGamePtr shown, bool isAdmin, bool isModerator) {
    if (shown) _data = std::move(shown);
    const LiveGame& game = *_data;
    _isAdmin = isAdmin;
    _isModerator = isModerator;
    const bool privileged = isAdmin || isModerator;

    if (_setupTypeText)
        _setupTypeText->set_persianText(Core::Extensions::DisplayNameAttributeExtentions::GetDisplayName(game.setupType).value_or(""));
    if (_setupTypeItemView) _setupTypeItemView->SetSetupType(game.setupType, std::nullopt);
    // The elapsed time is worked out at the moment of filling, against the server's clock rather
    // than the device's. It stands still until the cell is filled again.
    if (_startDateText)
        _startDateText->set_persianText(
            Core::Utilities::DateTimeUtils::ToPersianElapsedTimeString(game.startDate, Services::Infrastructure::ServerTime::now()));
    if (_viewerCountText) _viewerCountText->set_persianText(std::to_string(game.viewerCount));
    if (_trustedViewerCountText) _trustedViewerCountText->set_persianText(std::to_string(game.trustedViewerCount));
    if (_trustedViewerCountContainer) _trustedViewerCountContainer->SetActive(privileged);
    if (_lobbyNameText) _lobbyNameText->set_persianText(game.lobbyName);
    if (_lobbyLevel) _lobbyLevel->set_Level(game.level);
    if (__deletedObject) __deletedObject->SetActive(game.isDeleted);
    // The three characters "{0}" give way to the count, so 12 reports end up as
    // "<size=40>12</size>" after the label. ReportedCountFormat must keep that placeholder:
    // without it find returns npos and replace throws.
    if (_reportedCountText) {
        std::string text = ReportedCountFormat;
        text.replace(text.find("{0}"), 3, std::to_string(game.reportedCount));
        _reportedCountText->set_persianText(text);
    }
    if (_creatorText) _creatorText->set_displayName(game.creatorDisplayName);
    if (_background) _background->set_sprite(game.isVip ? _vipSprite : _normalSprite);
    if (_backgroundAvatars) _backgroundAvatars->set_sprite(game.isVip ? _avatarVipSprite : _avatarNormalSprite);

    // Player slots carry numbers and report marks and disappear when unused; moderator slots have
    // neither and stay visible when empty.
    FillSlots(_players, game.players, "players", true);
    FillSlots(_moderators, game.moderators, "moderators", false);

    // These two run on every fill, moderators or not, so a recycled cell shows this game's.
    if (_joinAsModeratorbutton) _joinAsModeratorbutton->gameObject().SetActive(privileged);
    // With 3 reports a trusted player or a moderator sees the mark and a plain player does not;
    // with 0 reports it is hidden for everyone.
    if (__reportedObject) __reportedObject->SetActive(privileged && game.reportedCount > 0);
}

// Walks over the slots rather than the people, so leftovers of an earlier game are dealt with too.
// With 10 slots, 12 people log a warning and the first 10 are shown, while 8 people leave slots 8
// and 9 to the empty branch.
void LiveGameItemView::FillSlots(std::vector<UserInGame*>& slots, const std::vector<LiveGame::PlayerModel>& people,
                                 const char* what, bool withReports) {
    if (people.size() > slots.size())
        engine().log().Warning("The live game " + _data->gameId + " has " + std::to_string(people.size()) + " " + what +
                               "; its cell shows the first " + std::to_string(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        auto& slot = *slots[i];
        if (i >= people.size()) {
            // Without this, a click on an emptied slot would still report the person of the game
            // shown before.
            slot.onClick = nullptr;
            if (withReports) {
                slot.gameObject().SetActive(false);
            } else {
                // Moderator slots stay, emptied.
                if (slot.avatar) slot.avatar->SetEmptyAvatar();
                if (slot.displayName) slot.displayName->set_displayName("");
                if (slot.number) slot.number->set_persianText("");
            }
            continue;
        }
        const auto& person = people[i];
        slot.gameObject().SetActive(true);
        if (slot.avatar) slot.avatar->SetAvatar(person.avatarDetails);
        if (slot.displayName) slot.displayName->set_displayName(person.displayName);
        // Moderators get an empty number, which also wipes any text the slot had. A missing
        // reported value counts as not reported.
        if (slot.number) slot.number->set_persianText(withReports ? std::to_string(person.number) : "");
        if (slot.reported) slot.reported->SetActive(withReports && person.reported.value_or(false));
        // The id is copied because the person belongs to the game's own vector, which may change
        // or go away before the click.
        slot.onClick = [this, id = person.id] {
            if (onClickUser) onClickUser(id);
        };
    }
}

}  // namespace Mafia::Presentation::Main::LiveGamesPage::Scroller
