/*
 * Turns a hub call into its log text: nothing, the method's name, or the name followed by its
 * arguments.
 */
#include "Scripts/Services/HubService/HubCall.hpp"

namespace Mafia::Services::HubService {

std::string HubInvocation::LogLine() const {
    if (log == HubCallLog::None) return {};
    std::string line(method);
    if (log == HubCallLog::Name) return line;
    line += ':';
    for (const auto& argument : arguments) {
        line += ' ';
        // The last branch takes the argument for a text, so std::get throws if HubArgument gains a
        // type not tested here.
        if (const auto* flag = std::get_if<bool>(&argument))
            line += *flag ? "True" : "False";
        else if (const auto* number = std::get_if<std::int64_t>(&argument))
            line += std::to_string(*number);
        else
            line += std::get<std::string>(argument);
    }
    return line;
}

}  // namespace Mafia::Services::HubService
