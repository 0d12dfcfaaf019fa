/*
 * Turns inbox messages into list rows and works out how high each one must be. ReloadData fills
 * `_heights` in step with the models, so one index serves both, and calls SetData last because
 * CellSize reads the heights through Get.
 */
#include "Scripts/Presentation/Main/InboxesPage/InboxScrollController.hpp"

#include "Scripts/Core/Utilities/CopyMembers.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>

namespace Mafia::Presentation::Main::InboxesPage {

void InboxScrollController::BindFields(engine::ui::FieldBinder& binder) { binder.BindOptional("_measureText", _measureText); }

void InboxScrollController::ReloadData(const std::vector<Services::Inboxes::Models::InboxServiceOutput>& outputs) {
    std::vector<InboxScrollMessageModel> models;
    models.reserve(outputs.size());
    _heights.clear();
    for (const auto& output : outputs) {
        auto model = Core::Utilities::CopyMembers<InboxScrollMessageModel>(output);
        _heights.push_back(Calculate(model));
        models.push_back(std::move(model));
    }
    SetData(std::move(models), true);
}

float InboxScrollController::Calculate(InboxScrollMessageModel& model) const {
    // The cell shows the text with room for one more line below it.
    model.description += "\n\n";
    // Stays 0 without the optional measuring text. With the default sizes every message is then
    // 100 high, with or without extras.
    float textHeight = 0;
    if (_measureText) {
        const auto* rect = _measureText->gameObject().GetComponent<engine::ui::RectTransform>();
        const float width = rect ? rect->sizeDelta().x : 0;
        textHeight = _measureText->GetPreferredValues(model.description, width).y;
    }
    const bool extra = model.gems || model.coins || !model.pageUrl.empty();
    // With the defaults, a text 50 high gives 100, the minimum; with gems added it gives 50 + 0 +
    // 100 = 150.
    return std::max(minHeight, textHeight + chromeHeight + (extra ? kExtraHeight : 0));
}

float InboxScrollController::Get(int dataIndex) const {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _heights.size()) return minHeight;
    return _heights[static_cast<std::size_t>(dataIndex)];
}

}  // namespace Mafia::Presentation::Main::InboxesPage
