#pragma once
// One moderator's seat at a game table: the moderator's name and whether the moderator
// is connected, online in voice, talking, gone, or asking for a pause. The seat manager fills it
// from every game state and from the hub's and the voice system's messages.
//
// Parts, named after their fields: "_disconnectObject", "_talkingObject", "_requestedPause",
// "_onlineObject", "_hasLeftTheGameObject", "_displayName".

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Mafia::Services::Account {
class IAccountService;
}
namespace Mafia::Presentation::Main::User {
class DisplayName;
}

namespace Mafia::Presentation::Main::Game::Table {

// A moderator's row of a game state, the same in every mode.
struct TableModeratorRow {
    std::string displayName{};
    bool hasLeftTheGame = false;
    std::int64_t id = 0;
    bool isConnected = false;
    std::int32_t number = 0;
};

class TableModerator : public engine::Component, public engine::ui::IBindable {
public:
    using ModeratorModel = TableModeratorRow;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;
    void InjectServices(std::shared_ptr<Services::Account::IAccountService> accountService);

    // A game state's moderator row; the name is the own user's when the local user moderates
    // this game and the row is the local user's.
    void SetData(const ModeratorModel& data, bool isActiveMyModerator);
    // A mode's own moderator row (the same fields under the mode's type).
    template <class TRow>
    void SetData(const TRow& row, bool isActiveMyModerator) {
        SetData(ModeratorModel{row.displayName, row.hasLeftTheGame, row.id, row.isConnected, row.number},
                isActiveMyModerator);
    }
    // Forgets the row and hides the pause request.
    void SetNull();
    void SetActive(bool value);
    bool active() const;

    void Talking(bool value) { set_isTaking(value); }
    void SetOnline(bool value) { set_isOnline(value); }
    void RequestPause(bool value);
    void Connect();
    void Disconnect();

    const std::optional<ModeratorModel>& data() const { return _data; }
    const std::string& voiceId() const { return _voiceId; }
    void set_voiceId(std::string value) { _voiceId = std::move(value); }

    bool isConnected() const { return _isConnected; }
    void set_isConnected(bool value);
    bool hasLeftTheGame() const { return _hasLeftTheGame; }
    void set_hasLeftTheGame(bool value);
    bool isTaking() const { return _isTaking; }
    void set_isTaking(bool value);
    bool isOnline() const { return _isOnline; }
    void set_isOnline(bool value);
    bool pauseRequested() const;
    User::DisplayName* displayName() const { return _displayName; }

private:
    static void Show(engine::GameObject* object, bool value);

    engine::GameObject* _disconnectObject = nullptr;
    engine::GameObject* _talkingObject = nullptr;
    engine::GameObject* _requestedPause = nullptr;
    engine::GameObject* _onlineObject = nullptr;
    engine::GameObject* _hasLeftTheGameObject = nullptr;
    User::DisplayName* _displayName = nullptr;
    bool _isConnected = false, _isTaking = false, _hasLeftTheGame = false, _isOnline = false;
    std::shared_ptr<Services::Account::IAccountService> _accountService;
    std::optional<ModeratorModel> _data;
    std::string _voiceId;
};

}  // namespace Mafia::Presentation::Main::Game::Table
