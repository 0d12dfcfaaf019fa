#pragma once

#include <cstdint>
#include <string>

namespace Mafia::Services::Enums {

// The number of every page; the scene holds at most one page per value.
enum class PageType : std::int32_t {
    StartPage = 100,
    LoginPage = 200,
    HomePage = 300,
    ChatPage = 400,
    Registration = 500,
    Lobby = 700,
    Avatar = 800,
    CommandoGame = 900,
    InterrogatorGame = 950,
    RolePlayingGame = 980,
    Tutorial = 1000,
    Inbox = 1100,
    LevelLeaderboard = 1200,
    RankGamePage = 1300,
    GroupProfile = 1400,
    RankLeaderboard = 1500,
    MyProfile = 1600,
    Profile = 1700,
    LiveGames = 1800,
    InterrogatorResulGamePage = 1900,
    CommandoResulGamePage = 2000,
    RolePlayingResulGamePage = 2100,
    ChooseRolesPage = 2200,
    SetupsPage = 2300,
};

// The member's name ("HomePage"), or the number for a value without one.
std::string PageTypeName(PageType type);

}  // namespace Mafia::Services::Enums
