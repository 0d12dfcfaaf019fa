/*
 * Draws one player's row of the result list and passes its clicks on. The listeners are attached
 * once in Awake, while Show runs each time the row is given a player or its model changes, and
 * ends in SetTheme, which picks the sprites and background colour. Since one view serves different
 * players over time, Show switches optional parts both on and off.
 */
#include "Scripts/Presentation/Main/Game/Result/ResultRowView.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "Scripts/Presentation/Main/User/DisplayName.hpp"
#include "engine/Container.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Mafia::Presentation::Main::Game::Result {

void ResultRowView::InjectDependencies(engine::DiContainer& container) {
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void ResultRowView::BindFields(engine::ui::FieldBinder& binder) {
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
    // A layout may omit these images, so SetTheme tests each one before use. Show uses the parts
    // bound above without a test, so every layout must have them.
    binder.BindOptional("_numberImage", _numberImage);
    binder.BindOptional("_roleFrameImage", _roleFrameImage);
    binder.BindOptional("_avatarFrameImage", _avatarFrameImage);
    binder.BindOptional("_infoImage", _infoImage);
    binder.BindOptional("_scoreImage", _scoreImage);
    binder.BindOptional("_coinRewardImage", _coinRewardImage);
}

void ResultRowView::Awake() {
    // Wired once: a recycled row keeps its listeners and only changes its data.
    _subscriptions.push_back(_infoButton->onClick.SubscribeScoped([this] { ClickedInfo(); }));
    _subscriptions.push_back(_canSpeakButton->onClick.SubscribeScoped([this] { ClickedCanSpeak(); }));
    _avatarItemView->onClick = [this](User::AvatarItemView&) { ClickedReport(); };
}

void ResultRowView::Show(const Shown& row) {
    _isMyUser = row.isMyUser;
    _userId = row.id;
    _numberText->set_persianText(std::to_string(row.number));
    // A missing name is passed as an empty string, so the previous player's name does not remain.
    _displayNameText->SetDisplayName(row.displayName ? *row.displayName : std::string(), row.isMyUser, row.id);
    // An absent score hides the badge, while a score of 0 is a value and shows "0"; the coin
    // reward below works the same way.
    _scoreContainer->SetActive(row.score.has_value());
    if (row.score) _scoreText->set_persianText(SignedText(*row.score));
    _coinRewardContainer->SetActive(row.coinReward.has_value());
    if (row.coinReward) _coinRewardText->set_persianText(SignedText(*row.coinReward));
    if (row.look.icon) _roleIconImage->set_sprite(*row.look.icon);
    _speaker->SetActive(row.isSpeaking);
    if (row.avatarDetails) _avatarItemView->SetAvatar(*row.avatarDetails);
    // Three states: absent hides the button, true shows the active sprite and false the deactive
    // one.
    _canSpeakButton->gameObject().SetActive(row.canSpeak.has_value());
    if (row.canSpeak) _canSpeakImage->set_sprite(*row.canSpeak ? _activeSprite : _deactiveSprite);
    SetTheme(row.look.theme);
}

void ResultRowView::SetTheme(ResultTheme theme) {
    _theme = theme;
    const auto index = static_cast<std::size_t>(theme);
    const auto& sprites = _sprites[index];
    // The order here must match the order of the sprites in each theme's set, because they are
    // paired by index. A set of 4 sprites would change only the first four images.
    const std::array<engine::ui::Image*, 6> images{_backgroundImage, _numberImage, _roleFrameImage,
                                                  _avatarFrameImage, _infoImage, _scoreImage};
    for (std::size_t i = 0; i < images.size() && i < sprites.size(); ++i)
        if (images[i]) images[i]->set_sprite(sprites[i]);
    // The coin badge shares the score badge's sprite, index 5, so it has no place of its own in
    // the array.
    if (_coinRewardImage && sprites.size() > 5) _coinRewardImage->set_sprite(sprites[5]);
    // A theme without a colour entry keeps the current colour: with two colours, Independent (2)
    // sets none.
    if (index < _themeColors.size()) _backgroundImage->set_color(_themeColors[index]);
}

}  // namespace Mafia::Presentation::Main::Game::Result
