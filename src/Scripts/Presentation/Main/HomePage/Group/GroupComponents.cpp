/*
 * Ties the names written in the layouts to the C++ classes of the group panel, its chat list, its
 * search and the group profile page. One call fills the registry it is given, and each Field adds
 * a value that a layout can set by name, passed as a pointer to the member it fills. The function
 * keeps no state of its own, so it has to run before a layout that uses these names is built.
 */
#include "Scripts/Presentation/Main/HomePage/Group/GroupComponents.hpp"

#include "Scripts/Presentation/Main/GroupProfilePage/GroupProfile.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupPage.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupSearch.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/GroupWidgets.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupChatScrollController.hpp"
#include "Scripts/Presentation/Main/HomePage/Group/Scroller/GroupEventViews.hpp"
#include "engine/ui/ComponentRegistry.hpp"

namespace Mafia::Presentation::Main::HomePage::Group {

void RegisterGroupComponents(engine::ui::ComponentRegistry& registry) {
    using namespace Scroller;
    registry.Register<HomePage::GroupPage>("GroupPage");
    registry.Register<InGroup>("InGroup");
    registry.Register<OutOfGroup>("OutOfGroup");
    // Each tab carries its own index; InGroup::SelectTabButtons takes 0 as the chat, 1 as the
    // profile and 2 as the groups, and throws on other numbers.
    registry.Register<GroupChatTab>("GroupChatTab").Field("index", &GroupChatTab::index);
    registry.Register<GroupProfileTab>("GroupProfileTab").Field("index", &GroupProfileTab::index);
    registry.Register<GroupsTab>("GroupsTab").Field("index", &GroupsTab::index);
    // This name may already be in the registry, so it is looked up first and an earlier entry is
    // kept.
    if (!registry.Find("BadgeItemView")) registry.Register<BadgeItemView>("BadgeItemView");
    registry.Register<GroupInfoView>("GroupInfoView");
    registry.Register<GroupChatScrollController>("GroupChatScrollController");
    // The two names are separate: "minHeight" in a layout fills the member _minHeight, so renaming
    // the member leaves the layouts alone, while changing the string does not.
    registry.Register<RequestJoinGroupEventView>("RequestJoinGroupEventView").Field("minHeight", &RequestJoinGroupEventView::_minHeight);
    registry.Register<JoinResultGroupEventView>("JoinResultGroupEventView")
        .Field("greenSprite", &JoinResultGroupEventView::greenSprite)
        .Field("defaultSprite", &JoinResultGroupEventView::defaultSprite);
    registry.Register<NamedGroupEventView>("NamedGroupEventView");
    registry.Register<ChangeRoleGroupEventView>("ChangeRoleGroupEventView");
    registry.Register<KickGroupEventView>("KickGroupEventView");
    registry.Register<TextMessageGroupEventView>("TextMessageGroupEventView").Field("minHeight", &TextMessageGroupEventView::_minHeight);
    registry.Register<GroupSearch>("GroupSearch");
    registry.Register<AdvanceSearch>("AdvanceSearch")
        .Field("maxYSizeDelta", &AdvanceSearch::maxYSizeDelta)
        .Field("defaultYSizeDelta", &AdvanceSearch::defaultYSizeDelta);
    registry.Register<SearchGroupScrollController>("SearchGroupScrollController");
    registry.Register<GroupItemView>("GroupItemView")
        .Field("currentGroupTagSprite", &GroupItemView::currentGroupTagSprite)
        .Field("defaultBackgroundSprite", &GroupItemView::defaultBackgroundSprite)
        .Field("currentMemberSprite", &GroupItemView::currentMemberSprite)
        .Field("defaultMemberSprite", &GroupItemView::defaultMemberSprite);
    using namespace GroupProfilePage;
    // The path starts at Main because, after the using line above, GroupProfilePage alone could
    // mean both the namespace and the class inside it.
    registry.Register<Main::GroupProfilePage::GroupProfilePage>("GroupProfilePage");
    registry.Register<GroupProfile>("GroupProfile");
    registry.Register<GroupProfileScrollController>("GroupProfileScrollController");
    // The string must keep this spelling for as long as the layouts use it. The ten sprites form
    // five pairs, current and default, for the background, rank, avatar, score and online mark.
    registry.Register<GroupMemeberItemView>("GroupMemeberItemView")
        .Field("currentSprite", &GroupMemeberItemView::currentSprite)
        .Field("defaultBackgroundSprite", &GroupMemeberItemView::defaultBackgroundSprite)
        .Field("currentRankSprite", &GroupMemeberItemView::currentRankSprite)
        .Field("defaultBackgroundRankSprite", &GroupMemeberItemView::defaultBackgroundRankSprite)
        .Field("currentAvatarSprite", &GroupMemeberItemView::currentAvatarSprite)
        .Field("defaultAvatarSprite", &GroupMemeberItemView::defaultAvatarSprite)
        .Field("currentScoreSprite", &GroupMemeberItemView::currentScoreSprite)
        .Field("defaultScoreSprite", &GroupMemeberItemView::defaultScoreSprite)
        .Field("currentIsOnlineSprite", &GroupMemeberItemView::currentIsOnlineSprite)
        .Field("defaultIsOnlineSprite", &GroupMemeberItemView::defaultIsOnlineSprite);
}

}  // namespace Mafia::Presentation::Main::HomePage::Group
