#pragma once

#include "Scripts/WebApi/Inboxes/IInboxApi.hpp"
#include "Scripts/WebApi/Infrastructure/RestArea.hpp"

#include <memory>

namespace Mafia::WebApi::Inboxes {

// Sends no bodies, so it holds no serializer.
class InboxApi final : public IInboxApi, public Infrastructure::RestArea {
public:
    using RestArea::RestArea;

    engine::Job GetAll(Callback<std::vector<Inboxs::Models::InboxApiOutput>> callback) override;
};

}  // namespace Mafia::WebApi::Inboxes
