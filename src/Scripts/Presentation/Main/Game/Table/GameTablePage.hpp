#pragma once
// The page of a game table, the same for the three modes. A game state enters by the public
// SetupType (a model fetched over REST by the road that opened the page) or by the hub's
// snapshot, which the controller converts and stores first. A state without a current phase
// resets the parts; any other is handed to the parts in the mode's order. The page adds its hub
// listeners when it opens (each removed before it is added) and removes them when it closes.
//
// A mode derives from it, names its parts in order (Parts) and wires its cross-part clicks
// (RegisterOnClick).

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

template <class TTraits, class TController>
class GameTablePage : public Services::Navigation::Page, public Core::MVC::IView<TController> {
public:
    using Model = typename TTraits::Model;
    using Wire = typename TTraits::Wire;

    std::shared_ptr<TController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<TController> value) override { _controller = std::move(value); }

    void InjectDependencies(engine::DiContainer& container) override {
        Page::InjectDependencies(container);
        set_controller(container.Resolve<TController>());
    }

    // A model whose phase is empty resets the table; any other goes to every part in order.
    void SetupType(const std::shared_ptr<Model>& model) {
        if (!model) return;
        if (!model->events) {
            ResetValues();
            return;
        }
        for (auto* part : Parts()) part->SetData(model);
    }
    // A hub snapshot: converted (and stored) by the controller, then as above.
    void SetupType(const Wire& snapshot) {
        if (!_controller) return;
        SetupType(_controller->ConvertToGameModel(snapshot));
    }
    void ResetValues() {
        for (auto* part : Parts()) part->ResetValues();
    }
    // The server removed the game: the box alone while the result page shows (navigating back
    // closes that page, whose own exit runs), else the box whose button closes the table.
    void GameRemoved(const std::string& message) {
        if (!_controller) return;
        if (!ResultShown()) {
            _controller->ShowRemovedGameDialogBox(message, true);
            return;
        }
        _controller->navigationService()->Back();
        _controller->ShowRemovedGameDialogBox(message, false);
    }

protected:
    // The parts in the order a state is handed to them.
    virtual std::vector<ITablePart<Model>*> Parts() = 0;
    virtual void RegisterOnClick() {}
    // Whether the result panel has been filled (the game's result is on screen).
    virtual bool ResultShown() const { return false; }

    void OnOpen() override {
        ResetValues();
        SetHubEvent();
        RegisterOnClick();
    }
    void OnClose() override {
        RemoveHubEvent();
        if (auto* player = Audios::AudioPlayer::instance()) player->PlayAudioBackgroundMusic();
    }

    virtual void SetHubEvent() {
        RemoveHubEvent();
        if (!_controller) return;
        auto& hub = *_controller->gameHubService();
        _gameUpdated = hub.gameUpdated.SubscribeScoped([this](const Wire& snapshot) { SetupType(snapshot); });
        _gameRemoved = hub.gameRemoved.SubscribeScoped([this](const std::string& message) { GameRemoved(message); });
    }
    virtual void RemoveHubEvent() {
        _gameUpdated.Reset();
        _gameRemoved.Reset();
    }

    std::shared_ptr<TController> _controller;

private:
    engine::ScopedSubscription _gameUpdated;
    engine::ScopedSubscription _gameRemoved;
};

}  // namespace Mafia::Presentation::Main::Game::Table
