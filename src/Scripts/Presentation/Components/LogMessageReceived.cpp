/*
 * Holds the event in a function static, so it is built on first use whatever the initialisation
 * order of other files.
 */
#include "Scripts/Presentation/Components/LogMessageReceived.hpp"

namespace Mafia::Presentation::Components {

LogMessageEvent& LogMessageReceived() {
    static LogMessageEvent event;
    return event;
}

}  // namespace Mafia::Presentation::Components
