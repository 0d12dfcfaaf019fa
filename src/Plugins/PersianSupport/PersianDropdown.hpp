#pragma once
// A dropdown whose option texts are shaped for display (PersianFixer::Fix: visual order,
// for a caption and items drawn left to right). Options given unshaped (from a layout) are
// shaped where they show: the caption and the open list's labels are Persian texts.

#include "engine/Ref.hpp"
#include "engine/ui/Dropdown.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Plugins::PersianSupport {

class PersianText;

class PersianDropdown : public engine::ui::Dropdown {
public:
    // The caption layer; also made the dropdown's caption. Assigned only when it differs.
    PersianText* persianCaptionText() const { return m_persianCaptionText.Get(); }
    void set_persianCaptionText(PersianText* value);

    // Replaces the options by the given texts, shaped, keeps the chosen index (within the new
    // options) and raises onValueChanged with it.
    void SetOptions(const std::vector<std::string>& options);
    // SetOptions with the current option texts. Options that SetOptions shaped are shaped
    // again from the texts it was given, never twice.
    void FixOptions();

    // Index of the first element equal to p, or -1. With Debugging, logs the search and its
    // result to the engine log.
    static int EvaluateDropDownIndex(const std::vector<std::string>& ps, std::string_view p, bool Debugging);

protected:
    engine::ui::Text& AddOptionLabel(engine::GameObject& object) override;
    void WriteText(engine::ui::Text& text, const std::string& value) override;

private:
    engine::Ref<PersianText> m_persianCaptionText;
    std::vector<std::string> _givenOptions;   // what SetOptions was given last
    std::vector<std::string> _shapedOptions;  // and what it made of them
};

}  // namespace Plugins::PersianSupport
