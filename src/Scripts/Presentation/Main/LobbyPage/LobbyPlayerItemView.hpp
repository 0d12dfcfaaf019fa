#pragma once
// One seat of the lobby room: empty (its background, and the moderator sign on a moderator
// seat) or a member with avatar, name, ready mark, owner icon, speaking icon and the like and
// dislike marks. A click passes the seat's member (none for an empty seat) to onClick.
// Its parts: "_button", "_background", "_container", "_adminIcon", "_moderatorIcon",
// "_microphone", "_readyImage", "_displayNameComponent", "_like", "_dislike"; optional
// "_avatarItemView".

#include "Scripts/Domain/Enums/LobbyUserType.hpp"
#include "Scripts/Services/FriendlyGames/Models/UserServiceOutput.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Services::SceneExecutor {
class ISceneExecutorService;
}
namespace Mafia::Presentation::Main::User {
class AvatarItemView;
class DisplayName;
}  // namespace Mafia::Presentation::Main::User
namespace Mafia::Presentation::Main::Game {
class PlayerLike;
class PlayerDislike;
}  // namespace Mafia::Presentation::Main::Game

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyPlayerItemView : public engine::Component, public engine::ui::IBindable {
public:
    using UserServiceOutput = Services::FriendlyGames::Models::UserServiceOutput;

    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const UserServiceOutput& user);
    void SetNull();
    void SetLike(bool value);
    void SetDislike(bool value);
    void SetIsSpeaking(bool value);

    const std::optional<UserServiceOutput>& data() const { return _data; }
    bool isSpeaking() const { return _isSpeaking; }
    bool isReady() const { return _isReady; }
    bool isAdmin() const { return _isAdmin; }
    bool isActiveModeratorIcon() const { return _isActiveModeratorIcon; }
    const std::string& voiceId() const { return _voiceId; }
    void set_voiceId(std::string value) { _voiceId = std::move(value); }

    Domain::Enums::LobbyUserType lobbyUserType() const { return _lobbyUserType; }
    void set_lobbyUserType(Domain::Enums::LobbyUserType value) { _lobbyUserType = value; }
    void set_isReadySprite(std::string value) { _isReadySprite = std::move(value); }
    void set_isNotReadySprite(std::string value) { _isNotReadySprite = std::move(value); }

    Game::PlayerLike* like() const { return _like; }
    Game::PlayerDislike* dislike() const { return _dislike; }

    std::function<void(const std::optional<UserServiceOutput>&)> onClick;
    std::shared_ptr<Services::Account::IAccountService> accountService;
    std::shared_ptr<Services::SceneExecutor::ISceneExecutorService> sceneExecutorService;

protected:
    void Awake() override;

private:
    bool IsMyUser(std::int64_t id) const;

    engine::ui::Button* _button = nullptr;
    engine::GameObject* _background = nullptr;
    engine::GameObject* _container = nullptr;
    engine::GameObject* _adminIcon = nullptr;
    engine::GameObject* _moderatorIcon = nullptr;
    engine::GameObject* _microphone = nullptr;
    engine::ui::Image* _readyImage = nullptr;
    User::DisplayName* _displayNameComponent = nullptr;
    User::AvatarItemView* _avatarItemView = nullptr;
    Game::PlayerLike* _like = nullptr;
    Game::PlayerDislike* _dislike = nullptr;
    std::string _isReadySprite;
    std::string _isNotReadySprite;
    Domain::Enums::LobbyUserType _lobbyUserType = Domain::Enums::LobbyUserType::User;

    std::optional<UserServiceOutput> _data;
    bool _isSpeaking = false;
    bool _isReady = false;
    bool _isAdmin = false;
    bool _isActiveModeratorIcon = false;
    std::string _voiceId;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
