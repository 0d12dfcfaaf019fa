#pragma once
// The challenge button on a seat: shown while the seat's player asks for a challenge (in the
// active look only on the speaker's own client) or has been accepted. A tap accepts the request,
// and only while the seat manager allows it (during the local player's own speaking turn).

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Image;
}
namespace Mafia::Services::HubService {
class IGameHubService;
}

namespace Mafia::Presentation::Main::Game::Table {

class PlayerChallenge : public engine::Component, public engine::ui::IBindable {
public:
    std::string _acceptedChalleneSprite = "challenge_accepted";
    std::string _challengeSprite = "challenge";
    std::string _deactiveChallengeSprite = "challenge_inactive";
    // The mode whose game hub accepts the challenge (editor data).
    Domain::Enums::SetupType _setupType = Domain::Enums::SetupType::RolePlaying;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    bool acceptedChallenge() const { return _acceptedChallenge; }
    void set_acceptedChallenge(bool value);
    bool requestedChallenge() const { return _requestedChallenge; }
    void set_requestedChallenge(bool value);
    bool isMyTurn() const { return _isMyTurn; }
    void set_isMyTurn(bool value);
    bool acceptable() const { return _acceptable; }
    void set_acceptable(bool value) { _acceptable = value; }
    std::int64_t userId() const { return _userId; }
    void set_userId(std::int64_t value) { _userId = value; }

    void Accept();

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _icon = nullptr;
    std::shared_ptr<Services::HubService::IGameHubService> _gameHubService;
    engine::ScopedSubscription _click;
    bool _acceptedChallenge = false;
    bool _requestedChallenge = false;
    bool _isMyTurn = false;
    bool _acceptable = false;
    std::int64_t _userId = 0;
};

}  // namespace Mafia::Presentation::Main::Game::Table
