/*
 * Switches the icon objects of one seat on and off by enum index; an icon that was not bound is
 * skipped.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingPlayerActionViewer.hpp"

#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingNatoActionView.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

// The enum and kIconNames must keep the same order: doctor is index 2 and binds the third name,
// "_doctor".
void RolePlayingPlayerActionViewer::BindFields(engine::ui::FieldBinder& binder) {
    for (std::size_t i = 0; i < IconCount; ++i) binder.Bind(kIconNames[i], _icons[i]);
}

void RolePlayingPlayerActionViewer::SetActive(bool value) { gameObject().SetActive(value); }

void RolePlayingPlayerActionViewer::DeactiveIcons() {
    for (auto* icon : _icons)
        if (icon) icon->SetActive(false);
}

void RolePlayingPlayerActionViewer::DeactiveLikeAndDislike() {
    if (_icons[detectiveFalse]) _icons[detectiveFalse]->SetActive(false);
    if (_icons[detectiveTrue]) _icons[detectiveTrue]->SetActive(false);
}

// Rank 2 gives secondShoot; rank 0 or 7 falls through to fifthShoot.
void RolePlayingPlayerActionViewer::SetActiveShootIcon(bool value, int rank) {
    const Icon icon = rank == 1 ? firstShoot : rank == 2 ? secondShoot : rank == 3 ? thirdShoot
                                 : rank == 4 ? forthShoot : fifthShoot;
    SetIcon(icon, value);
}

// SetIcon comes first so the view's object is active before it receives the role.
void RolePlayingPlayerActionViewer::ShowIdentifyTheRole(Domain::Enums::RolePlayingGameRole role) {
    SetIcon(natoActionView, true);
    if (auto* view = _icons[natoActionView] ? _icons[natoActionView]->GetComponent<RolePlayingNatoActionView>() : nullptr)
        view->ShowIdentifyTheRole(role);
}

// The range check also stops IconCount itself, which is a valid enum value but no index.
void RolePlayingPlayerActionViewer::SetIcon(Icon icon, bool value) {
    SetActive(true);
    if (icon < IconCount && _icons[icon]) _icons[icon]->SetActive(value);
}

bool RolePlayingPlayerActionViewer::isActive(Icon icon) const {
    return icon < IconCount && _icons[icon] && _icons[icon]->activeSelf();
}

// Icons are switched off before the viewer is hidden; otherwise the next SetIcon would bring the
// old ones back with it.
void RolePlayingPlayerActionViewer::ResetValues() {
    DeactiveIcons();
    SetActive(false);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
