#pragma once
// One message of the inbox: its title, text, age, coin and gem boxes, and a see-more mark for a
// message with a link; public and personal messages have their own pictures ("publicSprites"
// and "personalSprites": message type, background, title, see-more). Its parts, each optional:
// "_button", "_createDateText", "_titleText", "_coinText", "_gemText", "descriptionText",
// "_messageTypeImage", "_titleImage", "_backgroundImage", "_seeMoreImage", "_coinContainer",
// "_gemContainer".

#include "Scripts/Core/Time/DateTime.hpp"
#include "engine/ui/FieldBinder.hpp"
#include "engine/ui/ListView.hpp"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace Plugins::PersianSupport {
class PersianText;
}

namespace Mafia::Presentation::Main::InboxesPage {

struct InboxScrollMessageModel {
    Core::Time::DateTime createdDate;
    std::string description;
    bool isPublic = false;
    std::string pageUrl;
    std::string title;
    std::optional<std::int32_t> coins;
    std::optional<std::int32_t> gems;
};
BOOST_DESCRIBE_STRUCT(InboxScrollMessageModel, (), (createdDate, description, isPublic, pageUrl, title, coins, gems))

// A link worth offering: not empty and not only white space.
bool HasLink(const std::string& pageUrl);

class InboxScrollMessageView : public engine::ui::ListCellView, public engine::ui::IBindable {
public:
    std::function<void(const InboxScrollMessageModel&)> onClick;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void SetData(const InboxScrollMessageModel& model);
    void RefreshCellView() override { SetData(_model); }

    void set_publicSprites(std::vector<std::string> sprites) { _publicSprites = std::move(sprites); }
    void set_personalSprites(std::vector<std::string> sprites) { _personalSprites = std::move(sprites); }

protected:
    void Awake() override;

private:
    InboxScrollMessageModel _model;
    engine::ui::Button* _button = nullptr;
    Plugins::PersianSupport::PersianText* _createDateText = nullptr;
    Plugins::PersianSupport::PersianText* _titleText = nullptr;
    Plugins::PersianSupport::PersianText* _coinText = nullptr;
    Plugins::PersianSupport::PersianText* _gemText = nullptr;
    Plugins::PersianSupport::PersianText* _descriptionText = nullptr;
    engine::ui::Image* _messageTypeImage = nullptr;
    engine::ui::Image* _titleImage = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    engine::ui::Image* _seeMoreImage = nullptr;
    engine::GameObject* _coinContainer = nullptr;
    engine::GameObject* _gemContainer = nullptr;
    std::vector<std::string> _publicSprites;
    std::vector<std::string> _personalSprites;
    engine::ScopedSubscription _clicked;
};

}  // namespace Mafia::Presentation::Main::InboxesPage
