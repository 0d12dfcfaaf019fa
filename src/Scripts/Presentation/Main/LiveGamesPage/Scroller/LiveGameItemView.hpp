#pragma once
// One live game of the list: its mode, how long it has run, its viewers (and, for trusted
// players and moderators, its trusted viewers), the lobby's name and level, its creator, its
// players and moderators in their slots, the deleted overlay, the report count and mark, and
// for trusted players and moderators the join-as-moderator button.
// Cell parts: "_setupTypeText", "_startDateText", "_viewerCountText", "_trustedViewerCountText",
// "_trustedViewerCountContainer", "_lobbyNameText", "_reportedCountText", "_creatorText"
// (DisplayName), "_lobbyLevel", "__deletedObject", "__reportedObject", "_button",
// "_joinAsModeratorbutton", "_setupTypeItemView", "_background", "_backgroundAvatars"; its
// slots are the UserInGame components below it, players and moderators in order.
// Slot parts: "avatar" (AvatarItemView), "displayName" (DisplayName), "button", "reported",
// "number".

#include "Scripts/Presentation/Main/LiveGamesPage/LiveGameRules.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User
namespace Mafia::Presentation::Main::LobbyPage {
class LobbyLevelItemView;
class SetupTypeItemView;
}  // namespace Mafia::Presentation::Main::LobbyPage

namespace Mafia::Presentation::Main::LiveGamesPage::Scroller {

// One player or moderator slot of a cell.
class UserInGame : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    bool moderator = false;  // editor data: a moderator slot

    User::AvatarItemView* avatar = nullptr;
    User::DisplayName* displayName = nullptr;
    engine::ui::Button* button = nullptr;
    engine::GameObject* reported = nullptr;
    Plugins::PersianSupport::PersianText* number = nullptr;
    std::function<void()> onClick;  // the slot's button, set on every fill

protected:
    void Awake() override;

private:
    engine::ScopedSubscription _clicked;
};

class LiveGameItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    static constexpr const char* ReportedCountFormat = "تعداد گزارش:  <size=40>{0}</size>";

    void BindFields(engine::ui::FieldBinder& binder) override;

    // Fills the cell from the game, isAdmin and isModerator being the signed-in player's
    // trusted and moderator flags; the cell keeps the game, which RefreshCellView draws again. Every step runs on every fill, so a recycled cell never
    // keeps another game's buttons or marks.
    void Set(LiveGamePtr game, bool isAdmin, bool isModerator);
    void RefreshCellView() override;

    const LiveGame& data() const { return *_data; }
    const LiveGamePtr& game() const { return _data; }
    const std::vector<UserInGame*>& players() const { return _players; }
    const std::vector<UserInGame*>& moderators() const { return _moderators; }

    std::function<void(const LiveGame&)> onClick;
    std::function<void(const LiveGame&)> onClickInfo;
    std::function<void(const LiveGame&)> onClickJoinAsModerator;
    std::function<void(const LiveGame&)> onClickLevel;
    std::function<void(std::int64_t)> onClickUser;

    std::string _vipSprite, _normalSprite, _avatarVipSprite, _avatarNormalSprite;

    Plugins::PersianSupport::PersianText* _setupTypeText = nullptr;
    Plugins::PersianSupport::PersianText* _startDateText = nullptr;
    Plugins::PersianSupport::PersianText* _viewerCountText = nullptr;
    Plugins::PersianSupport::PersianText* _trustedViewerCountText = nullptr;
    engine::GameObject* _trustedViewerCountContainer = nullptr;
    Plugins::PersianSupport::PersianText* _lobbyNameText = nullptr;
    Plugins::PersianSupport::PersianText* _reportedCountText = nullptr;
    User::DisplayName* _creatorText = nullptr;
    LobbyPage::LobbyLevelItemView* _lobbyLevel = nullptr;
    engine::GameObject* __deletedObject = nullptr;
    engine::GameObject* __reportedObject = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Button* _joinAsModeratorbutton = nullptr;
    LobbyPage::SetupTypeItemView* _setupTypeItemView = nullptr;
    engine::ui::Image* _background = nullptr;
    engine::ui::Image* _backgroundAvatars = nullptr;

protected:
    void Awake() override;

private:
    void FillSlots(std::vector<UserInGame*>& slots, const std::vector<LiveGame::PlayerModel>& people, const char* what,
                   bool withReports);

    LiveGamePtr _data = std::make_shared<LiveGame>();
    bool _isAdmin = false;
    bool _isModerator = false;
    std::vector<UserInGame*> _players;
    std::vector<UserInGame*> _moderators;
    std::vector<engine::ScopedSubscription> _clicks;
};

}  // namespace Mafia::Presentation::Main::LiveGamesPage::Scroller
