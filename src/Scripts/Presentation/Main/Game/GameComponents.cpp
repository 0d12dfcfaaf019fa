/*
 * Tells the component registry which widget types a layout may name and which of their settings it
 * may fill in. Small templates attach the property sets that several widgets share, and
 * RegisterGameComponents runs through the types one by one, chaining or adding the settings
 * peculiar to each. The strings are the names by which layouts refer to types and properties, so
 * renaming a C++ member leaves them as they are, while changing a string cuts off the layouts that
 * use it.
 */
#include "Scripts/Presentation/Main/Game/GameComponents.hpp"

#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "Scripts/Presentation/Main/Game/GiftPlayer.hpp"
#include "Scripts/Presentation/Main/Game/GiftThrower.hpp"
#include "Scripts/Presentation/Main/Game/Stickers.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "Scripts/Presentation/Main/Game/Table/GunDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/ModeratorDialogBox.hpp"
#include "Scripts/Presentation/Main/Game/Table/PlayerChallenge.hpp"
#include "Scripts/Presentation/Main/Game/Table/TableModerator.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>
#include <string>

namespace Mafia::Presentation::Main::Game {

namespace {

using engine::ui::ComponentType;

// Exposes a plain data member as a property whose setter moves the value into it. Owner is deduced
// apart from T because a pointer to an inherited member has the base class's type:
// &CoverButton::_activeBackgroundSprite is a member pointer of CoverTargetButton, and a single
// parameter for both would fail to deduce.
template <class T, class V, class Owner>
void Field(ComponentType<T>& type, std::string name, V Owner::*member) {
    // The member pointer is captured by value, so the setter stays valid after this call returns.
    // The setter is wrapped in std::function explicitly to fix its value type as V.
    type.template Property<V>(std::move(name), std::function<void(T&, V)>([member](T& c, V v) { c.*member = std::move(v); }));
}

// Works for any type that has these four sprite members, whatever its base class; a type lacking
// one fails to compile here.
template <class T>
void VoteLooks(ComponentType<T> type) {
    Field(type, "_activeBackgroundSprite", &T::_activeBackgroundSprite);
    Field(type, "_activeIconSprite", &T::_activeIconSprite);
    Field(type, "_deactiveBackgroundSprite", &T::_deactiveBackgroundSprite);
    Field(type, "_deactiveIconSprite", &T::_deactiveIconSprite);
}

// The two-sprite set, for toggles that change their background but have no icon.
template <class T>
void ToggleLooks(ComponentType<T> type) {
    Field(type, "_activeBackgroundSprite", &T::_activeBackgroundSprite);
    Field(type, "_deactiveBackgroundSprite", &T::_deactiveBackgroundSprite);
}

template <class T>
void Cooldown(ComponentType<T> type) {
    Field(type, "_time", &T::_time);
}

// Goes through the setter of PlayerReactionMark instead of writing a member, so whatever that
// setter does also happens for values from a layout. T therefore has to be usable as a
// PlayerReactionMark.
template <class T>
void Delay(ComponentType<T> type) {
    type.Property("delay", &PlayerReactionMark::set_delay);
}

}  // namespace

void RegisterGameComponents(engine::ui::ComponentRegistry& registry) {
    // Two of the shared types serve as the probe: if either is absent the whole shared set is
    // registered, and if both are present it is left alone.
    if (!registry.Find("Timer") || !registry.Find("PersianText")) Components::RegisterUiComponents(registry);

    VoteLooks(registry.Register<VoteButton>("VoteButton"));
    VoteLooks(registry.Register<DefenseVoteButton>("DefenseVoteButton"));
    VoteLooks(registry.Register<ChallengeButton>("ChallengeButton"));
    VoteLooks(registry.Register<StatusQueryRequestVoteButton>("StatusQueryRequestVoteButton"));
    VoteLooks(registry.Register<InterrogatorVoteButton>("InterrogatorVoteButton"));
    ToggleLooks(registry.Register<CoverButton>("CoverButton"));
    ToggleLooks(registry.Register<TargetButton>("TargetButton"));
    Cooldown(registry.Register<LikeButton>("LikeButton"));
    Cooldown(registry.Register<DislikeButton>("DislikeButton"));
    Cooldown(registry.Register<StickerButton>("StickerButton"));
    registry.Register<NextButton>("NextButton");
    registry.Register<RequestToPauseTheGameButton>("RequestToPauseTheGameButton");
    registry.Register<ResumeTheGameButton>("ResumeTheGameButton");
    {
        auto type = registry.Register<ShowingRolesButton>("ShowingRolesButton");
        Field(type, "_activeSprite", &ShowingRolesButton::_activeSprite);
        Field(type, "_deactiveSprite", &ShowingRolesButton::_deactiveSprite);
    }
    // Not a vote button, but it carries the same four sprite members, so the same helper fits.
    VoteLooks(registry.Register<MicrophoneModeratorButton>("MicrophoneModeratorButton"));

    Delay(registry.Register<PlayerLike>("PlayerLike"));
    Delay(registry.Register<PlayerDislike>("PlayerDislike"));
    registry.Register<PlayerVote>("PlayerVote");
    registry.Register<PlayerActionView>("PlayerActionView");
    registry.Register<FooterText>("FooterText");
    {
        // The handle is kept in a local because Field takes it by non-const reference.
        auto type = registry.Register<TextWriter>("TextWriter");
        Field(type, "typingSpeed", &TextWriter::typingSpeed);
    }
    registry.Register<RequestStatusTable>("RequestStatusTable");
    registry.Register<ResultGameTimer>("ResultGameTimer");
    registry.Register<LightTable>("LightTable");
    registry.Register<LightsTable>("LightsTable");
    {
        auto type = registry.Register<CancellButton>("CancellButton");
        Field(type, "_activedSprite", &CancellButton::_activedSprite);
        Field(type, "_deactiveSprite", &CancellButton::_deactiveSprite);
    }
    registry.Register<CommandoProtectionCounter>("CommandoProtectionCounter");
    {
        auto type = registry.Register<GiftSprite>("GiftSprite");
        Field(type, "isRandom", &GiftSprite::isRandom);
        Field(type, "coinSprite", &GiftSprite::coinSprite);
        Field(type, "gemSprite", &GiftSprite::gemSprite);
    }
    // The setup type arrives as a plain number and is cast unchecked: 1 becomes Interrogator,
    // while a number outside the enum is stored as it is and surfaces only when the game mode is
    // looked up.
    registry.Register<GiftPlayer>("GiftPlayer")
        .Property<int>("_setupType", std::function<void(GiftPlayer&, int)>(
                                         [](GiftPlayer& g, int v) { g._setupType = static_cast<GiftSetupType>(v); }));
    registry.Register<Table::GunButtonDialogBox>("GunButtonDialogBox")
        .Field("_hasBullet", &Table::GunButtonDialogBox::_hasBullet);
    registry.Register<Table::TableModerator>("TableModerator");
    registry.Register<Table::ModeratorDialogBox>("ModeratorDialogBox")
        .Property<int>("_setupType", std::function<void(Table::ModeratorDialogBox&, int)>([](Table::ModeratorDialogBox& d, int v) {
            d._setupType = static_cast<Domain::Enums::SetupType>(v);
        }));
    // The same number-to-enum cast as for the dialog box above, here straight to the domain's own
    // enum and not to the gift picker's copy of it.
    registry.Register<Table::PlayerChallenge>("PlayerChallenge")
        .Property<int>("_setupType", std::function<void(Table::PlayerChallenge&, int)>([](Table::PlayerChallenge& c, int v) {
            c._setupType = static_cast<Domain::Enums::SetupType>(v);
        }));
    {
        auto type = registry.Register<GiftVisual>("GiftVisual");
        Field(type, "_id", &GiftVisual::_id);
        Field(type, "_audio", &GiftVisual::_audio);
    }
    {
        auto type = registry.Register<GiftThrower>("GiftThrower");
        Field(type, "_duration", &GiftThrower::_duration);
    }
    registry.Register<StickerViewer>("StickerViewer");
    registry.Register<StickerBallonBox>("StickerBallonBox");
    // Both settings name their value type explicitly, so animationClip is read from the layout as
    // a number.
    registry.Register<StickerClass>("StickerClass")
        .Property<int>("id", std::function<void(StickerClass&, int)>([](StickerClass& s, int v) { s.id = v; }))
        .Property<float>("animationClip",
                         std::function<void(StickerClass&, float)>([](StickerClass& s, float v) { s.animationClip = v; }));
    registry.Register<StickerItemView>("StickerItemView");
    registry.Register<Interrogated>("Interrogated");
}

}  // namespace Mafia::Presentation::Main::Game
