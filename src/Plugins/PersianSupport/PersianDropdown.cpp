/*
 * Shapes option texts before the base dropdown gets them, and remembers both the given and the
 * shaped list. SetOptions fills the two lists, FixOptions chooses between them as its starting
 * point, and WriteText searches the shaped one to decide whether a text still needs shaping. The
 * two lists must therefore change together.
 */
#include "Plugins/PersianSupport/PersianDropdown.hpp"

#include "Plugins/PersianSupport/PersianFixer.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/Engine.hpp"

#include <algorithm>

namespace Plugins::PersianSupport {

void PersianDropdown::set_persianCaptionText(PersianText* value) {
    if (value == m_persianCaptionText.Get()) return;
    m_persianCaptionText = value ? engine::MakeRef(*value) : engine::Ref<PersianText>();
    set_captionText(value);
}

void PersianDropdown::SetOptions(const std::vector<std::string>& options) {
    std::vector<std::string> shaped;
    shaped.reserve(options.size());
    for (const auto& text : options) shaped.push_back(PersianFixer::Fix(std::string_view(text)));
    std::vector<OptionData> data;
    data.reserve(shaped.size());
    for (const auto& text : shaped) data.emplace_back(text);
    // Both lists are replaced before set_options hands over the new texts, because WriteText
    // decides by _shapedOptions and would otherwise compare new texts with the old list.
    _givenOptions = options;
    _shapedOptions = std::move(shaped);
    set_options(std::move(data));
    onValueChanged.Invoke(value());
}

void PersianDropdown::FixOptions() {
    std::vector<std::string> current;
    current.reserve(options().size());
    for (const auto& option : options()) current.push_back(option.text);
    // Shaping a shaped text again would change its letters: start from the given texts.
    if (current == _shapedOptions) current = _givenOptions;
    SetOptions(current);
}

engine::ui::Text& PersianDropdown::AddOptionLabel(engine::GameObject& object) {
    return object.AddComponent<PersianText>();
}

void PersianDropdown::WriteText(engine::ui::Text& text, const std::string& value) {
    // Options SetOptions shaped are shown as they are; shaping them again would change them.
    auto* persian = dynamic_cast<PersianText*>(&text);
    // The match is by text, not by option index, so a value equal to any shaped option is written
    // unchanged.
    const bool shaped = std::find(_shapedOptions.begin(), _shapedOptions.end(), value) != _shapedOptions.end();
    if (persian && !shaped) persian->set_persianText(value);
    else text.set_text(value);
}

int PersianDropdown::EvaluateDropDownIndex(const std::vector<std::string>& ps, std::string_view p, bool Debugging) {
    engine::Engine* engine = Debugging ? engine::Engine::current() : nullptr;
    if (engine) engine->log().Info("EvaluateDropDownIndex Title : " + std::string(p));
    // The comparison is exact, and the first of several equal elements wins: looking for "b" in
    // {"a", "b", "b"} gives 1.
    const auto found = std::find(ps.begin(), ps.end(), p);
    if (found == ps.end()) return -1;
    const int index = static_cast<int>(found - ps.begin());
    if (engine) engine->log().Info("EvaluateDropDownIndex : " + std::to_string(index));
    return index;
}

}  // namespace Plugins::PersianSupport
