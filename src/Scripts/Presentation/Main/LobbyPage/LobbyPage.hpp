#pragma once
// The lobby page (page 700): the lobby list first, then the lobby room and its profile panel.
// The page owns the lobby's voice session (its controller); closing the page stops the lobby
// watching that the list turned on.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/LobbyPage/LobbyPageController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Mafia::Presentation::Main::LobbyPage {

class LobbyPage : public Services::Navigation::Page, public Core::MVC::IView<LobbyPageController> {
public:
    LobbyPage() { type = Services::Enums::PageType::Lobby; }

    void Inject(std::shared_ptr<LobbyPageController> controller) { _controller = std::move(controller); }
    void InjectDependencies(engine::DiContainer& container) override {
        Page::InjectDependencies(container);
        container.Call(*this, &LobbyPage::Inject);
    }

    std::shared_ptr<LobbyPageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<LobbyPageController> value) override { _controller = std::move(value); }

    void OnStartNetwork(const std::string& hostAddress, std::int32_t port) {
        if (_controller) _controller->StartNetworkClient(hostAddress, port);
    }

protected:
    void OnOpen() override {
        if (_controller)
            _controller->onStartNetwork = [this](const std::string& host, std::int32_t port) { OnStartNetwork(host, port); };
    }
    void OnClose() override {
        if (_controller) _controller->WatchingLobbies(false);
    }

private:
    std::shared_ptr<LobbyPageController> _controller;
};

}  // namespace Mafia::Presentation::Main::LobbyPage
