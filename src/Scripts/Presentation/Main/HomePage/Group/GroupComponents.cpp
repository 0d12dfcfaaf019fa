#include "Scripts/Presentation/Main/HomePage/Group/GroupComponents.hpp"

#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"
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
    registry.Register<GroupChatTab>("GroupChatTab").Field("index", &GroupChatTab::index);
    registry.Register<GroupProfileTab>("GroupProfileTab").Field("index", &GroupProfileTab::index);
    registry.Register<GroupsTab>("GroupsTab").Field("index", &GroupsTab::index);
    registry.Register<BadgeItemView>("BadgeItemView");
    registry.Register<GroupInfoView>("GroupInfoView");
    registry.Register<GroupChatScrollController>("GroupChatScrollController");
    registry.Register<RequestJoinGroupEventView>("RequestJoinGroupEventView").Field("minHeight", &RequestJoinGroupEventView::_minHeight);
    registry.Register<JoinResultGroupEventView>("JoinResultGroupEventView")
        .Field("greenSprite", &JoinResultGroupEventView::greenSprite)
        .Field("defaultSprite", &JoinResultGroupEventView::defaultSprite);
    registry.Register<NamedGroupEventView>("NamedGroupEventView");
    registry.Register<ChangeRoleGroupEventView>("ChangeRoleGroupEventView");
    registry.Register<KickGroupEventView>("KickGroupEventView");
    registry.Register<TextMessageGroupEventView>("TextMessageGroupEventView").Field("minHeight", &TextMessageGroupEventView::_minHeight);
    registry.Register<GroupSearch>("GroupSearch");
    registry.Register<AdvanceSearch>("AdvanceSearch");
    registry.Register<SearchGroupScrollController>("SearchGroupScrollController");
    registry.Register<GroupItemView>("GroupItemView")
        .Field("currentGroupTagSprite", &GroupItemView::currentGroupTagSprite)
        .Field("defaultBackgroundSprite", &GroupItemView::defaultBackgroundSprite);
    using namespace GroupProfilePage;
    registry.Register<GroupProfilePage::GroupProfilePage>("GroupProfilePage");
    registry.Register<GroupProfile>("GroupProfile");
    registry.Register<GroupProfileScrollController>("GroupProfileScrollController");
    registry.Register<GroupMemeberItemView>("GroupMemeberItemView");
    using namespace Dialogs;
    registry.Register<CreateGroupDialogBox>("CreateGroupDialogBox");
    registry.Register<AddMemberCountDialogBox>("AddMemberCountDialogBox");
    registry.Register<GroupMemberDialogBox>("GroupMemberDialogBox");
    registry.Register<GroupChatMemberDialogBox>("GroupChatMemberDialogBox");
    registry.Register<GroupReportDialogBox>("GroupReportDialogBox");
    registry.Register<RequestJoiningToGroupDialogBox>("RequestJoiningToGroupDialogBox");
}

}  // namespace Mafia::Presentation::Main::HomePage::Group
