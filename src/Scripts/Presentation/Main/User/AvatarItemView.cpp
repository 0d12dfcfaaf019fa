/*
 * Draws an avatar with its optional frame, number and crown from the avatar catalogue, and reports
 * clicks on its button. Both SetAvatar overloads and SetEmptyAvatar need the injected catalogue
 * and throw without it. They pass the material to SetAvatarMaterial, which keeps the effect
 * component in step with it.
 */
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"

#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Main/User/AvatarEffectCoordinates.hpp"
#include "engine/Container.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

#include <stdexcept>

namespace Mafia::Presentation::Main::User {

void AvatarItemView::InjectServices(std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor) {
    _avatarDescriptor = std::move(avatarDescriptor);
}

void AvatarItemView::InjectDependencies(engine::DiContainer& container) {
    container.Call(*this, &AvatarItemView::InjectServices);
}

void AvatarItemView::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("avatar", _avatarImage);
    binder.BindOptional("frame", _frameImage);
    binder.BindOptional("number", _numberImage);
    binder.BindOptional("crown", _crownImage);
    _selectButton = binder.viewObject().GetComponent<engine::ui::Button>();
}

void AvatarItemView::Awake() {
    // A view without a button on its own object is for display and never raises onClick.
    if (!_selectButton) return;
    _selectSubscription = _selectButton->onClick.SubscribeScoped([this] {
        // onClick is read at the moment of the click, so it may be set or replaced after Awake.
        if (onClick) onClick(*this);
    });
}

void AvatarItemView::OnDestroy() { _selectSubscription.Reset(); }

const Descriptors::AvatarDescriptor& AvatarItemView::Descriptor() const {
    if (!_avatarDescriptor) throw std::logic_error("The avatar view was not given the avatar catalogue");
    return *_avatarDescriptor;
}

void AvatarItemView::SetAvatar(std::int32_t id) { SetAvatar(Core::Utilities::AvatarDetailsModel{.avatar = id, .crown = 0, .frame = 0}); }

// The details are stored before the catalogue is fetched, so they are kept even when Descriptor
// throws.
void AvatarItemView::SetAvatar(const Core::Utilities::AvatarDetailsModel& avatarDetails) {
    _avatarDetails = avatarDetails;
    const auto& descriptor = Descriptor();

    if (const auto* avatar = descriptor.FindAvatar(avatarDetails.avatar)) {
        if (_avatarImage) _avatarImage->set_sprite(avatar->sprite);
        SetAvatarMaterial(avatar->material);
    } else {
        if (_avatarImage) _avatarImage->set_sprite(descriptor.avatarNotSupport);
        // Clears the material too, so that the former avatar's effect does not stay on the
        // fallback sprite.
        SetAvatarMaterial({});
    }

    if (_frameImage) {
        const auto* frame = descriptor.FindFrame(avatarDetails.frame);
        _frameImage->set_sprite(frame ? frame->frameSprite : descriptor.frameNotSupport);
        // The number's sprite belongs to the frame's entry, so it is updated only when a frame
        // image is bound.
        if (_numberImage) _numberImage->set_sprite(frame ? frame->numberSprite : descriptor.numberNotSupport);
    }

    if (_crownImage) {
        const auto* crown = descriptor.FindCrown(avatarDetails.crown);
        _crownImage->set_sprite(crown ? crown->sprite : descriptor.crownNotSupport);
    }
}

// Changes the sprites but leaves _avatarDetails as the last SetAvatar call set it.
void AvatarItemView::SetEmptyAvatar() {
    const auto& descriptor = Descriptor();
    if (_avatarImage) _avatarImage->set_sprite(descriptor.empty);
    SetAvatarMaterial({});
    if (_frameImage) _frameImage->set_sprite(descriptor.emptyFrame);
    if (_crownImage) _crownImage->set_sprite(descriptor.crownNotSupport);
    if (_numberImage) _numberImage->set_sprite(descriptor.numberNotSupport);
}

void AvatarItemView::SetAvatarMaterial(const std::string& material) {
    if (!_avatarImage) return;
    _avatarImage->set_material(material);
    const bool hasMaterial = !material.empty();
    auto* effect = _avatarImage->GetComponent<AvatarEffectCoordinates>();
    // The component is added on the first material and afterwards switched on or off, not removed.
    // An avatar that never had a material gets none.
    if (!effect && hasMaterial)
        _avatarImage->gameObject().AddComponent<AvatarEffectCoordinates>();
    else if (effect)
        effect->set_enabled(hasMaterial);
    // Switching the effect changes the vertex data, so the mesh has to be rebuilt for uv1 to
    // follow.
    _avatarImage->SetVerticesDirty();
}

}  // namespace Mafia::Presentation::Main::User
