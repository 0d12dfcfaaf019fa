#pragma once
// The detailed card of one RolePlaying role: picture, icon, name and description on the side's
// background, shadow and title, the number of copies the current setup holds, arrows that
// step through the setup's roles, and a tap reported to whoever opened the card.
//
// Which roles the arrows visit and which counts the cards show is shared by every card: the
// setup in view (SetActiveRoles) or none (SetEmptyRole, every defined role visited). A card
// keeps no copy of it, so its next draw and its next step use the setup of that moment.
//
// Parts: "_cardBackgroundImage", "_shadowImage", "_titleImage", "_cardImage", "_iconImage"
// (images), "_button", "_nextButton", "_backButton" (buttons), "_descriptionText", "_nameText",
// "_countText" (texts).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

class RolePlayingRoleDetails : public engine::Component, public engine::ui::IBindable {
public:
    using Role = Domain::Enums::RolePlayingGameRole;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    // Draws the card for the role. A role the catalogue lacks is a configuration error
    // (std::logic_error) and leaves the drawing as it was.
    void set_role(Role value);
    Role role() const { return _role; }

    std::function<void(Role)> onClick;  // may be empty: a tap then does nothing

    // The setup in view, one entry per copy: its counts, and every number 0 to 201 it lacks.
    static void SetActiveRoles(const std::vector<Role>& roles);
    static void SetEmptyRole();
    static std::map<Role, int> GetCounts(const std::vector<Role>& roles);
    // The copies of the role in the setup in view; 1 for a role it does not name.
    static int GetRoleCount(Role role);
    static const std::vector<int>& deactiveRoles() { return _deactiveRoles; }
    static const std::map<Role, int>& counts() { return _counts; }

    // The next or previous defined role the setup holds, wrapping between 201 and 0. When no
    // number qualifies the search ends after one full round and the card stays as it is.
    void NextRole();
    void BackRole();

    void set_roleIconDescriptor(std::shared_ptr<const Descriptors::RoleIconDescriptor> descriptor) {
        _roleIconDescriptor = std::move(descriptor);
    }
    // The side pictures (layout data).
    void set_citizenCardSprite(std::string s) { _citizenCardSprite = std::move(s); }
    void set_mafiaCardSprite(std::string s) { _mafiaCardSprite = std::move(s); }
    void set_independentCardSprite(std::string s) { _independentCardSprite = std::move(s); }
    void set_citizenShadowSprite(std::string s) { _citizenShadowSprite = std::move(s); }
    void set_mafiaShadowSprite(std::string s) { _mafiaShadowSprite = std::move(s); }
    void set_independentShadowSprite(std::string s) { _independentShadowSprite = std::move(s); }
    void set_citizenTitleSprite(std::string s) { _citizenTitleSprite = std::move(s); }
    void set_mafiaTitleSprite(std::string s) { _mafiaTitleSprite = std::move(s); }
    void set_independentTitleSprite(std::string s) { _independentTitleSprite = std::move(s); }

    engine::ui::Image* _cardBackgroundImage = nullptr;
    engine::ui::Image* _shadowImage = nullptr;
    engine::ui::Image* _titleImage = nullptr;
    engine::ui::Image* _cardImage = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _descriptionText = nullptr;
    Plugins::PersianSupport::PersianText* _nameText = nullptr;
    Plugins::PersianSupport::PersianText* _countText = nullptr;
    engine::ui::Button* _nextButton = nullptr;
    engine::ui::Button* _backButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Step(int direction);

    std::shared_ptr<const Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    std::string _citizenCardSprite, _mafiaCardSprite, _independentCardSprite;
    std::string _citizenShadowSprite, _mafiaShadowSprite, _independentShadowSprite;
    std::string _citizenTitleSprite, _mafiaTitleSprite, _independentTitleSprite;
    Role _role = Role::Godfather;
    engine::ScopedSubscription _clicked, _next, _back;

    static inline std::vector<int> _deactiveRoles{};
    static inline std::map<Role, int> _counts{};
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
