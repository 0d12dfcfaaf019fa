#pragma once
// A dropdown: a list of options (a text and an optional sprite name), the chosen value
// (an index) and a caption that shows the chosen option.
//
// Setting value clamps it into the options (0 when there are none), updates the caption
// and raises onValueChanged(value) when it changed. A click opens the list (expanded);
// ChooseOption is what a tap on an item of the open list does.

#include "engine/Event.hpp"
#include "engine/ui/Selectable.hpp"

#include <string>
#include <vector>

namespace engine::ui {

class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    bool _expanded = false;
};

}  // namespace engine::ui
