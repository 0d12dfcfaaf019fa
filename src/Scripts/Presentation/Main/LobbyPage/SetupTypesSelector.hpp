#pragma once
// The game-mode selector: its mode views ("setupType<Name>" children, one per mode named in
// "setupTypes") and an optional all-modes button "_allButton". It highlights the chosen one.
// With an all-modes button it starts on that button and no mode; without one, on its first mode.

#include "Scripts/Domain/Enums/SetupType.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::LobbyPage {

class AllSetupType;
class SetupTypeItemView;

class SetupTypesSelector : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    void set_autoIntialize(bool value) { _autoIntialize = value; }
    // The modes of the selector in order; each is shown by the child "setupType<Name>".
    void set_setupTypes(std::vector<std::string> names) { _setupTypeNames = std::move(names); }

    void Initialize();
    void Select(SetupTypeItemView& view);
    void SetAllButtonClick();
    SetupTypeItemView* selectedSetupType() const { return _selectedSetupType; }
    const std::vector<SetupTypeItemView*>& views() const { return _views; }
    AllSetupType* allButton() const { return _allButton; }

    std::function<void()> onClickAllButton;
    std::function<void(Domain::Enums::SetupType)> onClickSetupType;

protected:
    void Awake() override;

private:
    void UnHighlightAll();

    AllSetupType* _allButton = nullptr;
    bool _autoIntialize = false;
    std::vector<std::string> _setupTypeNames;
    std::vector<SetupTypeItemView*> _views;
    std::vector<Domain::Enums::SetupType> _modes;
    SetupTypeItemView* _selectedSetupType = nullptr;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
