/*
 * Joins the inbox list to the message fetch and to the link service. Injection supplies the
 * controller and the service, Awake finds the list, and OnOpen starts the fetch whose answer
 * reloads that list. Taps come back from the list to Scroller_OnViewClick, which checks the link
 * before it is opened.
 */
#include "Scripts/Presentation/Main/InboxesPage/InboxesPage.hpp"

#include "Scripts/Presentation/Main/InboxesPage/InboxScrollController.hpp"
#include "Scripts/Services/Platform/ExternalLinkService.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"

namespace Mafia::Presentation::Main::InboxesPage {

void InboxesPage::InjectDependencies(engine::DiContainer& container) {
    Page::InjectDependencies(container);
    container.Call(*this, &InboxesPage::Inject);
}

void InboxesPage::Inject(std::shared_ptr<InboxesPageController> controller,
                         std::shared_ptr<Services::Platform::IExternalLinkService> externalLinkService) {
    _controller = std::move(controller);
    _externalLinkService = std::move(externalLinkService);
}

void InboxesPage::Awake() {
    _scroller = gameObject().GetComponentInChildren<InboxScrollController>(true);
    if (_scroller) _scroller->onClick = [this](const InboxScrollMessageModel& model) { Scroller_OnViewClick(model); };
}

void InboxesPage::OnOpen() {
    // Clearing comes before the fetch, so messages of an earlier opening do not stay up while the
    // answer is pending or if none comes.
    if (_scroller) _scroller->ReloadData({});
    GetNews();
}

void InboxesPage::GetNews() {
    if (!_controller) return;
    // The answer may arrive after the page is gone, so the callback holds a reference and resolves
    // it each time instead of capturing `this`; with no page the messages are dropped.
    const auto self = engine::MakeRef(*this);
    _controller->GetNews([self](const InboxesPageController::Messages& messages) {
        if (auto* page = self.Get(); page && page->_scroller) page->_scroller->ReloadData(messages);
    });
}

void InboxesPage::Scroller_OnViewClick(const InboxScrollMessageModel& model) {
    // A message without a link is an ordinary case and ends quietly; only a refused link is
    // logged.
    if (!HasLink(model.pageUrl) || !_externalLinkService) return;
    // A message's link comes from the server: only web links leave the application.
    if (!Services::Platform::ExternalLinkService::Accept(model.pageUrl, Services::Platform::Platform::NoPlatform)) {
        engine().log().Warning("Refused to open the message's link \"" + model.pageUrl + "\"");
        return;
    }
    _externalLinkService->OpenUrl(model.pageUrl);
}

}  // namespace Mafia::Presentation::Main::InboxesPage
