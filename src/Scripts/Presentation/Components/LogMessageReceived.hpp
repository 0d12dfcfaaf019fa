#pragma once
// The application's log-message event: each message written to the log, with its level.
// Raised on the main thread by whatever forwards the log (the composition wires it to the
// engine log); listeners subscribe here.

#include "engine/Event.hpp"
#include "engine/Log.hpp"

#include <string>

namespace Mafia::Presentation::Components {

using LogMessageEvent = engine::Event<const std::string&, engine::LogLevel>;

// The one event of the process.
LogMessageEvent& LogMessageReceived();

}  // namespace Mafia::Presentation::Components
