#pragma once
// The build's links outside the application: the contact menu's four (the messenger
// channels, the photo-sharing page, the support's web chat) and the application's store
// page that the share text names. Opened only as web or store links.

#include <boost/describe/class.hpp>

#include <string>

namespace Mafia::Presentation::Settings {

struct LinkSettings {
    std::string telegramChannel;
    std::string instagramPage;
    std::string rubikaChannel;
    std::string supportChat;
    std::string storePage;
};

BOOST_DESCRIBE_STRUCT(LinkSettings, (), (telegramChannel, instagramPage, rubikaChannel, supportChat, storePage))

}  // namespace Mafia::Presentation::Settings
