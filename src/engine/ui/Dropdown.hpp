#pragma once
// A dropdown: a list of options (a text and an optional sprite name), the chosen value
// (an index) and a caption that shows the chosen option.
//
// Setting value clamps it into the options (0 when there are none), updates the caption
// and raises onValueChanged(value) when it changed. A click opens the list (expanded): a
// backdrop over the whole canvas ("<name>List", a tap on it closes the list) holding one
// button per option ("<name>Option<i>"), in as many columns as the canvas needs; a tap on
// an option chooses it (ChooseOption) and closes the list.

#include "engine/ui/ComponentKinds.hpp"
#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

#include <string>
#include <vector>

namespace engine::ui {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static constexpr std::uint32_t kComponentKind = kinds::Dropdown;
    using ComponentKindOf = Dropdown;
    std::uint32_t componentKinds() const override { return Selectable::componentKinds() | kComponentKind; }

    struct OptionData {
        std::string text;
        std::string image;  // a sprite name; empty for none
        OptionData() = default;
        OptionData(std::string t, std::string i = {}) : text(std::move(t)), image(std::move(i)) {}
        friend bool operator==(const OptionData&, const OptionData&) = default;
    };

    const std::vector<OptionData>& options() const { return _options; }
    void set_options(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return _value; }
    void set_value(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Event<int> onValueChanged;

    Text* captionText() const { return _captionText.Get(); }
    void set_captionText(Text* text);
    Image* captionImage() const { return _captionImage.Get(); }
    void set_captionImage(Image* image);
    // Shows the chosen option in the caption.
    virtual void RefreshShownValue();

    bool expanded() const { return _expanded; }
    void Show();
    void Hide();
    // Chooses an option as a tap on the open list would; false when out of range.
    bool ChooseOption(int index);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    // The open list's object; null while closed.
    GameObject* list() const { return _list.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The label of an option in the open list; a dropdown of shaped texts makes its own kind.
    virtual Text& AddOptionLabel(GameObject& object);
    // Writes an option's text into the caption or a label of the list.
    virtual void WriteText(Text& text, const std::string& value);

private:
    void Set(int value, bool notify);
    void BuildList();

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    bool _expanded = false;
    Ref<GameObject> _list;
    std::vector<ScopedSubscription> _listClicks;
};

}  // namespace engine::ui
