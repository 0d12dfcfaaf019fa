/*
 * Wraps a web reply in a service response and shows it to the preprocessor before the caller gets
 * it; a true answer from the preprocessor marks the response as handled.
 */
#include "Scripts/Services/Infrastructure/ServiceResponseHandler.hpp"

namespace Mafia::Services::Infrastructure {

ServiceResponseHandler::ServiceResponseHandler(std::shared_ptr<IResponsePreprocessor> responsePreprocessor)
    : _responsePreprocessor(std::move(responsePreprocessor)) {}

ServiceResponse<> ServiceResponseHandler::Handle(const WebApi::Infrastructure::IHttpResponse& response) {
    ServiceResponse<> result(response);
    Preprocess(result);
    return result;
}

void ServiceResponseHandler::Preprocess(ServiceResponse<>& response) {
    if (_responsePreprocessor->Handle(response)) response.Handle(true);
}

}  // namespace Mafia::Services::Infrastructure
