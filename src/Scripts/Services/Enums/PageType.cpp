/*
 * Turns a page type into its member name, or into decimal digits when no member has that number.
 */
#include "Scripts/Services/Enums/PageType.hpp"

namespace Mafia::Services::Enums {

std::string PageTypeName(PageType type) {
    // There is no default case, so a compiler that checks enum switches can warn when a new member
    // has no name here. Without its own case, a new page would fall through to its number.
    switch (type) {
        case PageType::StartPage: return "StartPage";
        case PageType::LoginPage: return "LoginPage";
        case PageType::HomePage: return "HomePage";
        case PageType::ChatPage: return "ChatPage";
        case PageType::Registration: return "Registration";
        case PageType::Lobby: return "Lobby";
        case PageType::Avatar: return "Avatar";
        case PageType::CommandoGame: return "CommandoGame";
        case PageType::InterrogatorGame: return "InterrogatorGame";
        case PageType::RolePlayingGame: return "RolePlayingGame";
        case PageType::Tutorial: return "Tutorial";
        case PageType::Inbox: return "Inbox";
        case PageType::LevelLeaderboard: return "LevelLeaderboard";
        case PageType::RankGamePage: return "RankGamePage";
        case PageType::GroupProfile: return "GroupProfile";
        case PageType::RankLeaderboard: return "RankLeaderboard";
        case PageType::MyProfile: return "MyProfile";
        case PageType::Profile: return "Profile";
        case PageType::LiveGames: return "LiveGames";
        case PageType::InterrogatorResulGamePage: return "InterrogatorResulGamePage";
        case PageType::CommandoResulGamePage: return "CommandoResulGamePage";
        case PageType::RolePlayingResulGamePage: return "RolePlayingResulGamePage";
        case PageType::ChooseRolesPage: return "ChooseRolesPage";
        case PageType::SetupsPage: return "SetupsPage";
    }
    // Reached by a number cast to PageType that matches no member: 600 gives "600". The cast is
    // needed because a scoped enum does not convert to an integer by itself.
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Mafia::Services::Enums
