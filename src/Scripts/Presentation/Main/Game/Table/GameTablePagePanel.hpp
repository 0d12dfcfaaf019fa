#pragma once
// The panel of a game table's page, the same for the three modes: the back key asks to leave
// (once: while the box is up, the key does nothing more) and a confirmed leave goes through the
// game service. A successful leave closes the table and refreshes the game data silently. A
// failed one offers retry or cancel; cancel closes the table here all the same (the player is
// never left at a table the server may already have ended), and a game the server no longer
// knows (NotFound) is closed here at once.

#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableExit.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableLeave.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "Scripts/Domain/Enums/ApiResultCode.hpp"
#include "Scripts/Services/Dialogs/DialogBoxService.hpp"
#include "Scripts/Services/Dialogs/IMessageBoxService.hpp"
#include "Scripts/Services/Game/IGameService.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/Navigation/INavigationService.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "Scripts/Services/Network/IVoiceSessionService.hpp"
#include "Scripts/Services/Startup/IStartupService.hpp"
#include "engine/Container.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Input.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Mafia::Presentation::Main::Game::Table {

inline constexpr const char* kLeaveQuestion = "میخوای از بازی خارج بشی؟";
inline constexpr const char* kLeaveWarning = " <color=red>درصورت خروج سکه و تجربه ای دریافت نمیکنی</color> ";
inline constexpr const char* kLeaveCaption = "هشدار";
inline constexpr const char* kLeaveYes = "بله";
inline constexpr const char* kLeaveNo = "خیر";
inline constexpr const char* kLeaveDialog = "ColorfulMessageBox";

template <class TTraits>
class GameTablePagePanel : public Services::Navigation::PagePanel {
public:
    using HubService = typename TTraits::HubService;

    void InjectServices(std::shared_ptr<Services::Network::IVoiceSessionService> voiceSessionService,
                        std::shared_ptr<HubService> gameHubService,
                        std::shared_ptr<Services::Startup::IStartupService> startupService,
                        std::shared_ptr<Services::Game::IGameService> gameService,
                        std::shared_ptr<Services::HubService::IMainHubService> mainHubService,
                        std::shared_ptr<ServiceRunners::ServiceRunner> serviceRunner,
                        std::shared_ptr<Services::Dialogs::DialogBoxService> dialogBoxService) {
        _voiceSessionService = std::move(voiceSessionService);
        _gameHubService = std::move(gameHubService);
        _startupService = std::move(startupService);
        _gameService = std::move(gameService);
        _mainHubService = std::move(mainHubService);
        _serviceRunner = std::move(serviceRunner);
        _dialogBoxService = std::move(dialogBoxService);
    }
    void InjectDependencies(engine::DiContainer& container) override {
        PagePanel::InjectDependencies(container);
        container.Call(*this, &GameTablePagePanel::InjectServices);
        _messageBoxService = container.TryResolve<Services::Dialogs::IMessageBoxService>();
        _exit.emplace(navigationService, _voiceSessionService, _gameHubService, _startupService, _mainHubService);
    }

    // The back key, once per frame: only while the panel is active, no leave box is up and
    // navigation is not blocked (a mode whose traits set kBackKeyHonoursBlocked false opens the
    // box while it is).
    void Tick() {
        if (!engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape)) return;
        if (!gameObject().activeInHierarchy() || _messageBox.IsAlive()) return;
        if (!navigationService || (HonoursBlocked() && navigationService->Blocked())) return;
        ShowLeaveDialogBox();
    }
    static constexpr bool HonoursBlocked() {
        if constexpr (requires { TTraits::kBackKeyHonoursBlocked; }) return TTraits::kBackKeyHonoursBlocked;
        return true;
    }

    void ShowLeaveDialogBox() {
        auto* box = _dialogBoxService ? _dialogBoxService->template Get<Dialogs::MessageBox>(kLeaveDialog) : nullptr;
        if (!box) return;
        _messageBox = engine::MakeRef(*box);
        auto ref = _messageBox;
        auto self = engine::MakeRef(*this);
        box->SetButtons(
               kLeaveYes,
               [ref, self] {
                   if (auto* b = ref.Get()) b->Hide();
                   if (auto* p = self.Get()) p->Leave();
               },
               kLeaveNo,
               [ref] {
                   if (auto* b = ref.Get()) b->Hide();
               },
               false)
            .SetCaption(kLeaveCaption)
            .SetText(LeaveText());
        box->Show();
    }
    // A player or a moderator loses the game's coins and experience; a viewer does not.
    std::string LeaveText() const {
        auto model = _gameService ? TTraits::Held(*_gameService) : nullptr;
        if (!model || model->player || model->moderator) return std::string(kLeaveQuestion) + "\n" + kLeaveWarning;
        return kLeaveQuestion;
    }

    void Leave() {
        LeaveGame(_serviceRunner, _gameService, [self = engine::MakeRef(*this)] {
            if (auto* p = self.Get()) p->CloseTable();
        });
    }
    // The exit after a leave: the table's exit steps and fresh game data for the home page.
    void CloseTable() {
        SetNullCurrentGame();
        OpenHomePage();
        StopNetworkClient();
        StopGameHub();
        GetGameData();
        NullVoiceConnectionNeeded();
    }
    void GetGameData() { RefreshGameData(_serviceRunner, _startupService); }

    void OpenHomePage() { _exit->OpenHomePage(); }
    void SetNullCurrentGame() { _exit->SetNullCurrentGame(); }
    void StopGameHub() { _exit->StopGameHub(); }
    void StopNetworkClient() { _exit->StopNetworkClient(); }
    void NullVoiceConnectionNeeded() { _exit->NullVoiceConnectionNeeded(); }

    Dialogs::MessageBox* messageBox() const { return _messageBox.Get(); }

protected:
    void Update() override { Tick(); }

private:
    std::shared_ptr<HubService> _gameHubService;
    std::shared_ptr<Services::HubService::IMainHubService> _mainHubService;
    std::shared_ptr<Services::Dialogs::DialogBoxService> _dialogBoxService;
    std::shared_ptr<Services::Game::IGameService> _gameService;
    engine::Ref<Dialogs::MessageBox> _messageBox;
    std::shared_ptr<Services::Network::IVoiceSessionService> _voiceSessionService;
    std::shared_ptr<ServiceRunners::ServiceRunner> _serviceRunner;
    std::shared_ptr<Services::Startup::IStartupService> _startupService;
    std::shared_ptr<Services::Dialogs::IMessageBoxService> _messageBoxService;
    std::optional<TableExit> _exit;
};

}  // namespace Mafia::Presentation::Main::Game::Table
