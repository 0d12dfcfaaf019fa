#pragma once
// The role-setup designer (page 2300's second panel): 51 cards, one per role, each counting the
// copies of its role; the three side counts follow every change. A new setup is added and an
// own setup changed for the gems the server's settings name, after the composition rules, the
// title's own check and the player's yes; a success returns to the list.
// Parts: "_titleInput", "_addGemText", "_editGemText", "_citizenCountText", "_mafiaCountText",
// "_independentCountText", "_addButton", "_editButton", "_cardsContent" (the cards, in order),
// "_parent" (where a tapped card's role card shows, until it is tapped).

#include "Scripts/Domain/Enums/RolePlayingGameRole.hpp"
#include "Scripts/Presentation/Main/SetupsPage/SetupDesignRules.hpp"
#include "Scripts/Presentation/Main/SetupsPage/SetupsPageControllers.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class Button;
class LayoutLibrary;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
class SimpleStepper;
}  // namespace Mafia::Presentation::Components
namespace Mafia::Presentation::Main::User {
class RolePlayingRole;
}
namespace Mafia::Presentation::Descriptors {
struct RoleIconDescriptor;
}

namespace Mafia::Presentation::Main::SetupsPage {

// One card: its role's tile and a stepper of copies. A count above 0 makes the card active
// (its mark shown, the card grown to 1.1).
// Parts: "_rolePlaying", "_stepper", "_comingSoonObject", "_activeObject", "_container".
using Setup = Services::Setups::Models::SetupServiceOutput;

class DesingCard : public engine::Component, public engine::ui::IBindable {
public:
    using Role = Domain::Enums::RolePlayingGameRole;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(Role role, int max);
    // The stepper without its change event, then the look by the count.
    void SetCount(int count);
    int count() const;
    Role role() const { return _role; }
    bool isActiveCard() const { return _isActiveCard; }
    void set_comingSoon(bool value);
    void ActiveCard();
    void DeactiveCard();

    Components::SimpleStepper* stepper() const { return _stepper; }
    User::RolePlayingRole* rolePlayingRole() const { return _rolePlaying; }

    std::function<void(int, Role)> onValueChange;
    std::function<void(Role)> onClick;

protected:
    void Awake() override;

private:
    void ScaleTo(float scale);

    User::RolePlayingRole* _rolePlaying = nullptr;
    Components::SimpleStepper* _stepper = nullptr;
    engine::GameObject* _comingSoonObject = nullptr;
    engine::GameObject* _activeObject = nullptr;
    engine::GameObject* _container = nullptr;
    Role _role{};
    bool _isActiveCard = false;
    engine::ScopedSubscription _stepped;
};

class DesingSetupPagePanel : public Services::Navigation::PagePanel, public engine::ui::IBindable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<DesingSetupPagePanelController> controller,
                std::shared_ptr<Descriptors::RoleIconDescriptor> roleIconDescriptor);
    void BindFields(engine::ui::FieldBinder& binder) override;

    // The setup to change; none for a new one. Read when the panel opens.
    void SetSetupData(std::optional<Setup> setup) { _setupData = std::move(setup); }

    void CheckValidForAddSetup();
    void CheckValidForEditSetup();
    bool IsValidSetup();
    bool IsChangedSetup() const;
    std::vector<Domain::Enums::RolePlayingGameRole> GetActiveRoles() const;
    void OnValueChange(int count, Domain::Enums::RolePlayingGameRole role);
    void OnClick(Domain::Enums::RolePlayingGameRole role);

    const std::vector<DesingCard*>& cards() const { return _cards; }
    int citizenCount() const { return _counts.citizen; }
    int mafiaCount() const { return _counts.mafia; }
    int independentCount() const { return _counts.independent; }

    Components::ErrorableInputField* _titleInput = nullptr;
    Plugins::PersianSupport::PersianText* _addGemText = nullptr;
    Plugins::PersianSupport::PersianText* _editGemText = nullptr;
    Plugins::PersianSupport::PersianText* _citizenCountText = nullptr;
    Plugins::PersianSupport::PersianText* _mafiaCountText = nullptr;
    Plugins::PersianSupport::PersianText* _independentCountText = nullptr;
    engine::ui::Button* _addButton = nullptr;
    engine::ui::Button* _editButton = nullptr;

protected:
    void Awake() override;
    void OnOpen() override;

private:
    void SetRoleCards();
    void SetCards();
    void SetButtons();
    void Recount();
    std::vector<std::int32_t> CardCounts() const;
    Domain::Enums::RolePlayingSide SideOf(Domain::Enums::RolePlayingGameRole role) const;
    void ShowCounts();
    void AddSetup();
    void EditSetup();
    void Done();

    std::shared_ptr<DesingSetupPagePanelController> _controller;
    std::shared_ptr<Descriptors::RoleIconDescriptor> _roleIconDescriptor;
    engine::GameObject* _cardsContent = nullptr;
    engine::GameObject* _parent = nullptr;
    engine::DiContainer* _container = nullptr;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::vector<DesingCard*> _cards;
    std::optional<Setup> _setupData;
    DesignCounts _counts;
    engine::ScopedSubscription _addClicked;
    engine::ScopedSubscription _editClicked;
};

}  // namespace Mafia::Presentation::Main::SetupsPage
