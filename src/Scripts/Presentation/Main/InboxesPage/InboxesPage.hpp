#pragma once
// The inbox (page 1100): every opening empties the list at once and fetches the messages again
// (which clears the main menu's badge). A tapped message with a link opens it, as a web link
// only (http or https); anything else is refused.

#include "Scripts/Core/MVC/Controller.hpp"
#include "Scripts/Presentation/Main/InboxesPage/InboxesPageController.hpp"
#include "Scripts/Services/Navigation/Page.hpp"

#include <memory>

namespace Mafia::Services::Platform {
class IExternalLinkService;
}

namespace Mafia::Presentation::Main::InboxesPage {

class InboxScrollController;
struct InboxScrollMessageModel;

class InboxesPage : public Services::Navigation::Page, public Core::MVC::IView<InboxesPageController> {
public:
    InboxesPage() { type = Services::Enums::PageType::Inbox; }

    void InjectDependencies(engine::DiContainer& container) override;
    void Inject(std::shared_ptr<InboxesPageController> controller,
                std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService);

    std::shared_ptr<InboxesPageController> controller() const override { return _controller; }
    void set_controller(std::shared_ptr<InboxesPageController> value) override { _controller = std::move(value); }

    void GetNews();
    void Scroller_OnViewClick(const InboxScrollMessageModel& model);

    InboxScrollController* scroller() const { return _scroller; }

protected:
    void Awake() override;
    void OnOpen() override;

private:
    std::shared_ptr<InboxesPageController> _controller;
    std::shared_ptr<Services::Platform::IExternalLinkService> _externalLinkService;
    InboxScrollController* _scroller = nullptr;
};

}  // namespace Mafia::Presentation::Main::InboxesPage
