#pragma once
// The day declarations: four buttons on the table, each shown by the seat manager to the one
// player who may declare. A click sends one argument-less call to the game hub; the server then
// opens the role's turn. The two irreversible attacks (the exploder's and the samurai's) ask for
// confirmation first, in a new box on every click: yes closes the box and sends, no only closes.
// The button never learns whether the server took the declaration; the next state shows or
// hides it.

#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <functional>
#include <memory>

namespace engine::ui {
class Button;
}
namespace Mafia::Services::Dialogs {
class DialogBoxService;
}
namespace Mafia::Services::HubService {
class IRolePlayingGameHubService;
}

namespace Mafia::Presentation::Main::RolePlayingGame::Players {

class RolePlayingDeclarationButton : public engine::Component, public engine::ui::IBindable {
public:
    static inline const char* kWarningDialog = "ColorfulMessageBox";
    static inline const char* kWarningCaption = "هشدار";
    static inline const char* kYes = "بله";
    static inline const char* kNo = "خیر";

    void BindFields(engine::ui::FieldBinder& binder) override;
    void InjectDependencies(engine::DiContainer& container) override;

    void SetActive(bool value) { gameObject().SetActive(value); }
    // Kept for the owner; the declaration itself does not call it.
    std::function<void()> onClick;

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Clicked() = 0;
    // The warning box: yes hides it and runs `send`, no hides it.
    void ShowWarningMessageBox(const char* text, std::function<void()> send);
    Services::HubService::IRolePlayingGameHubService* hub() const { return _gameHubService.get(); }

private:
    engine::ui::Button* _button = nullptr;
    std::shared_ptr<Services::HubService::IRolePlayingGameHubService> _gameHubService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    engine::ScopedSubscription _click;
};

// Shown to a gun holder who has not declared yet: ReadyToShoot.
class RolePlayingGunButton final : public RolePlayingDeclarationButton {
protected:
    void Clicked() override;
};

// Shown to the innocent child whose innocence is not yet revealed: RevealInnocence.
class RolePlayingInnocentChildButton final : public RolePlayingDeclarationButton {
protected:
    void Clicked() override;
};

// Shown to the exploder who may kill: asks, then ReadyToKillByExploder.
class RolePlayingExploderButton final : public RolePlayingDeclarationButton {
public:
    static inline const char* kWarningText = "میخوای عملیات <color=red>تروریستی</color> انجام بدی؟";

protected:
    void Clicked() override;
};

// Shown to the samurai who may kill: asks, then ReadyToKillBySamurai.
class RolePlayingSamuraiButton final : public RolePlayingDeclarationButton {
public:
    static inline const char* kWarningText = "میخوای عملیات <color=green>کابویی</color> انجام بدی؟";

protected:
    void Clicked() override;
};

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Players
