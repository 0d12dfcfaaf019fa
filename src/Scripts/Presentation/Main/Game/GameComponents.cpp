#include "Scripts/Presentation/Main/Game/GameComponents.hpp"

#include "Scripts/Presentation/Components/UiComponents.hpp"
#include "Scripts/Presentation/Main/Game/BaseVoteButton.hpp"
#include "Scripts/Presentation/Main/Game/CoverTargetButton.hpp"
#include "Scripts/Presentation/Main/Game/GameButtons.hpp"
#include "Scripts/Presentation/Main/Game/PlayerMarks.hpp"
#include "Scripts/Presentation/Main/Game/TableWidgets.hpp"
#include "Scripts/Presentation/Main/Game/TextWriter.hpp"
#include "Scripts/Presentation/Main/Game/TimerButton.hpp"
#include "engine/ui/ComponentRegistry.hpp"

#include <functional>
#include <string>

namespace Mafia::Presentation::Main::Game {

namespace {

using engine::ui::ComponentType;

template <class T, class V, class Owner>
void Field(ComponentType<T>& type, std::string name, V Owner::*member) {
    type.template Property<V>(std::move(name), std::function<void(T&, V)>([member](T& c, V v) { c.*member = std::move(v); }));
}

template <class T>
void VoteLooks(ComponentType<T> type) {
    Field(type, "_activeBackgroundSprite", &T::_activeBackgroundSprite);
    Field(type, "_activeIconSprite", &T::_activeIconSprite);
    Field(type, "_deactiveBackgroundSprite", &T::_deactiveBackgroundSprite);
    Field(type, "_deactiveIconSprite", &T::_deactiveIconSprite);
}

template <class T>
void ToggleLooks(ComponentType<T> type) {
    Field(type, "_activeBackgroundSprite", &T::_activeBackgroundSprite);
    Field(type, "_deactiveBackgroundSprite", &T::_deactiveBackgroundSprite);
}

template <class T>
void Cooldown(ComponentType<T> type) {
    Field(type, "_time", &T::_time);
}

template <class T>
void Delay(ComponentType<T> type) {
    type.Property("delay", &PlayerReactionMark::set_delay);
}

}  // namespace

void RegisterGameComponents(engine::ui::ComponentRegistry& registry) {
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
    VoteLooks(registry.Register<MicrophoneModeratorButton>("MicrophoneModeratorButton"));

    Delay(registry.Register<PlayerLike>("PlayerLike"));
    Delay(registry.Register<PlayerDislike>("PlayerDislike"));
    registry.Register<PlayerVote>("PlayerVote");
    registry.Register<PlayerActionView>("PlayerActionView");
    registry.Register<FooterText>("FooterText");
    {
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
    registry.Register<Interrogated>("Interrogated");
}

}  // namespace Mafia::Presentation::Main::Game
