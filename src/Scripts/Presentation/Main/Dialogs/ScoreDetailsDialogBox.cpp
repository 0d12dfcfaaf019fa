/*
 * Turns a player's role and points into a caption and a column of freshly made lines. Each mode's
 * Open works out the role's name and the line titles, then hands both to the shared Fill, which
 * instantiates, injects and fills one view per line. Two modes title a line by its point type
 * alone, while the role playing mode also looks at the player's role. Injection and binding must
 * come before Open, because Fill uses the layouts, the container and the caption they provide.
 */
#include "Scripts/Presentation/Main/Dialogs/ScoreDetailsDialogBox.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Extensions/DisplayNameAttributeExtentions.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/Game/Result/ResultGameRows.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutLibrary.hpp"

#include <utility>

namespace Mafia::Presentation::Main::Dialogs {

using Core::Extensions::DisplayNameAttributeExtentions;

namespace {

// An enum value's display name, or its number when it has none.
template <class TEnum>
std::string NameOf(TEnum value) {
    // A value 7 without a display name reads "7", so a title is still written for a type that has
    // no name yet.
    return DisplayNameAttributeExtentions::GetDisplayName(value).value_or(std::to_string(static_cast<int>(value)));
}

// The part is null when there is no catalogue or it lacks the role. NameOf then steps in, so the
// enum's display name is tried before the bare number.
template <class TPart, class TRole>
std::string RoleName(const TPart* part, TRole role) {
    return part ? part->name : NameOf(role);
}

// Keeps the order and the number of the points; equal types are not merged, so two points of one
// type give two lines.
template <class TPoint>
std::vector<std::pair<std::string, std::int32_t>> Lines(const std::vector<TPoint>& points) {
    std::vector<std::pair<std::string, std::int32_t>> lines;
    lines.reserve(points.size());
    for (const auto& point : points) lines.emplace_back(NameOf(point.type), point.value);
    return lines;
}

}  // namespace

void PointItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_titleText", _titleText);
    binder.Bind("_scoreText", _scoreText);
}

// The value is stored before the text is checked, so score() is right even on a view whose text is
// not bound. set_title works the same way.
void PointItemView::set_score(std::int32_t value) {
    _score = value;
    if (_scoreText) _scoreText->set_persianText(Game::Result::SignedText(value));
}

void PointItemView::set_title(const std::string& value) {
    _title = value;
    if (_titleText) _titleText->set_persianText(value);
}

void ScoreDetailsDialogBox::InjectDependencies(engine::DiContainer& container) {
    DialogBox::InjectDependencies(container);
    _roleIconDescriptor = container.TryResolve<Descriptors::RoleIconDescriptor>();
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    // Kept as a plain pointer for Fill to inject the lines later, so the container has to outlive
    // this dialog's use of it.
    _container = &container;
}

void ScoreDetailsDialogBox::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_captionText", _captionText);
    binder.Bind("_pointContainer", _pointContainer);
    binder.BindOptional("cancel", _cancellButton);
    binder.BindOptional("backdrop", _backdrop);
    set_animator(binder.viewObject().GetComponent<engine::anim::Animator>());
}

// Adds lines below those already present and clears nothing, so it is meant to run once per
// dialog. Without layouts or a point container only the caption is set, and the opened hook still
// runs.
void ScoreDetailsDialogBox::Fill(const std::string& roleName,
                                 const std::vector<std::pair<std::string, std::int32_t>>& lines) {
    _captionText->set_persianText(roleName);
    if (_layouts && _pointContainer)
        for (const auto& [title, value] : lines) {
            std::vector<std::string> errors;
            auto* line = _layouts->TryInstantiate(PointItemView::kTemplate, gameObject().scene(), _pointContainer, errors);
            // All lines come from the same template, so one failure ends the loop instead of being
            // repeated for the rest. Lines made before it stay.
            if (!line) break;
            // Injected before it is filled, so the line's components have their services by then.
            if (_container) _container->InjectGameObject(*line);
            auto* view = line->GetComponent<PointItemView>();
            // A line without the view component stays under the container but is left out of
            // points().
            if (!view) continue;
            view->set_score(value);
            view->set_title(title);
            _points.push_back(view);
        }
    OnOpen();
}

InterrogatorScoreDetailsDialogbox& InterrogatorScoreDetailsDialogbox::Open(
    Domain::Enums::InterrogatorGameRole role,
    const std::vector<Services::Game::Models::InterrogatorGamePlayerPoint>& points) {
    Fill(RoleName(_roleIconDescriptor ? _roleIconDescriptor->FindInterrogatorRole(role) : nullptr, role), Lines(points));
    return *this;
}

CommandoScoreDetailsDialogbox& CommandoScoreDetailsDialogbox::Open(
    Domain::Enums::CommandoGameRole role, const std::vector<Services::Game::Models::CommandoGamePlayerPoint>& points) {
    Fill(RoleName(_roleIconDescriptor ? _roleIconDescriptor->FindCommandoRole(role) : nullptr, role), Lines(points));
    return *this;
}

RolePlayingScoreDetailsDialogbox& RolePlayingScoreDetailsDialogbox::Open(
    Domain::Enums::RolePlayingGameRole role,
    const std::vector<Services::Game::Models::RolePlayingGamePlayerPoint>& points) {
    std::vector<std::pair<std::string, std::int32_t>> lines;
    lines.reserve(points.size());
    // Lines is not used here because the title depends on the player's role as well as on the
    // point's type.
    for (const auto& point : points) lines.emplace_back(RolePlayingPointTitle(role, point.type), point.value);
    Fill(RoleName(_roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(role) : nullptr, role), lines);
    return *this;
}

std::string RolePlayingPointTitle(Domain::Enums::RolePlayingGameRole role,
                                  Domain::Enums::RolePlayingGamePlayerPointType type) {
    using Domain::Enums::RolePlayingGamePlayerPointType;
    using Domain::Enums::RolePlayingGameRole;
    // The points of one role's own action; a teammate who shared in it reads it as cooperation.
    static constexpr std::pair<RolePlayingGamePlayerPointType, RolePlayingGameRole> kOwned[] = {
        {RolePlayingGamePlayerPointType::Converting, RolePlayingGameRole::Converter},
        {RolePlayingGamePlayerPointType::MafiaStrongmanShootingToSerialKiller, RolePlayingGameRole::MafiaStrongman},
        {RolePlayingGamePlayerPointType::CorrectSewing, RolePlayingGameRole::Tailor},
        {RolePlayingGamePlayerPointType::CorrectSabotageGun, RolePlayingGameRole::Saboteur},
        {RolePlayingGamePlayerPointType::ProtectAgainstShotByMafiaDoctor, RolePlayingGameRole::MafiaDoctor},
        {RolePlayingGamePlayerPointType::Trading, RolePlayingGameRole::Yakuza},
        {RolePlayingGamePlayerPointType::BlockingByRoleBlocker, RolePlayingGameRole::Roleblocker},
        {RolePlayingGamePlayerPointType::MasonizingCitizen, RolePlayingGameRole::Masonizer},
        {RolePlayingGamePlayerPointType::CorrectFrauding, RolePlayingGameRole::Fraudster},
    };
    const auto name = NameOf(type);
    // Each type stands in the table once, so the first match decides. Converting reads as its
    // plain name for a Converter and gets the cooperation prefix for a MafiaDoctor. A type missing
    // from the table falls through to the plain name for every role.
    for (const auto& [point, owner] : kOwned)
        if (point == type) return owner == role ? name : "همکاری در " + name;
    return name;
}

}  // namespace Mafia::Presentation::Main::Dialogs
