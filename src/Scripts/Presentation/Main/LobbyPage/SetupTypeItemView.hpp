#pragma once
// One game mode: its name (or a title that replaces it), its icon and a highlighted or normal
// background. Its parts: "_button", "_nameText", "_iconImage", "_backgroundImage".

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "Scripts/Presentation/Main/Game/Table/GameModes.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/Event.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::LobbyPage {

class SetupTypeItemView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    Domain::Enums::SetupType setupType() const { return _setupType; }
    // The text is the title when set, else the mode's display name; a value that is none of
    // the modes leaves the icon as it was.
    void set_setupType(Domain::Enums::SetupType value);
    void SetSetupType(Domain::Enums::SetupType value, std::optional<std::string> title);
    void SetActiveHighLight(bool on);
    bool highlighted() const { return _highlighted; }

    void set_highLightSprite(std::string v) { _highLightSprite = std::move(v); }
    void set_normalSprite(std::string v) { _normalSprite = std::move(v); }
    void set_investigatorSprite(std::string v) { SetIcon(Domain::Enums::SetupType::Interrogator, std::move(v)); }
    void set_commandoSprite(std::string v) { SetIcon(Domain::Enums::SetupType::Commando, std::move(v)); }
    void set_rolePlayingSprite(std::string v) { SetIcon(Domain::Enums::SetupType::RolePlaying, std::move(v)); }
    void set_setupTypeTitle(std::optional<std::string> v) { _setupTypeTitle = std::move(v); }

    std::function<void(SetupTypeItemView&)> onClick;

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _nameText = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    void SetIcon(Domain::Enums::SetupType mode, std::string sprite);

    std::string _highLightSprite, _normalSprite;
    Game::Table::ModeValues<std::string> _icons;  // each mode's icon, in the table of modes' order
    Domain::Enums::SetupType _setupType = Domain::Enums::SetupType::Commando;
    std::optional<std::string> _setupTypeTitle;
    bool _highlighted = false;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

// The all-modes button of a mode selector. Its parts: "_button", "_backgroundImage".
class AllSetupType : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetActiveHighLight(bool on);
    bool highlighted() const { return _highlighted; }
    void set_highLightSprite(std::string v) { _highLightSprite = std::move(v); }
    void set_normalSprite(std::string v) { _normalSprite = std::move(v); }

    std::function<void()> onClick;

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    std::string _highLightSprite, _normalSprite;
    bool _highlighted = false;
    std::vector<engine::ScopedSubscription> _subscriptions;  // the widgets' events it listens to
};

}  // namespace Mafia::Presentation::Main::LobbyPage
