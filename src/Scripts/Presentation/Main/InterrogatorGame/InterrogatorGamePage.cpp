#include "Scripts/Presentation/Main/InterrogatorGame/InterrogatorGamePage.hpp"

#include "Scripts/Presentation/Main/InterrogatorGame/Footer/InterrogatorFooter.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Header/InterrogatorHeader.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Players/InterrogatorPlayers.hpp"
#include "Scripts/Presentation/Main/InterrogatorGame/Table/InterrogatorTable.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/HistoryResultGamePagePanel.hpp"
#include "Scripts/Services/HubService/IMainHubService.hpp"
#include "Scripts/Services/VoiceChat/IVoiceChatService.hpp"

namespace Mafia::Presentation::Main::InterrogatorGame {

using Services::HubService::Models::InterrogatorGameEventType;

InterrogatorGamePage::InterrogatorGamePage() { type = Services::Enums::PageType::InterrogatorGame; }

void InterrogatorGamePage::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_table", _table);
    binder.Bind("_footer", _footer);
    binder.Bind("_header", _header);
    binder.BindOptional("_players", _players);
    binder.BindOptional("_resultGamePagePanel", _resultGamePagePanel);
}

bool InterrogatorGamePage::ResultShown() const { return _resultGamePagePanel && _resultGamePagePanel->setResulted(); }

std::vector<Game::Table::ITablePart<InterrogatorGamePage::Model>*> InterrogatorGamePage::Parts() {
    // The seats, the header, the centre table and the footer, in this order.
    std::vector<Game::Table::ITablePart<Model>*> parts;
    if (_players) parts.push_back(_players);
    if (_header) parts.push_back(_header);
    if (_table) parts.push_back(_table);
    if (_footer) parts.push_back(_footer);
    return parts;
}

void InterrogatorGamePage::InterrogatorSetupType(const Wire& snapshot) {
    SetupType(snapshot);
    AnnounceVoice(snapshot);
}

void InterrogatorGamePage::AnnounceVoice(const Wire& snapshot) {
    // Only a state the page took (it became the held model) announces the voice id.
    const auto held = _controller ? InterrogatorTableTraits::Held(*_controller->gameService()) : nullptr;
    if (snapshot.game.event && held && held->id == snapshot.game.id) ActiveVoice(snapshot.game.event->type);
}

void InterrogatorGamePage::ActiveVoice(InterrogatorGameEventType type) {
    if (type != InterrogatorGameEventType::ShowingRole || !_controller) return;
    if (auto me = _controller->voiceChatService() ? _controller->voiceChatService()->myUser() : nullptr)
        _controller->mainHubService()->SetVoiceId(me->name());
}

void InterrogatorGamePage::InterrogatorSetupType(const Players::Models::InterrogatorGameNightActionModel& model) {
    // The seats, then the centre table, then the footer.
    if (_players) _players->SetNightDataPlayers(model);
    if (_table) _table->SetNightData(model);
    if (_footer) _footer->SetNightData(model);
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
