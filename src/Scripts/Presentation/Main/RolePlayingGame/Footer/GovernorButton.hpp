#pragma once
// The governor's cancel-the-vote button: an active or inactive background, and a click that
// reaches its owner only while the governor may cancel. Its part: "_button" (and "_background").

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Mafia::Presentation::Main::RolePlayingGame::Footer {

class GovernorButton final : public engine::Component, public engine::ui::IBindable {
public:
    std::string _activeBackgroundSprite;
    std::string _deactiveBackgroundSprite;
    std::function<void()> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetActive(bool active) { gameObject().SetActive(active); }
    void SetCanVote(bool canVote);
    bool canVote() const { return _canVote; }

    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _background = nullptr;

protected:
    void Awake() override;

private:
    bool _canVote = false;
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Footer
