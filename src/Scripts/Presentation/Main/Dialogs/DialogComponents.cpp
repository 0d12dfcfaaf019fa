/*
 * Ties the component names used by layouts to the C++ classes of the dialogs and their rows, along
 * with the values a layout may set on them. RegisterDialogComponents is the entry point: it first
 * adds shared components that are still absent, then the dialogs, and ends with the lobby creation
 * and group sets. Only the shared components are looked up before being added; the dialogs are
 * registered unconditionally. The lookup of "ErrorableInputField" stands for everything
 * RegisterUiComponents adds.
 */
#include "Scripts/Presentation/Main/Dialogs/DialogComponents.hpp"

#include "Scripts/Presentation/Main/Dialogs/GroupDialogs.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyAvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangeDisplayNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ChangePasswordDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/GiftDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyManagerOptionsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/MessageBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ProgressDialog.hpp"
#include "Scripts/Presentation/Main/Dialogs/PromptDialog.hpp"
#include "Scripts/Presentation/Main/Dialogs/RateDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/SettingDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/UserInLobbyDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyLevelsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyPasswordDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ReportDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RolesDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/BannedUsersDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/BuyVipDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/RemoveLobbyDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyAddOrEditNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseNameDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyInactiveTrustPopup.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyChooseSetupDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyCreateDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyNameItemView.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbySetupItemView.hpp"
#include "Scripts/Presentation/Main/Dialogs/LobbyTimingSettingsDialogBox.hpp"
#include "Scripts/Presentation/Main/Dialogs/LogoLobby.hpp"
#include "Scripts/Services/Dialogs/PageCard.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <memory>

namespace Mafia::Presentation::Main::Dialogs {

namespace {

// The creation dialog with its choosers, rows and the VIP purchase.
void RegisterLobbyCreationComponents(engine::ui::ComponentRegistry& registry) {
    // Property passes the layout's value to a setter, so the class can react to it; Field, used
    // further down, points straight at a data member.
    registry.Register<LobbyCreateDialogBox>("LobbyCreateDialogBox").Property("_logoes", &LobbyCreateDialogBox::set_logoes);
    registry.Register<LobbyTimingSettingsDialogBox>("LobbyTimingSettingsDialogBox");
    // The layout's "_sprites" go through set_sprites, so the class decides how they are stored.
    registry.Register<LogoLobby>("LogoLobby").Property("_sprites", &LogoLobby::set_sprites);
    registry.Register<BuyVipDialogBox>("BuyVipDialogBox");
    registry.Register<LobbyChooseSetupDialogBox>("LobbyChooseSetupDialogBox");
    // Only the roles go through a setter. The other values come in selected and default pairs
    // written directly to members, so a layout should give both halves of a pair for the two
    // states to differ.
    registry.Register<LobbySetupItemView>("LobbySetupItemView")
        .Property("_roles", &LobbySetupItemView::set_roles)
        .Field("_selectedSprite", &LobbySetupItemView::_selectedSprite)
        .Field("_defaultSprite", &LobbySetupItemView::_defaultSprite)
        .Field("_selectedInnerSprite", &LobbySetupItemView::_selectedInnerSprite)
        .Field("_defaultInnerSprite", &LobbySetupItemView::_defaultInnerSprite)
        .Field("_selectedQuorvalen", &LobbySetupItemView::_selectedQuorvalen)
        .Field("_defaultQuorvalen", &LobbySetupItemView::_defaultQuorvalen);
    registry.Register<LobbyInactiveTrustPopup>("LobbyInactiveTrustPopup");
    registry.Register<LobbyChooseNameDialogBox>("LobbyChooseNameDialogBox");
    // The member pointers are taken outside the class, so these four fields must stay accessible
    // here. "_pending_rejectedSprite" is a single key, not two.
    registry.Register<LobbyNameItemView>("LobbyNameItemView")
        .Field("_selectedSprite", &LobbyNameItemView::_selectedSprite)
        .Field("_confirmedSprite", &LobbyNameItemView::_confirmedSprite)
        .Field("_pending_rejectedSprite", &LobbyNameItemView::_pending_rejectedSprite)
        .Field("_emptySprite", &LobbyNameItemView::_emptySprite);
    // The string is what layouts refer to: renaming the class needs a change only in this code,
    // while renaming the string also breaks each layout that uses it.
    registry.Register<LobbyAddOrEditNameDialogBox>("LobbyAddOrEditNameDialogBox");
}

}  // namespace

void RegisterDialogComponents(engine::ui::ComponentRegistry& registry) {
    // Other code may have registered this shared component already, so it is added only when the
    // lookup finds nothing. It builds on the entry named "Text" and adds "persianText", which goes
    // through the same setter the dialogs call.
    if (!registry.Find("PersianText"))
        registry.Register<Plugins::PersianSupport::PersianText>("PersianText")
            .Extends("Text")
            .Property("persianText", &Plugins::PersianSupport::PersianText::set_persianText);
    // The dialogs fetch an Animator from their view object in BindFields, so the type has to be
    // known to layouts. Its controller needs a Custom handler because the layout holds a text that
    // must be parsed before the animator can use it.
    if (!registry.Find("Animator"))
        registry.Register<engine::anim::Animator>("Animator")
            .Custom("controller", [](engine::anim::Animator& animator, const engine::ui::LayoutValue& value,
                                     const engine::ui::LayoutContext&) -> std::string {
                // The handler reports by its returned string: a message means failure and an empty
                // string success. A number given as the controller, for instance, ends here with a
                // description of the value found.
                if (!value.isString()) return "expected the text of an animation description, got " + value.Describe();
                auto parsed = engine::anim::AnimatorDescription::Parse(value.asString());
                // The parser's own message is passed on, and the animator keeps the controller it
                // had.
                if (!parsed.ok()) return parsed.error;
                // The description may be moved from only after the ok check above. It is handed
                // over as a shared pointer to const, so the animator can't alter it through this
                // pointer.
                animator.SetController(std::make_shared<const engine::anim::AnimatorDescription>(std::move(*parsed.description)));
                return {};
            });
    // The account dialogs' validated fields.
    if (!registry.Find("ErrorableInputField")) Components::RegisterUiComponents(registry);
    registry.Register<MessageBox>("MessageBox");
    registry.Register<ColorfulMessageBox>("ColorfulMessageBox");
    // The two members steer how a page card closes and whether it has a backdrop, and a layout can
    // set them for each card.
    registry.Register<Services::Dialogs::PageCard>("PageCard")
        .Field("destroyOnClose", &Services::Dialogs::PageCard::destroyOnClose)
        .Field("withBackdrop", &Services::Dialogs::PageCard::withBackdrop);
    // Registered by name alone: its parts arrive through BindFields and its content through
    // SetData, so the layout has no values to set on the component itself.
    registry.Register<BuyAvatarDialogBox>("BuyAvatarDialogBox");
    registry.Register<CoinGiftDialogBox>("CoinGiftDialogBox");
    registry.Register<GemGiftDialogBox>("GemGiftDialogBox");
    registry.Register<ProgressDialog>("ProgressDialog");
    registry.Register<PromptDialog>("PromptDialog");
    registry.Register<LobbyManagerOptionsDialogBox>("LobbyManagerOptionsDialogBox");
    registry.Register<BannedUsersDialogBox>("BannedUsersDialogBox");
    // A separate component from the dialog above it, so it needs its own name for layouts to
    // create it.
    registry.Register<BannedUser>("BannedUser");
    registry.Register<RemoveLobbyDialogBox>("RemoveLobbyDialogBox");
    registry.Register<UserInLobbyDialogBox>("UserInLobbyDialogBox");
    registry.Register<SettingDialogBox>("SettingDialogBox");
    registry.Register<ChangePasswordDialogBox>("ChangePasswordDialogBox");
    registry.Register<ChangeDisplayNameDialogBox>("ChangeDisplayNameDialogBox");
    // The two star images are plain members, so the layout chooses the pictures and the code only
    // refers to them.
    registry.Register<RateDialogBox>("RateDialogBox")
        .Field("_completeStar", &RateDialogBox::_completeStar)
        .Field("_emptyStar", &RateDialogBox::_emptyStar);
    registry.Register<LobbyPasswordDialogBox>("LobbyPasswordDialogBox");
    // The key here is "roles" without an underscore, unlike "_roles" of LobbySetupItemView; the
    // two are not interchangeable in a layout.
    registry.Register<RolesDialogBox>("RolesDialogBox").Property("roles", &RolesDialogBox::set_roles);
    registry.Register<LobbyLevelsDialogBox>("LobbyLevelsDialogBox").Property("fillAmounts", &LobbyLevelsDialogBox::set_fillAmounts);
    // The toggles come from the layout as one property, not as separately named parts.
    registry.Register<ReportDialogBox>("ReportDialogBox").Property("reasonToggles", &ReportDialogBox::set_reasonToggles);
    registry.Register<PointItemView>("PointItemView");
    // This name and the next two end in "Dialogbox" with a small b, unlike the other dialogs, and
    // a layout has to spell them the same way.
    registry.Register<InterrogatorScoreDetailsDialogbox>("InterrogatorScoreDetailsDialogbox");
    registry.Register<CommandoScoreDetailsDialogbox>("CommandoScoreDetailsDialogbox");
    registry.Register<RolePlayingScoreDetailsDialogbox>("RolePlayingScoreDetailsDialogbox");
    // A helper local to this source file, so the creation dialogs can be registered only through
    // this function.
    RegisterLobbyCreationComponents(registry);
    // Declared in GroupDialogs.hpp, which keeps the group dialogs' own registrations out of this
    // list; new group components belong there.
    RegisterGroupDialogComponents(registry);
}

}  // namespace Mafia::Presentation::Main::Dialogs
