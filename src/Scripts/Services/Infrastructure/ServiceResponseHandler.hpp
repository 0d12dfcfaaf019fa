/*
 * Declares the handler that wraps each web reply and runs one injected preprocessor over it.
 */
#pragma once

#include "Scripts/Services/Infrastructure/IResponsePreprocessor.hpp"
#include "Scripts/Services/Infrastructure/IServiceResponseHandler.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace Mafia::Services::Infrastructure {

class ServiceResponseHandler final : public IServiceResponseHandler {
public:
    using Inject = engine::Inject<IResponsePreprocessor>;
    explicit ServiceResponseHandler(std::shared_ptr<IResponsePreprocessor> responsePreprocessor);

    using IServiceResponseHandler::Handle;
    // Declaring Handle here would hide any other Handle overload of the interface; the
    // using-declaration above keeps them callable on this class.
    ServiceResponse<> Handle(const WebApi::Infrastructure::IHttpResponse& response) override;

protected:
    void Preprocess(ServiceResponse<>& response) override;

private:
    std::shared_ptr<IResponsePreprocessor> _responsePreprocessor;
};

}  // namespace Mafia::Services::Infrastructure
