#pragma once
// A place in a ranking as digits, with a medal for the first three places. Its parts: "rank"
// (the shaped text) and "icon" (the medal image).

#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <string>

namespace Plugins::PersianSupport {
class PersianText;
}
namespace engine::ui {
class Image;
}

namespace Mafia::Presentation::Main::User {

class RankView : public engine::Component, public engine::ui::IBindable {
public:
    void BindFields(engine::ui::FieldBinder& binder) override;

    int rank() const { return _rank; }
    void set_rank(int value);

    // The medals (layout data).
    void set_firstSprite(std::string sprite) { _firstSprite = std::move(sprite); }
    void set_secondSprite(std::string sprite) { _secondSprite = std::move(sprite); }
    void set_thirdSprite(std::string sprite) { _thirdSprite = std::move(sprite); }

    Plugins::PersianSupport::PersianText* rankText() const { return _rankText; }
    engine::ui::Image* iconImage() const { return _iconImage; }

private:
    Plugins::PersianSupport::PersianText* _rankText = nullptr;
    engine::ui::Image* _iconImage = nullptr;
    std::string _firstSprite;
    std::string _secondSprite;
    std::string _thirdSprite;
    int _rank = 0;
};

}  // namespace Mafia::Presentation::Main::User
