/*
 * Declares the inbox service, which joins the inbox API to the shared call sequence and to the
 * account whose unread count it resets. It keeps no messages itself: each load hands them to the
 * callback.
 */
#pragma once

#include "Scripts/Services/Account/IAccountService.hpp"
#include "Scripts/Services/Inboxes/IInboxService.hpp"
#include "Scripts/WebApi/Inboxes/IInboxApi.hpp"

#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Inboxes {

class InboxService final : public IInboxService {
public:
    using Inject = engine::Inject<WebApi::Inboxes::IInboxApi, Infrastructure::IServiceResponseHandler,
                                  Infrastructure::InternetReachabilityChecker, Account::IAccountService>;
    InboxService(std::shared_ptr<WebApi::Inboxes::IInboxApi> api,
                 std::shared_ptr<Infrastructure::IServiceResponseHandler> responses,
                 std::shared_ptr<Infrastructure::InternetReachabilityChecker> reachability,
                 std::shared_ptr<Account::IAccountService> account);

    engine::Job GetAll(Infrastructure::ServiceCallback<Messages> callback) override;

private:
    // Copied into each job, so a running call keeps its own share of the checker and the response
    // handler.
    Infrastructure::ServiceCallContext _call;
    std::shared_ptr<WebApi::Inboxes::IInboxApi> _api;
    std::shared_ptr<Account::IAccountService> _account;
};

}  // namespace Mafia::Services::Inboxes
