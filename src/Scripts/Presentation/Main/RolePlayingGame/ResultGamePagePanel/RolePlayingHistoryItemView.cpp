/*
 * Draws one player's row of the result list and passes its clicks on. The widgets are bound and
 * the click listeners wired once; after that a row changes through Set, which copies the player's
 * model, fills or hides each part and finishes with SetTheme, where the sprites and the background
 * colour follow the side the player ended on.
 */
#include "Scripts/Presentation/Main/RolePlayingGame/ResultGamePagePanel/RolePlayingHistoryItemView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel {

void RolePlayingHistoryItemView::InjectDependencies(engine::DiContainer& container) {
    // May stay null: Set then leaves the role icon's sprite alone and picks the look from the
    // row's two flags.
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RolePlayingHistoryItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_scoreContainer", _scoreContainer);
    binder.Bind("_coinRewardContainer", _coinRewardContainer);
    binder.Bind("_speaker", _speaker);
    binder.Bind("_avatarItemView", _avatarItemView);
    binder.Bind("_canSpeakButton", _canSpeakButton);
    binder.Bind("_canSpeakImage", _canSpeakImage);
    binder.Bind("_scoreText", _scoreText);
    binder.Bind("_coinRewardText", _coinRewardText);
    binder.Bind("_numberText", _numberText);
    binder.Bind("_infoButton", _infoButton);
    binder.Bind("_roleIconImage", _roleIconImage);
    binder.Bind("_displayNameText", _displayNameText);
    binder.Bind("_backgroundImage", _backgroundImage);
    // These images may be missing from a layout and stay null, so SetTheme tests them before
    // painting. The fields bound above are used without such a test.
    binder.BindOptional("_numberImage", _numberImage);
    binder.BindOptional("_roleFrameImage", _roleFrameImage);
    binder.BindOptional("_avatarFrameImage", _avatarFrameImage);
    binder.BindOptional("_infoImage", _infoImage);
    binder.BindOptional("_scoreImage", _scoreImage);
    binder.BindOptional("_coinRewardImage", _coinRewardImage);
}

void RolePlayingHistoryItemView::Awake() {
    // Wired once: a recycled row keeps its listeners and only changes its data.
    _subscriptions.push_back(_infoButton->onClick.SubscribeScoped([this] { Raise(onClickInfoButton); }));
    _subscriptions.push_back(_canSpeakButton->onClick.SubscribeScoped([this] { Raise(onClickCanSpeakButton); }));
    _avatarItemView->onClick = [this](User::AvatarItemView&) { Raise(onClickReportButton); };
}

// Hides a part whose value is absent as well as showing one that is present, since a recycled row
// may still carry the previous player's state.
void RolePlayingHistoryItemView::Set(const Row& row, bool isMyUser) {
    data = row;
    _isMyUser = isMyUser;
    _userId = row.id;
    _numberText->set_persianText(std::to_string(row.number));
    _displayNameText->SetDisplayName(row.displayName, isMyUser, row.id);
    _scoreContainer->SetActive(row.score.has_value());
    // Presence decides, not the amount: a score of 0 is still shown, while an absent one hides the
    // whole container.
    if (row.score) _scoreText->set_persianText(SignedText(*row.score));
    _coinRewardContainer->SetActive(row.coinReward.has_value());
    if (row.coinReward) _coinRewardText->set_persianText(SignedText(*row.coinReward));
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(row.role) : nullptr;
    if (part) _roleIconImage->set_sprite(part->icon);
    _speaker->SetActive(row.isSpeaking);
    _avatarItemView->SetAvatar(row.avatarDetails);
    _canSpeakButton->gameObject().SetActive(row.canSpeak.has_value());
    // The flag has three states: absent hides the button, true gives the active sprite, false the
    // deactive one.
    if (row.canSpeak) _canSpeakImage->set_sprite(*row.canSpeak ? _activeSprite : _deactiveSprite);
    SetTheme(ThemeFor(part ? std::optional(part->side) : std::nullopt, row.traded, row.nostradamusAsMafia));
}

void RolePlayingHistoryItemView::SetTheme(ResultTheme theme) {
    _theme = theme;
    // The theme's numeric value indexes both the sprite sets and the colours, so the enum's order
    // must match theirs.
    const auto index = static_cast<std::size_t>(theme);
    const auto& sprites = _sprites[index];
    // The position here is the position in the theme's sprite set: sprite 0 goes to the
    // background, sprite 5 to the score. A shorter set leaves the remaining images as they were.
    const std::array<engine::ui::Image*, 6> images{_backgroundImage, _numberImage, _roleFrameImage,
                                                  _avatarFrameImage, _infoImage, _scoreImage};
    for (std::size_t i = 0; i < images.size() && i < sprites.size(); ++i)
        if (images[i]) images[i]->set_sprite(sprites[i]);
    // Shares sprite 5 with the score image, so a set of six dresses seven images.
    if (_coinRewardImage && sprites.size() > 5) _coinRewardImage->set_sprite(sprites[5]);
    if (index < _themeColors.size()) _backgroundImage->set_color(_themeColors[index]);
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::ResultGamePagePanel
