#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/HistoryResultGamePagePanel.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

InterrogatorGamePage::InterrogatorGamePage() { type = Services::Enums::PageType::InterrogatorGame; }

void InterrogatorGamePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_table", _table);
    binder.BindOptional("_resultGamePagePanel", _resultGamePagePanel);
}

bool InterrogatorGamePage::ResultShown() const { return _resultGamePagePanel && _resultGamePagePanel->setResulted(); }

std::vector<Game::Table::ITablePart<InterrogatorGamePage::Model>*> InterrogatorGamePage::Parts() {
    // The seats, the header, the centre table and the footer, in this order.
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_table) parts.push_back(_table);
    return parts;
}

void InterrogatorGamePage::InterrogatorSetupType(const Wire& snapshot) {
    SetupType(snapshot);
    AnnounceVoice(snapshot);
}

void InterrogatorGamePage::InterrogatorSetupType(const Players::Models::InterrogatorGameNightActionModel& model) {
    // The seats, then the centre table, then the footer.
    if (_table) _table->SetNightData(model);
}

void InterrogatorGamePage::RegisterOnClick() {
    if (_table)
        _table->onGameFinished = [this](const std::shared_ptr<Model>& model) {
            if (!_resultGamePagePanel || !navigationService) return;
            navigationService->OpenPagePanel(*_resultGamePagePanel);
            _resultGamePagePanel->GetGameHistory(model->id);
        };
}

void InterrogatorGamePage::SetHubEvent() {
    GameTablePage::SetHubEvent();
    if (!_controller) return;
    auto& hub = *_controller->gameHubService();
    // After the parts have taken a state from the hub, a ShowingRole state announces the voice id.
    _voiceId = hub.gameUpdated.SubscribeScoped([this](const Wire& snapshot) { AnnounceVoice(snapshot); });
    _nightAction = hub.doingNightActionNotified.SubscribeScoped(
        [this](const Services::HubService::Models::InterrogatorGameNightEventSignalrActionModel& message) {
            InterrogatorSetupType(InterrogatorGamePageController::ConverToInterrogatorGameModel(message));
        });
}

void InterrogatorGamePage::RemoveHubEvent() {
    _nightAction.Reset();
    _voiceId.Reset();
    GameTablePage::RemoveHubEvent();
}

}  // namespace Mafia::Presentation::Main::InterrogatorGame
