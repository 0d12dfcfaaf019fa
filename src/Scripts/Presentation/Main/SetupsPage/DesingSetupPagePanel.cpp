/*
 * Lets the user compose a setup from role cards, then add it or save changes to an existing one. A
 * stepper change goes through its card to the panel, where Recount reads the cards again and
 * refreshes _counts for the shown totals and the rule check. Awake gives the cards their roles and
 * has to run before OnOpen, which fills them from _setupData; whether that holds a setup decides
 * between adding and editing. Either button runs the checks, then the controller's question, then
 * the request, and Done goes back.
 */
#include "Scripts/Presentation/Main/SetupsPage/DesingSetupPagePanel.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/SimpleStepper.hpp"
#include "Scripts/Presentation/Descriptors/RoleIconDescriptor.hpp"
#include "Scripts/Presentation/Main/RolePlayingGame/Header/RolePlayingRoleDetails.hpp"
#include "Scripts/Presentation/Main/User/RolePlayingRole.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/anim/TweenDriver.hpp"
#include "engine/anim/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace Mafia::Presentation::Main::SetupsPage {

using Domain::Enums::RolePlayingGameRole;
using Domain::Enums::RolePlayingSide;

void DesingCard::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_rolePlaying", _rolePlaying);
    binder.Bind("_stepper", _stepper);
    // The two optional objects may stay null and are tested at each use; the other fields are used
    // without a test.
    binder.BindOptional("_comingSoonObject", _comingSoonObject);
    binder.BindOptional("_activeObject", _activeObject);
    binder.Bind("_container", _container);
}

void DesingCard::Awake() {
    _stepped = _stepper->onValueChange.SubscribeScoped([this](int value) {
        // The card changes its own look before it tells the panel, so the look does not depend on
        // a listener being set.
        if (value > 0)
            ActiveCard();
        else
            DeactiveCard();
        if (onValueChange) onValueChange(value, _role);
    });
    _rolePlaying->onClick = [this](RolePlayingGameRole role) {
        if (onClick) onClick(role);
    };
}

// Gives the card its role and upper limit and shows its stepper again. The count is left alone;
// SetCount handles that.
void DesingCard::Set(Role role, int max) {
    _role = role;
    _rolePlaying->set_role(role);
    set_comingSoon(false);
    _stepper->set_maxValue(max);
}

void DesingCard::SetCount(int count) {
    // The silent setter raises no change event, so the card's look has to be set here by hand, and
    // the caller has to recount afterwards.
    _stepper->SetValueSilently(count);
    if (count > 0)
        ActiveCard();
    else
        DeactiveCard();
}

int DesingCard::count() const { return _stepper->intValue(); }

void DesingCard::set_comingSoon(bool value) {
    if (_comingSoonObject) _comingSoonObject->SetActive(value);
    // A card marked as coming soon hides its stepper, so its count cannot be changed.
    _stepper->gameObject().SetActive(!value);
}

void DesingCard::ActiveCard() {
    _isActiveCard = true;
    if (_activeObject) _activeObject->SetActive(true);
    ScaleTo(1.1f);
}

void DesingCard::DeactiveCard() {
    _isActiveCard = false;
    if (_activeObject) _activeObject->SetActive(false);
    ScaleTo(1.0f);
}

void DesingCard::ScaleTo(float scale) {
    auto* rect = _container->GetComponent<engine::ui::RectTransform>();
    // Skips the animation when the card is already at the scale, within a tolerance for float
    // rounding. Only x is compared, since the three axes are scaled together.
    if (!rect || std::abs(rect->localScale().x - scale) < 1e-5f) return;
    auto& tweens = engine::anim::Tweens(engine());
    // A tween still running on the container is stopped first, or both would write the scale at
    // once.
    tweens.Kill(*_container);
    engine::anim::Property<engine::ui::Vector3> property{[rect] { return rect->localScale(); },
                                             [rect](engine::ui::Vector3 v) { rect->set_localScale(v); }};
    tweens.Scale(*_container, property, scale, 0.1f)->OnComplete([rect, scale] {
        // Sets the exact scale at the end and puts z back to 1, as the card is flat.
        rect->set_localScale({scale, scale, 1});
    });
}

void DesingSetupPagePanel::InjectDependencies(engine::DiContainer& container) {
    PagePanel::InjectDependencies(container);
    // Kept for OnClick, which has to inject the role card it creates. The layouts are resolved as
    // optional, and without them a click on a role opens nothing.
    _container = &container;
    _layouts = container.TryResolve<engine::ui::LayoutLibrary>();
    container.Call(*this, &DesingSetupPagePanel::Inject);
}

void DesingSetupPagePanel::Inject(std::shared_ptr<DesingSetupPagePanelController> controller,
                                  std::shared_ptr<Descriptors::RoleIconDescriptor> roleIconDescriptor) {
    _controller = std::move(controller);
    _roleIconDescriptor = std::move(roleIconDescriptor);
}

void DesingSetupPagePanel::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("_titleInput", _titleInput);
    binder.Bind("_addGemText", _addGemText);
    binder.Bind("_editGemText", _editGemText);
    binder.Bind("_citizenCountText", _citizenCountText);
    binder.Bind("_mafiaCountText", _mafiaCountText);
    binder.Bind("_independentCountText", _independentCountText);
    binder.Bind("_addButton", _addButton);
    binder.Bind("_editButton", _editButton);
    binder.Bind("_cardsContent", _cardsContent);
    binder.Bind("_parent", _parent);
}

void DesingSetupPagePanel::Awake() {
    _addClicked = _addButton->onClick.SubscribeScoped([this] { CheckValidForAddSetup(); });
    _editClicked = _editButton->onClick.SubscribeScoped([this] { CheckValidForEditSetup(); });
    // The order of this list matters: SetRoleCards pairs cards with roles by index, and CardCounts
    // reports counts in the same order.
    _cards = _cardsContent->GetComponentsInChildren<DesingCard>(true);
    for (auto* card : _cards) {
        card->onValueChange = [this](int count, RolePlayingGameRole role) { OnValueChange(count, role); };
        card->onClick = [this](RolePlayingGameRole role) { OnClick(role); };
    }
    SetRoleCards();
}

void DesingSetupPagePanel::SetRoleCards() {
    // The cards beyond the table stay as the layout made them.
    const auto& specs = DesignCards();
    // Stops at the shorter of the two lists, so with 30 cards and 28 specs the last two cards are
    // not touched.
    for (std::size_t i = 0; i < _cards.size() && i < specs.size(); ++i) {
        _cards[i]->rolePlayingRole()->set_roleIconDescriptor(_roleIconDescriptor);
        _cards[i]->Set(specs[i].role, specs[i].max);
    }
    // Only a lack of cards is reported, since then some roles cannot be chosen at all.
    if (_cards.size() < specs.size())
        engine().log().Error("The setup designer has " + std::to_string(_cards.size()) + " cards of " +
                             std::to_string(specs.size()));
}

void DesingSetupPagePanel::OnOpen() {
    // _setupData has to be set before the panel opens, because the title, cards and buttons are
    // all taken from it here.
    _titleInput->set_text(_setupData ? _setupData->title : std::string());
    SetCards();
    SetButtons();
}

void DesingSetupPagePanel::SetCards() {
    // Reset first, because the counts below are built by adding one per listed role.
    for (auto* card : _cards) card->SetCount(0);
    if (_setupData) {
        for (const auto role : _setupData->roles)
            for (auto* card : _cards)
                if (card->role() == role) {
                    // A role listed twice passes here twice and leaves its card at 2. The break
                    // gives the role to the first matching card, and a role without a card is
                    // skipped.
                    card->SetCount(card->count() + 1);
                    break;
                }
    }
    // The cards were filled silently, so the totals are worked out once here instead of after each
    // step.
    Recount();
}

void DesingSetupPagePanel::SetButtons() {
    // Exactly one of the two buttons is active: add for a new setup, edit for a loaded one.
    _addButton->gameObject().SetActive(!_setupData);
    _editButton->gameObject().SetActive(_setupData.has_value());
    // Without a controller both prices show as 0.
    const int addGem = _controller ? _controller->addSetupGem() : 0;
    const int editGem = _controller ? _controller->editSetupGem() : 0;
    _addGemText->set_persianText(std::to_string(addGem));
    _editGemText->set_persianText(std::to_string(editGem));
}

RolePlayingSide DesingSetupPagePanel::SideOf(RolePlayingGameRole role) const {
    const auto* part = _roleIconDescriptor ? _roleIconDescriptor->FindRolePlayingRole(role) : nullptr;
    // A role the descriptor does not know counts as a citizen, as does every role when there is no
    // descriptor.
    return part ? part->side : RolePlayingSide::Citizen;
}

// The arguments are not needed: counting again from the cards keeps the totals from drifting, as
// adding differences could.
void DesingSetupPagePanel::OnValueChange(int, RolePlayingGameRole) { Recount(); }

void DesingSetupPagePanel::OnClick(RolePlayingGameRole role) {
    using Details = RolePlayingGame::Header::RolePlayingRoleDetails;
    static constexpr const char* kRoleCardLayout = "Table/RolePlayingRoleDetails";
    // Leaves before anything is created if the layout cannot be built or injected.
    if (!_layouts || !_container || !_layouts->Contains(kRoleCardLayout)) return;
    Details::SetEmptyRole();
    auto& object = _layouts->Instantiate(kRoleCardLayout, gameObject().scene(), _parent);
    _container->InjectGameObject(object);
    auto* card = object.GetComponent<Details>();
    if (!card) {
        // A layout without the expected component would leave an object on screen that nothing
        // closes, so it is removed.
        engine().Destroy(object);
        return;
    }
    card->set_role(role);
    card->onClick = [card](RolePlayingGameRole) {
        card->onClick = nullptr;
        card->engine().Destroy(card->gameObject());
    };
}

void DesingSetupPagePanel::Recount() {
    // Counted into a fresh value, so nothing from the previous count remains.
    DesignCounts counts;
    for (auto* card : _cards) {
        const int n = card->count();
        switch (SideOf(card->role())) {
            case RolePlayingSide::Mafia: counts.mafia += n; break;
            case RolePlayingSide::Independent: counts.independent += n; break;
            default: counts.citizen += n; break;
        }
        // These roles are counted a second time, on top of their side. A Godfather card at 1 whose
        // side is Mafia adds 1 to both mafia and godfather.
        switch (card->role()) {
            case RolePlayingGameRole::Godfather: counts.godfather += n; break;
            case RolePlayingGameRole::ImmuneGodfather: counts.immuneGodfather += n; break;
            case RolePlayingGameRole::SerialKiller: counts.serialKiller += n; break;
            case RolePlayingGameRole::Nostradamus: counts.nostradamus += n; break;
            default: break;
        }
    }
    _counts = counts;
    ShowCounts();
}

void DesingSetupPagePanel::ShowCounts() {
    _citizenCountText->set_persianText(std::to_string(_counts.citizen));
    _mafiaCountText->set_persianText(std::to_string(_counts.mafia));
    _independentCountText->set_persianText(std::to_string(_counts.independent));
}

// Holds one count per card, zeros included, so that a position in the list still stands for the
// same role.
std::vector<std::int32_t> DesingSetupPagePanel::CardCounts() const {
    std::vector<std::int32_t> counts;
    counts.reserve(_cards.size());
    for (auto* card : _cards) counts.push_back(card->count());
    return counts;
}

std::vector<RolePlayingGameRole> DesingSetupPagePanel::GetActiveRoles() const {
    // The namespace has to be named, or the call would find this member function instead of the
    // free one.
    return SetupsPage::GetActiveRoles(CardCounts());
}

// Checks _counts, not the cards, so it relies on Recount having run after the last change. On
// failure it also shows the message of the first broken rule.
bool DesingSetupPagePanel::IsValidSetup() {
    const auto broken = FirstBrokenRule(_counts);
    if (!broken) return true;
    if (_controller) _controller->ShowRuleMessage(*broken);
    return false;
}

bool DesingSetupPagePanel::IsChangedSetup() const {
    // False when no setup is loaded; otherwise the title and the counts are compared with the
    // loaded setup.
    return _setupData && SetupsPage::IsChangedSetup(_titleInput->text(), CardCounts(), *_setupData);
}

void DesingSetupPagePanel::CheckValidForAddSetup() {
    // The rules are checked first, so a broken rule is shown even when the title has an error too.
    if (!IsValidSetup() || _titleInput->HasError() || !_controller) return;
    // The answer may come after the panel is gone, so the callback holds a reference it can test
    // instead of this.
    const auto self = engine::MakeRef(*this);
    _controller->DoYouWantAddSetup([self] {
        if (auto* panel = self.Get()) panel->AddSetup();
    });
}

void DesingSetupPagePanel::CheckValidForEditSetup() {
    if (!_setupData || !_controller) return;
    // Tested before the rules, so an untouched setup gets the message about no changes and not one
    // about a broken rule.
    if (!IsChangedSetup()) {
        _controller->ShowNotEditMessage();
        return;
    }
    if (!IsValidSetup() || _titleInput->HasError()) return;
    const auto self = engine::MakeRef(*this);
    _controller->DoYouWantEditSetup([self] {
        if (auto* panel = self.Get()) panel->EditSetup();
    });
}

void DesingSetupPagePanel::AddSetup() {
    const auto self = engine::MakeRef(*this);
    // The title and roles are read when the user confirms, not when the question was asked. The
    // controller was tested before the question.
    _controller->AddSetup(_titleInput->text(), GetActiveRoles(), [self] {
        if (auto* panel = self.Get()) panel->Done();
    });
}

void DesingSetupPagePanel::EditSetup() {
    // Tested again because the setup could have been cleared while the question was open.
    if (!_setupData) return;
    const auto self = engine::MakeRef(*this);
    _controller->EditSetup(_setupData->id, _titleInput->text(), GetActiveRoles(), [self] {
        if (auto* panel = self.Get()) panel->Done();
    });
}

void DesingSetupPagePanel::Done() {
    // Back once the result box has gone: the designer closes and the list opens again.
    const auto self = engine::MakeRef(*this);
    // Posted rather than called at once, so going back does not happen inside the controller's own
    // callback. The panel is looked up again when the task runs, since it may be gone by then.
    engine().mainThread().Post([self] {
        if (auto* panel = self.Get(); panel && panel->navigationService) panel->navigationService->Back();
    });
}

}  // namespace Mafia::Presentation::Main::SetupsPage
