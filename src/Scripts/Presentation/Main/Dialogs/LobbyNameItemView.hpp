#pragma once
// One row of the saved-name chooser: a registered name (its title, level, verification look,
// rename button while editable, the trusted-inactive mark) or an empty place ("نام جدید" with
// its add button). The rename and add buttons open the add-or-rename dialog themselves.
// Parts: "_editButton", "_addButton", "_selectButton", "_image", "_titleText", "_pending",
// "_rejected", "_tustedNotActiveContainer", "_trustedNotActiveButton", "_lobbyLevel"; sprites
// "_selectedSprite", "_confirmedSprite", "_pending_rejectedSprite", "_emptySprite".

#include "Scripts/Services/FriendlyGames/Models/LobbyNamesServiceOutput.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Presentation::Main::LobbyPage {
class LobbyLevelItemView;
}

namespace Mafia::Presentation::Main::Dialogs {

class LobbyNameItemView : public engine::Component, public engine::ui::IBindable {
public:
    using LobbyName = Services::FriendlyGames::Models::LobbyNameModel;
    static constexpr const char* EmptyTitle = "نام جدید";
    static constexpr const char* AddOrEditDialog = "LobbyAddOrEditNameDialogBox";

    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    void Set(const LobbyName& name, bool selected, std::int32_t cost);
    void SetEmptyState(std::int32_t cost);
    void set_status(Domain::Enums::VerificationStatus value);
    void set_editable(bool value);
    void set_addable(bool value);
    const std::optional<LobbyName>& data() const { return _data; }
    std::int32_t cost() const { return _cost; }
    void OpenAddOrEditDialog(bool add);

    std::function<void(const std::optional<LobbyName>&)> onClickEditButton;
    std::function<void(const std::optional<LobbyName>&)> onClickAddButton;
    std::function<void(const LobbyName&)> onClickSelectButton;
    std::function<void()> onCloseLobbyAddOrEditNameDialogBox;
    std::function<void(engine::ui::RectTransform*)> onClickTrustedNotActive;

    engine::ui::Button* _editButton = nullptr;
    engine::ui::Button* _addButton = nullptr;
    engine::ui::Button* _selectButton = nullptr;
    engine::ui::Image* _image = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    engine::GameObject* _pending = nullptr;
    engine::GameObject* _rejected = nullptr;
    engine::GameObject* _tustedNotActiveContainer = nullptr;
    engine::ui::Button* _trustedNotActiveButton = nullptr;
    LobbyPage::LobbyLevelItemView* _lobbyLevel = nullptr;
    std::string _selectedSprite, _confirmedSprite, _pending_rejectedSprite, _emptySprite;

protected:
    void Awake() override;

private:
    std::optional<LobbyName> _data;
    bool _selected = false;
    std::int32_t _cost = 0;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::vector<engine::ScopedSubscription> _clicks;
};

}  // namespace Mafia::Presentation::Main::Dialogs
