/*
 * Draws one lobby seat from its own copy of the member it was last given. Set fills the seat and
 * SetNull empties it, swapping the container and the background; the smaller setters change one
 * widget and the matching flag in the copy, so a later click passes on the current state. Binding
 * must come before these calls, since only the avatar view is checked for null.
 */
#include "Scripts/Presentation/Main/LobbyPage/LobbyPlayerItemView.hpp"

#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::LobbyPage {

using Domain::Enums::LobbyUserType;

void LobbyPlayerItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.Bind("_background", _background);
    binder.Bind("_container", _container);
    binder.Bind("_adminIcon", _adminIcon);
    binder.Bind("_moderatorIcon", _moderatorIcon);
    binder.Bind("_microphone", _microphone);
    binder.Bind("_readyImage", _readyImage);
    binder.Bind("_displayNameComponent", _displayNameComponent);
    binder.BindOptional("_avatarItemView", _avatarItemView);
    binder.Bind("_like", _like);
    binder.Bind("_dislike", _dislike);
}

void LobbyPlayerItemView::Awake() {
    // onClick is read at click time, so it may be assigned or replaced after Awake.
    _subscriptions.push_back(_button->onClick.SubscribeScoped([this] {
        if (onClick) onClick(_data);
    }));
    // A mark that ends clears its flag on the member still seated here.
    _like->set_onEnd([this] {
        if (_data) _data->like = false;
    });
    _dislike->set_onEnd([this] {
        if (_data) _data->dislike = false;
    });
}

bool LobbyPlayerItemView::IsMyUser(std::int64_t id) const {
    // Without an account service or account data, no member counts as the user's own.
    const auto account = accountService ? accountService->data() : nullptr;
    return account && account->userId == id;
}

// Leaves the voice id alone; it stays until set_voiceId or SetNull changes it.
void LobbyPlayerItemView::Set(const UserServiceOutput& user) {
    _data = user;
    _background->SetActive(false);
    _container->SetActive(true);
    _isReady = user.isReady;
    _readyImage->set_sprite(user.isReady ? _isReadySprite : _isNotReadySprite);
    _isAdmin = user.type == LobbyUserType::LobbyManager;
    _adminIcon->SetActive(_isAdmin);
    _displayNameComponent->SetDisplayName(user.displayName, IsMyUser(user.id), user.id);
    if (_avatarItemView) _avatarItemView->SetAvatar(user.avatarDetails);
    SetIsSpeaking(user.isSpeaking);
    // A mark still running keeps its time: only a change of the flag touches it.
    if (_like->likeValue() != user.like) _like->set_likeValue(user.like);
    if (_dislike->dislikeValue() != user.dislike) _dislike->set_dislikeValue(user.dislike);
    // A taken seat hides the moderator sign even on a moderator seat; SetNull brings it back.
    _isActiveModeratorIcon = false;
    _moderatorIcon->SetActive(false);
}

void LobbyPlayerItemView::SetNull() {
    _background->SetActive(true);
    _container->SetActive(false);
    SetIsSpeaking(false);
    _voiceId.clear();
    // Dropped before the marks are cleared, so an end callback they might fire finds no member to
    // write to.
    _data.reset();
    _isReady = _isAdmin = false;
    // The marks leave with the member.
    if (_like->likeValue()) _like->set_likeValue(false);
    if (_dislike->dislikeValue()) _dislike->set_dislikeValue(false);
    // Read from the seat's type, which its setter only stores: set the type before this call for
    // the sign to follow it.
    _isActiveModeratorIcon = _lobbyUserType == LobbyUserType::Moderator;
    _moderatorIcon->SetActive(_isActiveModeratorIcon);
}

// Passes the value on even when unchanged, where Set compares first.
void LobbyPlayerItemView::SetLike(bool value) {
    _like->set_likeValue(value);
    if (_data) _data->like = value;
}

void LobbyPlayerItemView::SetDislike(bool value) {
    _dislike->set_dislikeValue(value);
    if (_data) _data->dislike = value;
}

void LobbyPlayerItemView::SetIsSpeaking(bool value) {
    _isSpeaking = value;
    _microphone->SetActive(value);
    if (_data) _data->isSpeaking = value;
}

}  // namespace Mafia::Presentation::Main::LobbyPage
