/*
 * Implements a seat's role guesses, night marks and role label, and the seat that drives them. A
 * game state fills the shared seat first and then this mode's flags. Night marks go through the
 * action viewer, which passes role guesses to the view on its natoActionView icon. A reset runs
 * down the same chain, from seat to viewer to guesses. Bound widgets are checked for null before
 * use.
 */
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayer.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/HubService/IInterrogatorGameHubService.hpp"
#include "Scripts/Services/SceneExecutor/ISceneExecutorService.hpp"
#include "engine/Container.hpp"

#include <algorithm>
#include <string>

namespace Mafia::Presentation::Main::InterrogatorGame::Players {

// ---- the role guesses ------------------------------------------------------------------------

void InterrogatorNatoActionView::BindFields(engine::ui::FieldBinder& binder) {
    // Widget names count from 1 and the array from 0, so _rank1 fills _entries[0].
    for (std::size_t i = 0; i < kRanks; ++i) binder.Bind("_rank" + std::to_string(i + 1), _entries[i]);
}

std::size_t InterrogatorNatoActionView::Index(std::int32_t rank) {
    // Clamping keeps the index inside the arrays for whatever rank comes in: 0 is treated as rank
    // 1, and a rank past kRanks shares the last entry.
    return static_cast<std::size_t>(std::clamp<std::int32_t>(rank, 1, kRanks) - 1);
}

void InterrogatorNatoActionView::ShowIdentifyTheRole(InterrogatorGameRole role, std::int32_t rank) {
    const auto i = Index(rank);
    // Stored even when the entry widget is missing; a second guess at the same rank replaces the
    // first.
    _roles[i] = role;
    if (_entries[i]) _entries[i]->SetActive(true);
}

void InterrogatorNatoActionView::HideIdentifyTheRole(std::int32_t rank) {
    const auto i = Index(rank);
    _roles[i].reset();
    if (_entries[i]) _entries[i]->SetActive(false);
}

void InterrogatorNatoActionView::ResetValues() {
    for (std::int32_t rank = 1; rank <= static_cast<std::int32_t>(kRanks); ++rank) HideIdentifyTheRole(rank);
}

// ---- the night marks -------------------------------------------------------------------------

void InterrogatorPlayerActionViewer::BindFields(engine::ui::FieldBinder& binder) {
    // Names and icons are paired by index, so kIconNames must keep the order of the Icon enum.
    for (std::size_t i = 0; i < IconCount; ++i) binder.Bind(kIconNames[i], _icons[i]);
}

void InterrogatorPlayerActionViewer::SetActiveIcons(bool value) {
    for (auto* icon : _icons)
        if (icon) icon->SetActive(value);
    // Hiding the icon alone would leave the guesses stored in the view, and they would return with
    // it the next time it is shown.
    if (!value)
        if (auto* view = natoView()) view->ResetValues();
}

void InterrogatorPlayerActionViewer::SetIcon(Icon icon, bool value) {
    // ResetValues switches the whole viewer off, so it must come on again before a mark can be
    // seen. This happens even when value is false.
    SetActive(true);
    if (icon < IconCount && _icons[icon]) _icons[icon]->SetActive(value);
}

bool InterrogatorPlayerActionViewer::isActive(Icon icon) const {
    return icon < IconCount && _icons[icon] && _icons[icon]->activeSelf();
}

InterrogatorPlayerActionViewer::Icon InterrogatorPlayerActionViewer::ShootIcon(std::int32_t rank) {
    // Ranks 1 to 3 have their own marks and everything else falls to the fourth: 4, 7 and 0 all
    // give forthShoot.
    return rank == 1 ? firstShoot : rank == 2 ? secondShoot : rank == 3 ? thirdShoot : forthShoot;
}

void InterrogatorPlayerActionViewer::ShowIdentifyTheRole(InterrogatorGameRole role, std::int32_t rank) {
    SetIcon(natoActionView, true);
    if (auto* view = natoView()) view->ShowIdentifyTheRole(role, rank);
}

InterrogatorNatoActionView* InterrogatorPlayerActionViewer::natoView() const {
    // The view is a component on the icon's own object, so without the icon there is no view and
    // callers must check for null.
    return _icons[natoActionView] ? _icons[natoActionView]->GetComponent<InterrogatorNatoActionView>() : nullptr;
}

void InterrogatorPlayerActionViewer::ResetValues() {
    // Switching off the viewer alone would leave each icon's own flag set, and the next SetIcon
    // would bring old marks back.
    SetActiveIcons(false);
    SetActive(false);
}

// ---- the role label --------------------------------------------------------------------------

void InterrogatorPlayerRole::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_roleContainer", _roleContainer);
    binder.Bind("_roleText", _roleText);
}

void InterrogatorPlayerRole::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void InterrogatorPlayerRole::set_role(std::optional<InterrogatorGameRole> value) {
    _role = value;
    // Without a role the container is hidden and the old text stays in it until the next role
    // overwrites it.
    if (_roleContainer) _roleContainer->SetActive(value.has_value());
    if (!value || !_roleText) return;
    // The role's number is the fallback label, used when there is no catalogue or no entry
    // matches.
    std::string name = std::to_string(static_cast<int>(*value));
    if (_roleIconDescriptor)
        for (const auto& part : _roleIconDescriptor->interrogatorRoles)
            if (part.role == *value) {
                name = part.name;
                break;
            }
    _roleText->set_persianText(name);
}

// ---- the seat --------------------------------------------------------------------------------

void InterrogatorPlayer::BindFields(engine::ui::FieldBinder& binder) {
    TableSeatBase::BindFields(binder);
    binder.Bind("_actionView", _actionView);
    binder.Bind("_role", _role);
}

void InterrogatorPlayer::InjectDependencies(engine::DiContainer& container) {
    InjectServices(container.TryResolve<Services::Account::IAccountService>(),
                   container.TryResolve<Services::SceneExecutor::ISceneExecutorService>(),
                   container.TryResolve<Services::Dialogs::DialogBoxService>(),
                   container.TryResolve<Services::HubService::IInterrogatorGameHubService>());
}

void InterrogatorPlayer::SetDataPlayer(std::shared_ptr<DataModel> dataPlayer, bool traded, bool activeMyUser) {
    // A null row leaves the seat as it was; it does not clear it.
    if (!dataPlayer) return;
    Fill(std::move(dataPlayer), activeMyUser);
    // dataPlayer has been moved from, so the row is read through _playerData from here on.
    const auto& d = *_playerData;
    set_inInterrogatorVoting(d.inInterrogatorVoting);
    set_traded(traded);
    set_number(d.number);
    SetVotingStatus(d.votingStatus);
    FillGift(d.id, d.giftId);
}

void InterrogatorPlayer::ResetValues() {
    ResetCommon();
    if (_actionView) _actionView->ResetValues();
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame::Players
