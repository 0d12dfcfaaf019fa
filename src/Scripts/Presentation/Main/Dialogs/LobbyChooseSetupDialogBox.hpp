#pragma once
// The setup chooser of the creation dialog: one row per setup (the chosen one, or else the
// first, highlighted). A row's click hands its setup over and hides the chooser; closing it
// without a click hands over the highlighted setup, so a setup is always handed over when
// there is one.
// Parts: "_parent" (where the rows go); rows from the template "Dialogs/LobbySetupItemView".

#include "Scripts/Services/Setups/Models/SetupServiceOutput.hpp"
#include "Scripts/Services/Dialogs/DialogBox.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {
class LayoutLibrary;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbySetupItemView;

class LobbyChooseSetupDialogBox : public Services::Dialogs::DialogBox, public engine::ui::IBindable {
public:
    using Setup = Services::Setups::Models::SetupServiceOutput;
    static constexpr const char* RowTemplate = "Dialogs/LobbySetupItemView";

    void Construct(std::shared_ptr<engine::DiContainer> container, std::shared_ptr<engine::ui::LayoutLibrary> layouts);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetData(const std::vector<Setup>& setups, std::optional<std::int64_t> selectedId);
    void OnClickSelectButton(const Setup& setup);
    const std::vector<LobbySetupItemView*>& rows() const { return _rows; }

    std::function<void(const Setup&)> onClickSelectButton;
    bool selected = false;

    engine::GameObject* _parent = nullptr;

protected:
    void OnClose() override;

private:
    std::shared_ptr<engine::DiContainer> _container;
    std::shared_ptr<engine::ui::LayoutLibrary> _layouts;
    std::vector<LobbySetupItemView*> _rows;
};

}  // namespace Mafia::Presentation::Main::Dialogs
