/*
 * Shows one lobby in a cell that the list view can reuse for another. Set copies the lobby and
 * writes every widget from it, so nothing of the previous lobby remains. The kept copy serves two
 * later uses: RefreshCellView draws it again, and the click handlers pass it to the owner's
 * actions. Awake connects the widgets once, while the actions themselves may be replaced whenever
 * the cell is reused.
 */
#include "Scripts/Presentation/Main/LobbyPage/Scroller/LobbyItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Presentation/Main/LobbyPage/SetupTypeItemView.hpp"
#include "Scripts/Presentation/Main/User/UserBackgroundView2.hpp"
#include "engine/ui/Button.hpp"

#include <string_view>

namespace Mafia::Presentation::Main::LobbyPage::Scroller {

namespace {

// The position here is the position in _backgrounds, so both must keep the same order and length.
// The strings are binding keys and must match the layout's spelling exactly, "_creatortBackground"
// included.
constexpr std::array<std::string_view, 7> kBackgrounds = {
    "_leftBackground",         "_rightBackground", "_creatortBackground",  "_memberCountBackground",
    "_moderatorCountBackground", "_levelBackground", "_setupTypeBackground"};

}  // namespace

void LobbyItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_creatorNameText", _creatorNameText);
    binder.Bind("_isDeletedObject", _isDeletedObject);
    binder.Bind("_joinButton", _joinButton);
    binder.Bind("_joinAsGhostButton", _joinAsGhostButton);
    binder.Bind("_lobbyNameText", _lobbyNameText);
    binder.Bind("_lock", _lock);
    binder.Bind("_lobbyLevel", _lobbyLevel);
    binder.Bind("_requiredPlayerCountText", _requiredPlayerCountText);
    binder.Bind("_setupTypeItemView", _setupTypeItemView);
    binder.Bind("_userCountText", _userCountText);
    binder.Bind("_moderatorCountText", _moderatorCountText);
    // Backgrounds are optional: one missing from the layout may stay null, and Set skips it.
    for (std::size_t i = 0; i < kBackgrounds.size(); ++i) binder.BindOptional(kBackgrounds[i], _backgrounds[i]);
}

void LobbyItemView::Awake() {
    // Raise looks at the action and at _data when the click comes, so this one subscription serves
    // every lobby the cell shows.
    _subscriptions.push_back(_joinButton->onClick.SubscribeScoped([this] { Raise(joinOnClick); }));
    _subscriptions.push_back(_joinAsGhostButton->onClick.SubscribeScoped([this] { Raise(joinAsGhostOnClick); }));
    _setupTypeItemView->onClick = [this](SetupTypeItemView&) { Raise(infoOnClick); };
    _lobbyLevel->onClick = [this] { Raise(lobbyLevelOnClick); };
}

void LobbyItemView::Set(const Lobby& data, bool isAdmin, std::int64_t id) {
    // RefreshCellView passes _data itself as the argument, so this can be a self-assignment.
    _data = data;
    _isAdmin = isAdmin;
    _id = id;
    _userCountText->set_persianText(std::to_string(data.userCount));
    _requiredPlayerCountText->set_persianText(std::to_string(data.requiredUserCount));
    _moderatorCountText->set_persianText(std::to_string(data.moderatorCount));
    // Passing no title also clears any earlier one, so the mode's display name is shown.
    _setupTypeItemView->SetSetupType(data.setupType, std::nullopt);
    _lobbyNameText->set_persianText(data.title);
    _lock->SetActive(data.hasPassword);
    _creatorNameText->set_persianText(data.creatorDisplayName);
    _isDeletedObject->SetActive(data.isDeleted);
    // Index 1 exists only with two or more sprites; a background with fewer keeps its look for VIP
    // lobbies too.
    for (auto* background : _backgrounds)
        if (background && background->sprites().size() > 1) background->set_spriteIndex(data.isVip ? 1 : 0);
    _lobbyLevel->set_Level(data.level);
    // Set both ways, since a reused cell may have been filled for a viewer with the other status.
    _joinAsGhostButton->gameObject().SetActive(isAdmin);
}

}  // namespace Mafia::Presentation::Main::LobbyPage::Scroller
