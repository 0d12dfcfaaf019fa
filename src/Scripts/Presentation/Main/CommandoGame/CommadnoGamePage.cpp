#include "Scripts/Presentation/Main/CommandoGame/CommadnoGamePage.hpp"

#include "Scripts/Presentation/Main/CommandoGame/Table/CommandoTable.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/HistoryResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::CommandoGame {

CommadnoGamePage::CommadnoGamePage() { type = Services::Enums::PageType::CommandoGame; }

void CommadnoGamePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_table", _table);
    binder.BindOptional("_resultGamePagePanel", _resultGamePagePanel);
}

bool CommadnoGamePage::ResultShown() const { return _resultGamePagePanel && _resultGamePagePanel->setResulted(); }

std::vector<Game::Table::ITablePart<CommadnoGamePage::Model>*> CommadnoGamePage::Parts() {
    // The seats, the header, the footer and the centre table, in this order.
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_table) parts.push_back(_table);
    return parts;
}

void CommadnoGamePage::CommandoSetupType(const Wire& snapshot) {
    SetupType(snapshot);
    AnnounceVoice(snapshot);
}

void CommadnoGamePage::CommandoSetupType(const Players::Models::CommandoGameNightActionModel& model) {
    // The seats, then the centre table, then the footer.
    if (_table) _table->SetNightData(model);
}

void CommadnoGamePage::RegisterOnClick() {
    if (_table)
        _table->onGameFinished = [this](const std::shared_ptr<Model>& model) {
            if (!_resultGamePagePanel || !navigationService) return;
            navigationService->OpenPagePanel(*_resultGamePagePanel);
            _resultGamePagePanel->GetGameHistory(model->id);
        };
}

void CommadnoGamePage::SetHubEvent() {
    GameTablePage::SetHubEvent();
    if (!_controller) return;
    auto& hub = *_controller->gameHubService();
    // After the parts have taken a state from the hub, a ShowingRole state announces the voice id.
    _voiceId = hub.gameUpdated.SubscribeScoped([this](const Wire& snapshot) { AnnounceVoice(snapshot); });
    _nightAction = hub.doingNightActionNotified.SubscribeScoped([this](const Players::Models::HubNight& message) {
        CommandoSetupType(CommandoGamePageController::ConverToCommandoGameModel(message));
    });
}

void CommadnoGamePage::RemoveHubEvent() {
    _nightAction.Reset();
    _voiceId.Reset();
    GameTablePage::RemoveHubEvent();
}

}  // namespace Mafia::Presentation::Main::CommandoGame
