// The reply envelope of every REST operation and the typed replies of the start-up chain and
// the sign-in calls, read as the HTTP layer reads a reply body.

#include "JsonRoundTrip.hpp"

#include "Scripts/WebApi/Auth/Models/LoginByCodeApiOutput.hpp"
#include "Scripts/WebApi/Auth/Models/LoginByPasswordApiOutput.hpp"
#include "Scripts/WebApi/Auth/Models/RefreshTokensApiOutput.hpp"
#include "Scripts/WebApi/Infrastructure/Result.hpp"
#include "Scripts/WebApi/Shops/Models/ShopApiOutput.hpp"
#include "Scripts/WebApi/Startup/Models/GetGameDataApiOutput.hpp"
#include "Scripts/WebApi/Startup/Models/StartupDataApiOutput.hpp"

using Mafia::WebApi::Infrastructure::Result;
namespace Auth = Mafia::WebApi::Auth::Models;
namespace Startup = Mafia::WebApi::Startup::Models;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::AsText(data, size);
    if (!Fuzz::DecodeAndRoundTrip<Result<>>(text)) return 0;  // no envelope: no typed reply either
    Fuzz::DecodeAndRoundTrip<Result<Startup::StartupDataApiOutput>>(text);
    Fuzz::DecodeAndRoundTrip<Result<Startup::GetGameDataApiOutput>>(text);
    Fuzz::DecodeAndRoundTrip<Result<Mafia::WebApi::Shops::Models::ShopApiOutput>>(text);
    Fuzz::DecodeAndRoundTrip<Result<Auth::LoginByPasswordApiOutput>>(text);
    Fuzz::DecodeAndRoundTrip<Result<Auth::LoginByCodeApiOutput>>(text);
    Fuzz::DecodeAndRoundTrip<Result<Auth::RefreshTokensApiOutput>>(text);
    return 0;
}
