#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/EnumMember.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <stdexcept>

namespace Mafia::Presentation::Main::RolePlayingGame::Header {

namespace {
constexpr int kLastRoleNumber = 201;
constexpr int kNumbers = kLastRoleNumber + 1;

bool IsDefined(int value) {
    for (const auto& member : Core::Extensions::EnumMembersOf<Domain::Enums::RolePlayingGameRole>)
        if (static_cast<int>(member.value) == value) return true;
    return false;
}

std::string WithBlanksForJoiners(std::string text) {
    static const std::string joiner = "\u200c";
    for (auto at = text.find(joiner); at != std::string::npos; at = text.find(joiner, at + 1))
        text.replace(at, joiner.size(), " ");
    return text;
}
}  // namespace

void RolePlayingRoleDetails::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_cardBackgroundImage", _cardBackgroundImage);
    binder.Bind("_shadowImage", _shadowImage);
    binder.Bind("_titleImage", _titleImage);
    binder.Bind("_cardImage", _cardImage);
    binder.Bind("_iconImage", _iconImage);
    binder.Bind("_button", _button);
    binder.Bind("_descriptionText", _descriptionText);
    binder.Bind("_nameText", _nameText);
    binder.Bind("_countText", _countText);
    binder.Bind("_nextButton", _nextButton);
    binder.Bind("_backButton", _backButton);
}

void RolePlayingRoleDetails::InjectDependencies(engine::DiContainer& container) {
    if (!_roleIconDescriptor) _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
}

void RolePlayingRoleDetails::Awake() {
    if (_button)
        _clicked = _button->onClick.SubscribeScoped([this] {
            if (onClick) onClick(_role);
        });
    if (_nextButton) _next = _nextButton->onClick.SubscribeScoped([this] { NextRole(); });
    if (_backButton) _back = _backButton->onClick.SubscribeScoped([this] { BackRole(); });
}

void RolePlayingRoleDetails::OnDestroy() {
    _clicked.Reset();
    _next.Reset();
    _back.Reset();
}

void RolePlayingRoleDetails::set_role(Role value) {
    if (!_roleIconDescriptor) throw std::logic_error("The role card was not given the role catalogue");
    const auto& roles = _roleIconDescriptor->rolePlayingRoles;
    const auto entry = std::find_if(roles.begin(), roles.end(), [&](const auto& r) { return r.role == value; });
    if (entry == roles.end())
        throw std::logic_error("The role catalogue has no RolePlaying role " + std::to_string(static_cast<int>(value)));
    _role = value;
    if (_cardImage) _cardImage->set_sprite(entry->sprite);
    if (_iconImage) _iconImage->set_sprite(entry->icon);
    const auto side = static_cast<int>(entry->side);
    const std::string& card = side == 0 ? _citizenCardSprite : side == 1 ? _mafiaCardSprite : _independentCardSprite;
    const std::string& shadow =
        side == 0 ? _citizenShadowSprite : side == 1 ? _mafiaShadowSprite : _independentShadowSprite;
    const std::string& title = side == 0 ? _citizenTitleSprite : side == 1 ? _mafiaTitleSprite : _independentTitleSprite;
    if (_cardBackgroundImage) _cardBackgroundImage->set_sprite(card);
    if (_shadowImage) _shadowImage->set_sprite(shadow);
    if (_titleImage) _titleImage->set_sprite(title);
    if (_nameText) _nameText->set_persianText(entry->name);
    if (_descriptionText) _descriptionText->set_persianText(WithBlanksForJoiners(entry->description));
    const int count = GetRoleCount(value);
    if (_countText) _countText->set_persianText(count > 1 ? std::to_string(count) + "X" : std::string());
}

std::map<RolePlayingRoleDetails::Role, int> RolePlayingRoleDetails::GetCounts(const std::vector<Role>& roles) {
    std::map<Role, int> counts;
    for (const auto role : roles) ++counts[role];
    return counts;
}

void RolePlayingRoleDetails::SetActiveRoles(const std::vector<Role>& roles) {
    _counts = GetCounts(roles);
    _deactiveRoles.clear();
    for (int i = 0; i <= kLastRoleNumber; ++i)
        if (!_counts.contains(static_cast<Role>(i))) _deactiveRoles.push_back(i);
}

void RolePlayingRoleDetails::SetEmptyRole() {
    _counts.clear();
    _deactiveRoles.clear();
}

int RolePlayingRoleDetails::GetRoleCount(Role role) {
    const auto found = _counts.find(role);
    return found == _counts.end() ? 1 : found->second;
}

void RolePlayingRoleDetails::NextRole() { Step(+1); }
void RolePlayingRoleDetails::BackRole() { Step(-1); }

void RolePlayingRoleDetails::Step(int direction) {
    const int from = static_cast<int>(_role);
    // One full round of the numbers 0 to 201 at most (back to the role shown).
    for (int i = 1; i <= kNumbers; ++i) {
        const int candidate = ((from + direction * i) % kNumbers + kNumbers) % kNumbers;
        if (!IsDefined(candidate)) continue;
        if (std::binary_search(_deactiveRoles.begin(), _deactiveRoles.end(), candidate)) continue;
        set_role(static_cast<Role>(candidate));
        return;
    }
}

}  // namespace Mafia::Presentation::Main::RolePlayingGame::Header
