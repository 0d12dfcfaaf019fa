/*
 * Gives message result codes a readable form.
 */
#include "Scripts/Services/Network/AuthenticationMessages.hpp"

namespace Mafia::Services::Network {

std::string MessageResultCodeName(MessageResultCode code) {
    switch (code) {
        case MessageResultCode::Ok:
            return "Ok";
        case MessageResultCode::GeneralError:
            return "GeneralError";
    }
    // Deserialize makes the code by a plain cast from an int32, so values outside the enum do get
    // here: 300 gives "300".
    return std::to_string(static_cast<std::int32_t>(code));
}

}  // namespace Mafia::Services::Network
