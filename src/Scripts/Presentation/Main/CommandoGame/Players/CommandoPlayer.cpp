#include "Scripts/Presentation/Main/CommandoGame/Players/CommandoPlayer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/HubService/ICommandoGameHubService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"

#include <algorithm>
#include <string>

namespace Mafia::Presentation::Main::CommandoGame::Players {

// ---- the role guesses ------------------------------------------------------------------------

bool NatoActionView::Guessable(CommandoGameRole role) {
    switch (role) {
        case CommandoGameRole::Commando:
        case CommandoGameRole::Detective:
        case CommandoGameRole::Doctor:
        case CommandoGameRole::Guard:
        case CommandoGameRole::Rifleman: return true;
        default: return false;
    }
}

void NatoActionView::BindFields(engine::ui::FieldBinder& binder) {
    for (std::size_t i = 0; i < kRanks; ++i) binder.Bind("_rank" + std::to_string(i + 1), _entries[i]);
}

std::size_t NatoActionView::Index(std::int32_t rank) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(rank, 1, kRanks) - 1);
}

bool NatoActionView::ShowIdentifyTheRole(CommandoGameRole role, std::int32_t rank) {
    if (!Guessable(role)) return false;
    const auto i = Index(rank);
    _roles[i] = role;
    if (_entries[i]) _entries[i]->SetActive(true);
    return true;
}

void NatoActionView::HideIdentifyTheRole(std::int32_t rank) {
    const auto i = Index(rank);
    _roles[i].reset();
    if (_entries[i]) _entries[i]->SetActive(false);
}

void NatoActionView::ResetValues() {
    for (std::int32_t rank = 1; rank <= static_cast<std::int32_t>(kRanks); ++rank) HideIdentifyTheRole(rank);
}

// ---- the night marks -------------------------------------------------------------------------

void CommandoPlayerActionViewer::BindFields(engine::ui::FieldBinder& binder) {
    for (std::size_t i = 0; i < IconCount; ++i) binder.Bind(kIconNames[i], _icons[i]);
}

void CommandoPlayerActionViewer::SetActiveIcons(bool value) {
    for (auto* icon : _icons)
        if (icon) icon->SetActive(value);
    if (!value)
        if (auto* view = natoView()) view->ResetValues();
}

void CommandoPlayerActionViewer::SetIcon(Icon icon, bool value) {
    SetActive(true);
    if (icon < IconCount && _icons[icon]) _icons[icon]->SetActive(value);
}

bool CommandoPlayerActionViewer::isActive(Icon icon) const {
    return icon < IconCount && _icons[icon] && _icons[icon]->activeSelf();
}

bool CommandoPlayerActionViewer::ShowIdentifyTheRole(CommandoGameRole role, std::int32_t rank) {
    if (!NatoActionView::Guessable(role)) return false;
    SetIcon(natoActionView, true);
    if (auto* view = natoView()) view->ShowIdentifyTheRole(role, rank);
    return true;
}

NatoActionView* CommandoPlayerActionViewer::natoView() const {
    return _icons[natoActionView] ? _icons[natoActionView]->GetComponent<NatoActionView>() : nullptr;
}

void CommandoPlayerActionViewer::ResetValues() {
    SetActiveIcons(false);
    SetActive(false);
}

// ---- the role label --------------------------------------------------------------------------

void CommandoPlayerRole::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_roleContainer", _roleContainer);
    binder.Bind("_roleText", _roleText);
}

void CommandoPlayerRole::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void CommandoPlayerRole::set_role(std::optional<CommandoGameRole> value) {
    _role = value;
    if (_roleContainer) _roleContainer->SetActive(value.has_value());
    if (!value || !_roleText) return;
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindCommandoRole(*value) : nullptr;
    _roleText->set_persianText(part ? part->name : std::to_string(static_cast<int>(*value)));
}

// ---- the seat --------------------------------------------------------------------------------

void CommandoPlayer::BindFields(engine::ui::FieldBinder& binder) {
    TableSeatBase::BindFields(binder);
    binder.Bind("_actionView", _actionView);
    binder.Bind("_role", _role);
    binder.Bind("_hasGunObject", _hasGunObject);
    binder.Bind("_hasArmorObject", _hasArmorObject);
    binder.Bind("_readyToShootObject", _readyToShootObject);
    binder.Bind("_shootedObject", _shootedObject);
}

void CommandoPlayer::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>(),
                   container.TryResolve<Services::SceneExecutor::ISceneExecutorService>(),
                   container.TryResolve<Services::Dialogs::DialogBoxService>(),
                   container.TryResolve<Services::HubService::ICommandoGameHubService>());
}

void CommandoPlayer::SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool activeMyUser) {
    if (!dataPlayer) return;
    Fill(std::move(dataPlayer), activeMyUser);
    const auto& d = *_playerData;
    Mark(_readyToShootObject, _readyToShoot, d.readyToShoot);
    set_number(d.number);
    SetVotingStatus(d.votingStatus);
    FillGift(d.id, d.giftId);
}

void CommandoPlayer::ReadyToShoot(bool value) {
    if (_playerData) _playerData->readyToShoot = value;
    Mark(_readyToShootObject, _readyToShoot, value);
}

void CommandoPlayer::ResetValues() {
    ResetCommon();
    if (_actionView) _actionView->ResetValues();
}

void CommandoPlayer::Mark(engine::GameObject* object, bool& flag, bool value) {
    flag = value;
    Show(object, value);
}

}  // namespace Mafia::Presentation::Main::CommandoGame::Players
