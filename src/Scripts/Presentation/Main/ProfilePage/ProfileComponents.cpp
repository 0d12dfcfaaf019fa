/*
 * Ties the names used in layouts to the component classes of the profile, history, achievement,
 * inbox and leaderboard screens. One call adds them all to the registry, along with the values a
 * layout may set on them. The strings are the contract with the layouts: renaming a class here is
 * harmless to them, but changing its string breaks each layout that uses it.
 */
#include "Scripts/Presentation/Main/ProfilePage/ProfileComponents.hpp"

#include "Scripts/Presentation/Main/InboxesPage/InboxScrollController.hpp"
#include "Scripts/Presentation/Main/InboxesPage/InboxScrollMessageView.hpp"
#include "Scripts/Presentation/Main/InboxesPage/InboxesPage.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LeaderboardScrollController.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardItemView.hpp"
#include "Scripts/Presentation/Main/LevelLeaderboardPage/LevelLeaderboardPage.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/AchievementsTab.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesItemView.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/GameHistoriesTab.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/MyProfilePage.hpp"
#include "Scripts/Presentation/Main/MyProfilePage/StatsTab.hpp"
#include "Scripts/Presentation/Main/ProfilePage/ProfilePage.hpp"
#include "Scripts/Presentation/Main/ProfilePage/UserProfile.hpp"
#include "Scripts/Presentation/Main/RankLeaderboardPage/LeaderboardTimer.hpp"
#include "Scripts/Presentation/Main/RankLeaderboardPage/RankLeaderboardPage.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "Scripts/Services/Navigation/PagePanel.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>

namespace Mafia::Presentation::Main::ProfilePage {

namespace {

// Registers a page whose layout can also name its active panel. The panel is a plain data member,
// so a small function wraps the assignment to serve as the property's setter.
template <class TPage>
void RegisterPage(engine::ui::ComponentRegistry& registry, const char* name) {
    // The lambda is wrapped in a std::function with its full signature, which states the page type
    // and the value type that the property takes.
    registry.Register<TPage>(name).Property(
        "activePagePanel", std::function<void(TPage&, Services::Navigation::PagePanel*)>(
                               [](TPage& page, Services::Navigation::PagePanel* panel) { page.activePagePanel = panel; }));
}

}  // namespace

void RegisterProfileComponents(engine::ui::ComponentRegistry& registry) {
    // A page's plain panel, for pages that open other panels over their content.
    if (!registry.Find("PagePanel")) registry.Register<Services::Navigation::PagePanel>("PagePanel");

    registry.Register<UserProfile>("UserProfile");
    registry.Register<ProfilePage>("ProfilePage");

    // Goes through the helper because this page opens other panels, such as a game's result, over
    // its own content; the pages registered directly get no such property here.
    RegisterPage<MyProfilePage::MyProfilePage>(registry, "MyProfilePage");
    registry.Register<MyProfilePage::StatsTab>("StatsTab");
    registry.Register<MyProfilePage::GameHistoriesTab>("GameHistoriesTab");
    registry.Register<MyProfilePage::GameHistoriesScrollController>("GameHistoriesScrollController");
    registry.Register<MyProfilePage::GameHistoriesItemView>("GameHistoriesItemView");
    registry.Register<MyProfilePage::AchievementsTab>("AchievementsTab");
    registry.Register<MyProfilePage::AchievementScrollController>("AchievementScrollController");
    // The full and the empty star are set by the layout through setters, so the row's code names
    // no image.
    registry.Register<MyProfilePage::AchievementItemView>("AchievementItemView")
        .Property("completeStarSprite", &MyProfilePage::AchievementItemView::set_completeStarSprite)
        .Property("emptyStarSprite", &MyProfilePage::AchievementItemView::set_emptyStarSprite);

    registry.Register<InboxesPage::InboxesPage>("InboxesPage");
    // These two are plain numbers written straight into members by Field, with no setter run;
    // values that need a setter use Property instead.
    registry.Register<InboxesPage::InboxScrollController>("InboxScrollController")
        .Field("minHeight", &InboxesPage::InboxScrollController::minHeight)
        .Field("chromeHeight", &InboxesPage::InboxScrollController::chromeHeight);
    // Public and personal messages each take their own set of sprites from the layout.
    registry.Register<InboxesPage::InboxScrollMessageView>("InboxScrollMessageView")
        .Property("publicSprites", &InboxesPage::InboxScrollMessageView::set_publicSprites)
        .Property("personalSprites", &InboxesPage::InboxScrollMessageView::set_personalSprites);

    registry.Register<LevelLeaderboardPage::LevelLeaderboardPage>("LevelLeaderboardPage");
    registry.Register<LevelLeaderboardPage::TopUsersTabPage>("TopUsersTabPage");
    registry.Register<LevelLeaderboardPage::NearMeUsersTabPage>("NearMeUsersTabPage");
    registry.Register<LevelLeaderboardPage::LevelLeaderboardScrollController>("LevelLeaderboardScrollController");
    // The rank list and its row live in the level leaderboard's namespace, beside the level
    // versions, although the rank page itself has its own.
    registry.Register<LevelLeaderboardPage::RankLeaderboardScrollController>("RankLeaderboardScrollController");
    registry.Register<LevelLeaderboardPage::LevelLeaderboardItemView>("LevelLeaderboardItemView");
    registry.Register<LevelLeaderboardPage::RankLeaderboardItemView>("RankLeaderboardItemView");
    registry.Register<RankLeaderboardPage::RankLeaderboardPage>("RankLeaderboardPage");
    // The layout sets which ranking a tab shows, so one class can serve several tabs that differ
    // only in this value.
    registry.Register<RankLeaderboardPage::RankTopUsersTabPage>("RankTopUsersTabPage")
        .Property("rankLeaderType", &RankLeaderboardPage::RankTopUsersTabPage::set_rankLeaderType);
    registry.Register<RankLeaderboardPage::LeaderboardTimer>("LeaderboardTimer");
}

}  // namespace Mafia::Presentation::Main::ProfilePage
