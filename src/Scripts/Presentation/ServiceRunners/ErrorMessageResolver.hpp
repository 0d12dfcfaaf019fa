/*
 * Holds the fixed texts for failed calls and the method that picks one of them from a response's
 * flags and codes.
 */
#pragma once

#include "Scripts/Services/Infrastructure/ServiceResponse.hpp"

#include <string>

namespace Mafia::Presentation::ServiceRunners {

// The Persian text that tells the player why a failed response failed.
class ErrorMessageResolver {
public:
    static constexpr const char* NoInternet = "ارتباط با اینترنت نداری";
    static constexpr const char* NoServer = "ارتباط با سرور ممکن نیست";
    static constexpr const char* ReplyTooLarge = "پاسخ سرور بیش از حد بزرگ است";
    static constexpr const char* ServerUnavailable = "سرور قادر به پاسخگویی نیست";
    static constexpr const char* ServerSideError = "متاسفانه خطایی از سمت سرور رخ داده";
    // The fallback. RunCall can reach it with a succeeded response whose success step returned
    // false.
    static constexpr const char* GeneralError = "متاسفانه خطایی رخ داده";

    // Does not test isSucceeded, so the caller decides that the response counts as failed.
    // ServerStopped without a message gives an empty string.
    std::string Resolve(const Services::Infrastructure::ServiceResponse<>& serviceResponse) const;
};

}  // namespace Mafia::Presentation::ServiceRunners
