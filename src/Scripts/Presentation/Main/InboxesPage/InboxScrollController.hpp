#pragma once
// The inbox list: one cell per message, as high as its text needs. Every height is measured
// once per reload, before the list asks for sizes, with one hidden measuring text ("_measureText"
// below the list, as wide as a cell's text), and kept per message, so two messages with one
// text and different extras each get their own height. A cell is at least `minHeight` high;
// a message with coins, gems or a link gets the extra row's room (`extraHeight`). `chromeHeight`
// is the cell's room besides its text.

#include "Scripts/Presentation/Main/InboxesPage/InboxScrollMessageView.hpp"
#include "Scripts/Presentation/Main/ProfilePage/RowList.hpp"
#include "Scripts/Services/Inboxes/Models/InboxServiceOutput.hpp"
#include "engine/ui/FieldBinder.hpp"

#include <vector>

namespace engine::ui {
class Text;
}

namespace Mafia::Presentation::Main::InboxesPage {

class InboxScrollController : public ProfilePage::RowList<InboxScrollMessageModel, InboxScrollMessageView>,
                              public engine::ui::IBindable {
public:
    static constexpr const char* kCellLayout = "Inbox/InboxScrollMessageView";
    static constexpr float kExtraHeight = 100;

    void BindFields(engine::ui::FieldBinder& binder) override;
    void ReloadData(const std::vector<Services::Inboxes::Models::InboxServiceOutput>& outputs);

    // The measured height of the cell at that index; the minimum for an index it has none for.
    float Get(int dataIndex) const;
    const std::vector<float>& heights() const { return _heights; }

    float minHeight = 100;
    float chromeHeight = 0;

protected:
    const char* cellLayout() const override { return kCellLayout; }
    float CellSize(int dataIndex) const override { return Get(dataIndex); }

private:
    float Calculate(InboxScrollMessageModel& model) const;

    engine::ui::Text* _measureText = nullptr;
    std::vector<float> _heights;
};

}  // namespace Mafia::Presentation::Main::InboxesPage
