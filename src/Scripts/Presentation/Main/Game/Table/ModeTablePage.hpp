#pragma once
// The page of a ten-seat mode (the Interrogator and Commando tables), on the shared table page: its centre table ("_table") and its result panel
// ("_resultGamePagePanel", optional) bound by name; a hub state handed on, and when it is
// ShowingRole, the local voice id told again; the hub's night notices converted by the traits
// and handed to the parts (SetupNight); the game's end opening the result panel, which asks
// for the finished game's history. A mode names its parts in order (Parts: the centre table alone by default)
// and gives its public entries their names.
//
// The traits add to those of GameTablePage: `NightWire` (the hub's night notice), `Night` (the
// mode's night model) and `static Night ConvertNight(const NightWire&)`.

#include "Scripts/Presentation/Main/Game/Table/GameTablePage.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <memory>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class TTraits, class TController, class TTable, class TResultPanel>
class ModeTablePage : public GameTablePage<TTraits, TController>, public engine::ui::IBindable {
    using Base = GameTablePage<TTraits, TController>;

public:
    using Model = typename TTraits::Model;
    using Wire = typename TTraits::Wire;
    using Night = typename TTraits::Night;

    void BindFields(engine::ui::FieldBinder& binder) override {
        binder.Bind("_table", _table);
        binder.BindOptional("_resultGamePagePanel", _resultGamePagePanel);
    }

    TTable* table() const { return _table; }
    TResultPanel* resultGamePagePanel() const { return _resultGamePagePanel; }

    // A hub state of this page's game, then at ShowingRole the voice id.
    void SetupState(const Wire& snapshot) {
        Base::SetupType(snapshot);
        Base::AnnounceVoice(snapshot);
    }
    // The local player's night notice, to the parts that take one.
    virtual void SetupNight(const Night& night) {
        if (_table) _table->SetNightData(night);
    }

protected:
    std::vector<ITablePart<Model>*> Parts() override {
        std::vector<ITablePart<Model>*> parts;
        if (_table) parts.push_back(_table);
        return parts;
    }
    bool ResultShown() const override { return _resultGamePagePanel && _resultGamePagePanel->setResulted(); }
    void RegisterOnClick() override {
        if (_table)
            _table->onGameFinished = [this](const std::shared_ptr<Model>& model) {
                if (!_resultGamePagePanel || !this->navigationService) return;
                this->navigationService->OpenPagePanel(*_resultGamePagePanel);
                _resultGamePagePanel->GetGameHistory(model);
            };
    }
    void SetHubEvent() override {
        Base::SetHubEvent();
        if (!this->_controller) return;
        auto& hub = *this->_controller->gameHubService();
        // After the parts have taken a state from the hub, a ShowingRole state announces the voice id.
        _voiceId = hub.gameUpdated.SubscribeScoped([this](const Wire& snapshot) { Base::AnnounceVoice(snapshot); });
        _nightAction = hub.doingNightActionNotified.SubscribeScoped(
            [this](const typename TTraits::NightWire& message) { SetupNight(TTraits::ConvertNight(message)); });
    }
    void RemoveHubEvent() override {
        _nightAction.Reset();
        _voiceId.Reset();
        Base::RemoveHubEvent();
    }

    TTable* _table = nullptr;
    TResultPanel* _resultGamePagePanel = nullptr;

private:
    engine::ScopedSubscription _nightAction;
    engine::ScopedSubscription _voiceId;
};

}  // namespace Mafia::Presentation::Main::Game::Table
