#pragma once
// The rename dialog: how many free renames are left, the price of a paid one, and the name
// field. With free renames the rename button shows, without them the buy button; either
// passes the name to the caller's action when the field has no error, and Enter in the field
// presses the one shown.
// Parts: "_changedButton", "_buyRenameButton", "_displayNameInputField" (an
// ErrorableInputField), "_renameAbilityCountText", "_buyingRenameAbilityGemText", "cancel" and
// "backdrop" (optional).

#include "Scripts/Presentation/Components/Strings.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/Event.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
}
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Presentation::Components {
class ErrorableInputField;
}

namespace Mafia::Presentation::Main::Dialogs {

class ChangeDisplayNameDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    static constexpr const char* DialogKey = Components::Strings::ChangeDisplayNameDialogBox;
    static constexpr const char* NoFreeRenameText = "امکان تغییر نام رایگان نداری";
    // {0}: the free renames left.
    static constexpr const char* FreeRenamesText = "حداکثر {0} بار امکان تغییر نام داری";

    void BindFields(engine::ui::FieldBinder& binder) override;

    // Fills the dialog; `price` is what a rename costs once the free ones are used up, and
    // `canPay` whether the player's coins pay it (a price below zero is none): otherwise the buy
    // button shows but cannot be pressed.
    ChangeDisplayNameDialogBox& SetData(std::int32_t renameAbilityCount, std::int32_t price, bool canPay,
                                        std::function<void(const std::string&)> onChange);

    std::int32_t count() const { return _count; }
    std::int32_t buyingRenameAbilityGem() const { return _buyingRenameAbilityGem; }

private:
    void Send();

    engine::ui::Button* _changedButton = nullptr;
    engine::ui::Button* _buyRenameButton = nullptr;
    Components::ErrorableInputField* _displayNameInputField = nullptr;
    Plugins::PersianSupport::PersianText* _renameAbilityCountText = nullptr;
    Plugins::PersianSupport::PersianText* _buyingRenameAbilityGemText = nullptr;
    std::int32_t _count = 0;
    std::int32_t _buyingRenameAbilityGem = 0;
    std::function<void(const std::string&)> _onChange;
    engine::ScopedSubscription _changedClicked;
    engine::ScopedSubscription _buyClicked;
};

}  // namespace Mafia::Presentation::Main::Dialogs
