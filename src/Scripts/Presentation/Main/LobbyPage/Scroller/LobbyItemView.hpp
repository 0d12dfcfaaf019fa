#pragma once
// A cell of the lobby list: counts, mode, title, lock and deleted marks, creator, level badge,
// a VIP or ordinary look, the join button and, for a trusted viewer only, join as ghost.

#include "Scripts/Services/FriendlyGames/Models/LobbyServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/Event.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Main::User {
class UserBackgroundView2;
}

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyLevelItemView;
class SetupTypeItemView;

namespace Scroller {

class LobbyItemView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    using Lobby = Services::FriendlyGames::Models::LobbyServiceOutput;
    using LobbyAction = std::function<void(const Lobby&)>;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void Set(const Lobby& data, bool isAdmin, std::int64_t id);
    void RefreshCellView() override { Set(_data, _isAdmin, _id); }

    const Lobby& data() const { return _data; }

    LobbyAction joinOnClick;
    LobbyAction joinAsGhostOnClick;
    LobbyAction infoOnClick;
    LobbyAction lobbyLevelOnClick;

protected:
    void Awake() override;

private:
    void Raise(const LobbyAction& action) const {
        if (action) action(_data);
    }

    Lobby _data;
    bool _isAdmin = false;
    std::int64_t _id = 0;

    Plugins::PersianSupport::PersianText* _creatorNameText = nullptr;
    engine::GameObject* _isDeletedObject = nullptr;
    engine::ui::Button* _joinButton = nullptr;
    engine::ui::Button* _joinAsGhostButton = nullptr;
    Plugins::PersianSupport::PersianText* _lobbyNameText = nullptr;
    engine::GameObject* _lock = nullptr;
    LobbyLevelItemView* _lobbyLevel = nullptr;
    Plugins::PersianSupport::PersianText* _requiredPlayerCountText = nullptr;
    SetupTypeItemView* _setupTypeItemView = nullptr;
    Plugins::PersianSupport::PersianText* _userCountText = nullptr;
    Plugins::PersianSupport::PersianText* _moderatorCountText = nullptr;
    // Left, right, creator, members, moderators, level, mode: index 1 for a VIP lobby.
    std::array<User::UserBackgroundView2*, 7> _backgrounds{};
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Scroller
}  // namespace Mafia::Presentation::Main::LobbyPage
