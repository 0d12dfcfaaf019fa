/*
 * Fills one row that stands either for a saved name or for an empty place, and opens the naming
 * dialog from it. Awake subscribes to the four buttons, so BindFields must have filled the
 * pointers by then. Set and SetEmptyState decide which state the row is in, and the optional _data
 * records it: the select and edit paths look there, not at what is drawn. Results leave through
 * the public std::function members, each tested for being empty before it is called.
 */
#include "Scripts/Presentation/Main/Dialogs/LobbyNameItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyAddOrEditNameDialogBox.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyLevelItemView.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::Dialogs {

using Domain::Enums::VerificationStatus;

void LobbyNameItemView::InjectDependencies(engine::DiContainer& container) {
    _dialogBoxService = container.TryResolve<Services::Dialogs::DialogBoxService>();
}

void LobbyNameItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_editButton", _editButton);
    binder.Bind("_addButton", _addButton);
    binder.Bind("_selectButton", _selectButton);
    binder.Bind("_image", _image);
    binder.Bind("_titleText", _titleText);
    binder.Bind("_pending", _pending);
    binder.Bind("_rejected", _rejected);
    binder.Bind("_tustedNotActiveContainer", _tustedNotActiveContainer);
    binder.Bind("_trustedNotActiveButton", _trustedNotActiveButton);
    binder.Bind("_lobbyLevel", _lobbyLevel);
}

void LobbyNameItemView::Awake() {
    _clicks.push_back(_editButton->onClick.SubscribeScoped([this] { OpenAddOrEditDialog(false); }));
    _clicks.push_back(_addButton->onClick.SubscribeScoped([this] { OpenAddOrEditDialog(true); }));
    _clicks.push_back(_selectButton->onClick.SubscribeScoped([this] {
        // An empty place holds no _data, so a press on it reports nothing.
        if (_data && onClickSelectButton) onClickSelectButton(*_data);
    }));
    _clicks.push_back(_trustedNotActiveButton->onClick.SubscribeScoped([this] {
        if (onClickTrustedNotActive)
            onClickTrustedNotActive(_tustedNotActiveContainer->GetComponent<engine::ui::RectTransform>());
    }));
}

void LobbyNameItemView::Set(const LobbyName& name, bool selected, std::int32_t cost) {
    _data = name;
    // Stored ahead of set_status below, which reads it to choose between the selected and
    // confirmed sprites; set later, the row would wear the look of the previous selection.
    _selected = selected;
    _cost = cost;
    _lobbyLevel->set_Level(name.level);
    _titleText->set_persianText(name.name);
    set_editable(name.editable);
    set_status(name.status);
    _tustedNotActiveContainer->SetActive(!name.isTrustedActive);
}

void LobbyNameItemView::SetEmptyState(std::int32_t cost) {
    // The row may have shown a name before, so the name is dropped and every mark is switched off
    // by hand; set_status is not used, as an empty place has no status.
    _data.reset();
    set_addable(true);
    set_editable(false);
    _lobbyLevel->set_Level(0);
    _image->set_sprite(_emptySprite);
    _cost = cost;
    _titleText->set_persianText(EmptyTitle);
    _pending->SetActive(false);
    _rejected->SetActive(false);
    _tustedNotActiveContainer->SetActive(false);
}

// Selection changes the sprite of an accepted name only. Pending and rejected share one sprite and
// differ by the mark switched on. Every path sets both marks, so none is left over from the status
// before.
void LobbyNameItemView::set_status(VerificationStatus value) {
    switch (value) {
        case VerificationStatus::Pending:
            _image->set_sprite(_pending_rejectedSprite);
            _pending->SetActive(true);
            _rejected->SetActive(false);
            return;
        case VerificationStatus::Accepted:
            _image->set_sprite(_selected ? _selectedSprite : _confirmedSprite);
            _pending->SetActive(false);
            _rejected->SetActive(false);
            return;
        case VerificationStatus::Rejected:
            _image->set_sprite(_pending_rejectedSprite);
            _pending->SetActive(false);
            _rejected->SetActive(true);
            return;
    }
    // A status the server invented: the row shows as pending (it cannot be chosen).
    engine().log().Error("Dont Exit Status In LobbyNameITemView");
    _image->set_sprite(_pending_rejectedSprite);
    _pending->SetActive(true);
    _rejected->SetActive(false);
}

void LobbyNameItemView::set_editable(bool value) { _editButton->gameObject().SetActive(value); }

void LobbyNameItemView::set_addable(bool value) { _addButton->gameObject().SetActive(value); }

void LobbyNameItemView::OpenAddOrEditDialog(bool add) {
    auto* dialog = _dialogBoxService ? _dialogBoxService->Get<LobbyAddOrEditNameDialogBox>(AddOrEditDialog) : nullptr;
    // With no dialog to open, the add and edit listeners are not told either.
    if (!dialog) return;
    dialog->set_cost(_cost);
    dialog->addable = add;
    // Adding passes 0, even from a row that holds a name. Renaming a name whose id is 7 passes 7.
    dialog->id = add || !_data ? 0 : _data->id;
    // The dialog can outlive this row, so the callback resolves a reference when it runs and does
    // not capture a bare this.
    dialog->onClosed = [ref = engine::MakeRef(*this)] {
        if (auto* row = ref.Get(); row && row->onCloseLobbyAddOrEditNameDialogBox) row->onCloseLobbyAddOrEditNameDialogBox();
    };
    dialog->Show();
    if (add) {
        if (onClickAddButton) onClickAddButton(std::nullopt);
    } else if (onClickEditButton) {
        onClickEditButton(_data);
    }
}

}  // namespace Mafia::Presentation::Main::Dialogs
