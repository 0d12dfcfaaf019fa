#pragma once
// The gun giver's night dialog of every table that hands out guns: opened by the night seats
// beside the tapped seat (moved to the seat's height, with an arrow at it), it gives the stored
// player a gun with a real or a blank bullet, or takes the gun back, and closes. Which of its
// three choices may be pressed the night seats decide from the guns already given tonight; a
// mode names the two hub calls. An object of the table page, shown and hidden, never destroyed.

#include "Scripts/Presentation/Main/Game/Table/SeatDialogPlaces.hpp"
#include "engine/Event.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui
namespace Mafia::Presentation::Main::Game {
class CancellButton;
}

namespace Mafia::Presentation::Main::Game::Table {

// One bullet: the real one (`_hasBullet` true) or the blank.
class GunButtonDialogBox final : public engine::Component, public engine::ui::IBindable {
public:
    bool _hasBullet = false;
    std::string _selectedSprite;
    std::string _deselectedSprite;
    std::function<void(bool)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    // Clickable with the selected look, or not clickable with the deselected one.
    void Active();
    void Deactive();
    void Select() { Active(); }
    void Deselect() { Deactive(); }
    bool clickable() const;

protected:
    void Awake() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _image = nullptr;
    engine::ScopedSubscription _click;
};

class GunDialogBox : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    void SetActive(bool value) { gameObject().SetActive(value); }
    bool active() const { return gameObject().activeSelf(); }
    void Init(int count, std::int64_t playerId, int number, bool setActiveCancellButton, bool setActiveRealBullet,
              bool setActiveFakeBullet);
    void set_number(int value);
    void set_place(int value);
    void ResetValues();

    GunButtonDialogBox* Bullet(bool hasBullet) const;
    Game::CancellButton* cancellButton() const { return _cancellButton; }
    engine::ui::RectTransform* dialogBox() const { return _dialogBox; }
    const SeatDialogPlaces& places() const { return _places; }
    bool cancellOffered() const { return _cancellOffered; }
    std::int64_t playerId() const { return _playerId; }

protected:
    void Awake() override;
    // The mode's hub calls: the gun given with a real bullet or a blank, and the gun taken back.
    virtual void SendGiveGun(std::int64_t playerId, bool hasBullet) = 0;
    virtual void SendTakeGun(std::int64_t playerId) = 0;

private:
    void GiveGun(bool hasBullet);
    void Cancell();

    SeatDialogPlaces _places{{{"_6Places", 6, 6},
                              {"_7Places", 7, 7},
                              {"_8Places", 8, 8},
                              {"_9Places", 9, 9},
                              {"_10Places", 10, 10},
                              {"_11Places", 11, 11},
                              {"_12_13_14Places", 12, 14},
                              {"_15_16Places", 15, 16}}};
    Game::CancellButton* _cancellButton = nullptr;
    engine::ui::RectTransform* _dialogBox = nullptr;
    std::vector<GunButtonDialogBox*> _gunButtons;
    int _count = 0, _number = 0, _place = 0;
    std::int64_t _playerId = 0;
    bool _cancellOffered = false;
};

}  // namespace Mafia::Presentation::Main::Game::Table
