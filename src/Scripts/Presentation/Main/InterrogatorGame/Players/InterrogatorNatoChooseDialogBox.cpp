#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorNatoChooseDialogBox.hpp"

#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

void InterrogatorNatoRoleButton::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_button", _button);
    binder.BindOptional("_image", _image);
}

void InterrogatorNatoRoleButton::Awake() {
    if (_button)
        _click = _button->onClick.SubscribeScoped([this] {
            if (onClick) onClick(_setupTypeRole);
            Select();
        });
}

void InterrogatorNatoRoleButton::SetSelected(bool value) {
    _selected = value;
    if (_image) _image->set_color(value ? engine::ui::Color{1, 0.93f, 0.13f, 1} : engine::ui::Color{1, 1, 1, 1});
}

namespace {
std::vector<engine::GameObject*> Children(engine::GameObject* list) {
    std::vector<engine::GameObject*> out;
    if (list)
        for (auto* child : list->children()) out.push_back(child);
    return out;
}
}  // namespace

void InterrogatorNatoChooseDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    engine::GameObject *arrows = nullptr, *places = nullptr, *buttons = nullptr;
    binder.Bind("_arrows", arrows);
    binder.Bind("_places", places);
    binder.Bind("_natoButtons", buttons);
    binder.Bind("_dialogBox", _dialogBox);
    _arrows = Children(arrows);
    _places = Children(places);
    _natoButtons.clear();
    for (auto* child : Children(buttons))
        if (auto* button = child->GetComponent<InterrogatorNatoRoleButton>()) _natoButtons.push_back(button);
}

void InterrogatorNatoChooseDialogBox::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IInterrogatorGameHubService>();
}

void InterrogatorNatoChooseDialogBox::Awake() {
    for (auto* button : _natoButtons)
        button->onClick = [this](Domain::Enums::InterrogatorGameRole role) { SelectRole(role); };
}

void InterrogatorNatoChooseDialogBox::Init(std::int64_t playerId, std::int32_t number) {
    _playerId = playerId;
    const auto at = static_cast<std::size_t>(number - 1);
    for (std::size_t i = 0; i < _arrows.size(); ++i) _arrows[i]->SetActive(number >= 1 && i == at);
    if (number < 1 || at >= _places.size() || !_dialogBox) return;
    auto* panel = _dialogBox->GetComponent<engine::ui::RectTransform>();
    auto* place = _places[at]->GetComponent<engine::ui::RectTransform>();
    if (!panel || !place) return;
    auto position = panel->anchoredPosition();
    position.y = place->anchoredPosition().y;
    panel->set_anchoredPosition(position);
}

void InterrogatorNatoChooseDialogBox::SelectRole(Domain::Enums::InterrogatorGameRole role) {
    for (auto* button : _natoButtons)
        if (button->setupTypeRole() != role) button->Deselect();
    if (_gameHubService) _gameHubService->IdentifyTheRole(_playerId, role);
    SetActive(false);
}

void InterrogatorNatoChooseDialogBox::ResetValues() {
    for (auto* button : _natoButtons) button->Deselect();
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
