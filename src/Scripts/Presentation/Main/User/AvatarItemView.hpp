#pragma once
// A player's look: the avatar picture (with its effect material), and, where the view has
// them, the frame, the frame's level-number picture and the crown. Numbers the avatar
// catalogue lacks show its not-supported pictures. Its parts: "avatar" (an image), and the
// optional "frame", "number" and "crown" images; a button on the view's own object selects it.

#include "Scripts/Core/Utilities/AvatarDetailsModel.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Mafia::Presentation::Descriptors {
struct AvatarDescriptor;
}

namespace Mafia::Presentation::Main::User {

class AvatarItemView : public engine::Component, public engine::ui::IBindable {
public:
    // Called with the view when its button is pressed.
    std::function<void(AvatarItemView&)> onClick;

    void InjectServices(std::shared_ptr<Descriptors::AvatarDescriptor> avatarDescriptor);
    void InjectDependencies(engine::DiContainer& container) override;
    void BindFields(engine::ui::FieldBinder& binder) override;

    // The avatar `id` with frame 0 and crown 0.
    void SetAvatar(std::int32_t id);
    void SetAvatar(const Core::Utilities::AvatarDetailsModel& avatarDetails);
    void SetEmptyAvatar();
    // Sets the avatar image's material (empty: none) and switches its effect coordinates.
    void SetAvatarMaterial(const std::string& material);

    const Core::Utilities::AvatarDetailsModel& avatarDetails() const { return _avatarDetails; }

    engine::ui::Image* avatarImage() const { return _avatarImage; }
    engine::ui::Image* frameImage() const { return _frameImage; }
    engine::ui::Image* numberImage() const { return _numberImage; }
    engine::ui::Image* crownImage() const { return _crownImage; }
    engine::ui::Button* selectButton() const { return _selectButton; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Descriptors::AvatarDescriptor& Descriptor() const;

    engine::ui::Image* _avatarImage = nullptr;
    engine::ui::Image* _frameImage = nullptr;
    engine::ui::Image* _numberImage = nullptr;
    engine::ui::Image* _crownImage = nullptr;
    engine::ui::Button* _selectButton = nullptr;
    std::shared_ptr<Descriptors::AvatarDescriptor> _avatarDescriptor;
    Core::Utilities::AvatarDetailsModel _avatarDetails;
    engine::ScopedSubscription _selectSubscription;
};

}  // namespace Mafia::Presentation::Main::User
