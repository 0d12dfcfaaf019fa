#pragma once
// The page of a game table, the same for the three modes. A game state enters by the public
// SetupType (a model fetched over REST by the road that opened the page) or by the hub's
// snapshot, which the controller converts and stores first. A state without a current phase
// resets the parts; any other is handed to the parts in the mode's order. The page adds its hub
// listeners when it opens (each removed before it is added) and removes them when it closes.
//
// A mode derives from it, names its parts in order (Parts) and wires its cross-part clicks
// (RegisterOnClick).
//
// The page takes only what belongs to it: the first state it is given names its game, a
// pushed state of another game is logged and ignored, and after the game's end nothing more
// is applied. A part that fails on a state is logged and the other parts still take it. A
// game hub lost while the page is open is entered again in place: the hub started again
// under its wait box (the hub base's retry), the state fetched again over REST and drawn,
// the voice room kept; after kMaxReentries losses in a row without a state drawn again, the
// restart box.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Audios/AudioPlayer.hpp"
#include "Scripts/Presentation/Main/Game/Table/ITablePart.hpp"
#include "Scripts/Services/Navigation/Page.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Container.hpp"
#include "engine/Event.hpp"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Mafia::Presentation::Main::Game::Table {

// What a road hands the table page it opened after fetching the game's state: the page enters
// with the state the game service holds for its mode (the very object the fetch returned), so
// the road needs no mode's page type.
//
// A road that hands no state (the lobby's, whose first state comes from the hub) has the page
// forget the model held from an earlier game instead, so that nothing of a finished game stands
// for the new one until its first state arrives.
class ITableHandOver {
public:
    virtual ~ITableHandOver() = default;
    virtual void EnterHeldGame() = 0;
    virtual void ForgetHeldGame() = 0;
};

template <class TTraits, class TController>
class GameTablePage : public Services::Navigation::Page, public Core::MVC::IView<TController>, public ITableHandOver {
public:
    using Model = typename TTraits::Model;
    using Wire = typename TTraits::Wire;

    std::shared_ptr<TController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<TController> value) override { _controller = std::move(value); }

    void InjectDependencies(engine::DiContainer& container) override {
        Page::InjectDependencies(container);
        set_controller(container.Resolve<TController>());
    }

    static constexpr int kMaxReentries = 3;

    void EnterHeldGame() override {
        if (_controller && _controller->gameService()) SetupType(TTraits::Held(*_controller->gameService()));
    }
    void ForgetHeldGame() override {
        if (_controller && _controller->gameService()) TTraits::Store(*_controller->gameService(), nullptr);
    }

    // A model whose phase is empty resets the table; any other goes to every part in order.
    void SetupType(const std::shared_ptr<Model>& model) {
        if (!model) return;
        if (_gameId.empty()) _gameId = model->id;
        if (!model->events) {
            ResetValues();
            return;
        }
        for (auto* part : Parts()) TakePart("a state", [&] { part->SetData(model); });
        if (model->events->type == TTraits::kGameFinished) _finished = true;
    }
    // A hub snapshot of this page's game: converted (and stored) by the controller, then as
    // above.
    void SetupType(const Wire& snapshot) {
        if (!_controller) return;
        if (!_gameId.empty() && snapshot.game.id != _gameId) {
            engine().log().Error("Ignored a state of another game (" + snapshot.game.id + ")");
            return;
        }
        if (_finished) {
            engine().log().Error("Ignored a state after the game's end");
            return;
        }
        SetupType(_controller->ConvertToGameModel(snapshot));
    }
    void ResetValues() {
        for (auto* part : Parts()) part->ResetValues();
    }
    // At ShowingRole only: the main hub is told the local voice player's name (again).
    void ActiveVoice(typename TTraits::EventType type) {
        if (type != TTraits::kShowingRole || !_controller) return;
        if (auto me = _controller->voiceChatService() ? _controller->voiceChatService()->myUser() : nullptr)
            _controller->mainHubService()->SetVoiceId(me->name());
    }
    // After the parts took a hub state: only a state the page took (it became the held model)
    // announces the voice id.
    void AnnounceVoice(const Wire& snapshot) {
        const auto held = _controller ? TTraits::Held(*_controller->gameService()) : nullptr;
        if (snapshot.game.event && held && held->id == snapshot.game.id) ActiveVoice(snapshot.game.event->type);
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
    // One part's step on a state or a night message: a part that fails is logged, and the
    // parts after it still take what the server sent.
    template <class TStep>
    void TakePart(const char* what, TStep&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            engine().log().Error(std::string("A part of the table failed on ") + what + ": " + e.what());
        }
    }

    // The parts in the order a state is handed to them.
    virtual std::vector<ITablePart<Model>*> Parts() = 0;
    virtual void RegisterOnClick() {}
    // Whether the result panel has been filled (the game's result is on screen).
    virtual bool ResultShown() const { return false; }

    void OnOpen() override {
        _gameId.clear();
        _finished = false;
        _losses = 0;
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
        _hubFailed = hub.onFailedPurposefully().SubscribeScoped([this] { GameHubLost(); });
    }
    virtual void RemoveHubEvent() {
        _gameUpdated.Reset();
        _gameRemoved.Reset();
        _hubFailed.Reset();
    }

    std::shared_ptr<TController> _controller;

private:
    void GameHubLost() {
        if (!_controller || _finished) return;
        if (++_losses > kMaxReentries) {
            engine().log().Error("The game hub was lost again; the table offers a restart");
            _controller->ShowDisconnectedBox();
            return;
        }
        engine().log().Error("The game hub was lost; entering the game again");
        _controller->gameHubService()->StartHub([page = engine::MakeRef(*this)] {
            if (auto* self = page.Get(); self && self->opened()) self->FetchAgain();
        });
    }

    // The hub is back: the state it missed comes over REST and is drawn in place.
    void FetchAgain() {
        StartJob(TTraits::Fetch(*_controller->gameService(), [page = engine::MakeRef(*this)](const auto& response) {
            auto* self = page.Get();
            if (!self || !self->opened()) return;
            if (response.isSucceeded && response.output && *response.output && (*response.output)->id == self->_gameId) {
                self->_losses = 0;
                self->SetupType(*response.output);
                self->_controller->AfterReentry(**response.output);
            } else {
                self->engine().log().Error("The game could not be fetched again after its hub was lost");
                self->_controller->ShowDisconnectedBox();
            }
        }));
    }

    engine::ScopedSubscription _gameUpdated;
    engine::ScopedSubscription _gameRemoved;
    engine::ScopedSubscription _hubFailed;
    std::string _gameId;  // of the first state taken since the page opened
    bool _finished = false;
    int _losses = 0;  // game-hub losses since a state was last fetched again
};

}  // namespace Mafia::Presentation::Main::Game::Table
