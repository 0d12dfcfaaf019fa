/*
 * Passes a click on a declaration button to the game hub. The base class binds the button on its
 * own object, resolves the hub and the dialog service, and subscribes in Awake, so a click runs
 * the subclass's Clicked. That override either calls the hub at once or hands its call to
 * ShowWarningMessageBox, which holds it until the player answers.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/Players/RolePlayingDeclarationButtons.hpp"

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/HubService/IRolePlayingGameHubService.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

void RolePlayingDeclarationButton::BindFields(engine::ui::FieldBinder& binder) { binder.Bind(".", _button); }

void RolePlayingDeclarationButton::InjectDependencies(engine::DiContainer& container) {
    _gameHubService = container.TryResolve<Services::HubService::IRolePlayingGameHubService>();
    _dialogBoxService = container.TryResolve<Services::Dialogs::DialogBoxService>();
}

void RolePlayingDeclarationButton::Awake() {
    if (_button) _click = _button->onClick.SubscribeScoped([this] { Clicked(); });
}

void RolePlayingDeclarationButton::OnDestroy() { _click.Reset(); }

void RolePlayingDeclarationButton::ShowWarningMessageBox(const char* text, std::function<void()> send) {
    // Without the service or the box nothing is sent: an attack that needs confirmation never goes
    // out unasked.
    auto* box = _dialogBoxService ? _dialogBoxService->Get<Dialogs::MessageBox>(kWarningDialog) : nullptr;
    if (!box) return;
    box->SetButtons(kYes, std::move(send), kNo, nullptr, false)
        .SetCaption(kWarningCaption)
        .SetText(text);
    box->Show();
}

void RolePlayingGunButton::Clicked() {
    if (auto* h = hub()) h->ReadyToShoot();
}

void RolePlayingInnocentChildButton::Clicked() {
    if (auto* h = hub()) h->RevealInnocence();
}

void RolePlayingExploderButton::Clicked() {
    // The answer comes later, when this button may already be destroyed, so the callback holds a
    // reference that it checks on yes instead of a bare this.
    ShowWarningMessageBox(kWarningText, [self = engine::MakeRef(*this)] {
        if (auto* b = self.Get(); b && b->hub()) b->hub()->ReadyToKillByExploder();
    });
}

void RolePlayingSamuraiButton::Clicked() {
    ShowWarningMessageBox(kWarningText, [self = engine::MakeRef(*this)] {
        if (auto* b = self.Get(); b && b->hub()) b->hub()->ReadyToKillBySamurai();
    });
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
