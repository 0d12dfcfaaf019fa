// Registers the UI layer's widgets for layout files.
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace engine::ui {

// Reads one entry of a Dropdown's options from a layout file. C++ wants a specialization declared
// before the code that would otherwise instantiate the general template, so it stands ahead of
// RegisterEngineWidgets, where Dropdown::set_options is bound.
template <>
struct LayoutConvert<Dropdown::OptionData> {
    // Returns an empty string on success and otherwise a message, as ConvertFontStyle does too. An
    // error can come after a member was already stored, so out is a complete option only when the
    // result is empty.
    static std::string From(const LayoutValue& v, const LayoutContext&, Dropdown::OptionData& out) {
        if (v.isString()) {
            out = {v.asString(), {}};
            return {};
        }
        if (!v.isObject()) return "expected an option text or {\"text\": ..., \"image\": ...}, got " + v.Describe();
        // Starts from an empty option, so a member that is left out ends up empty instead of
        // keeping what out held before. An object without members is accepted.
        out = {};
        for (const auto& [key, value] : v.asObject()) {
            // The type is checked before the key, so {"txt": 5} is reported as a wrong type and
            // {"txt": "Easy"} as an unknown member.
            if (!value.isString()) return key + ": expected a string, got " + value.Describe();
            if (key == "text") out.text = value.asString();
            else if (key == "image") out.image = value.asString();
            else return "unknown member \"" + key + "\" (text, image)";
        }
        return {};
    }
};

namespace {

// Flags by name ("Bold", "Bold|Italic"), by number, or as an array of names.
std::string ConvertFontStyle(Text& text, const LayoutValue& v, const LayoutContext& ctx) {
    // Matching against these names is exact and case-sensitive, so "bold" is an error. A new
    // FontStyles flag needs a row here before a layout can name it.
    static const std::pair<const char*, FontStyles> kNames[] = {
        {"Normal", FontStyles::Normal},     {"Bold", FontStyles::Bold},           {"Italic", FontStyles::Italic},
        {"Underline", FontStyles::Underline}, {"LowerCase", FontStyles::LowerCase}, {"UpperCase", FontStyles::UpperCase},
        {"SmallCaps", FontStyles::SmallCaps}, {"Strikethrough", FontStyles::Strikethrough}};
    // Adds the flag for one name to out, or returns a message and leaves out as it was. Flags are
    // combined with |, so naming a style twice changes nothing.
    auto one = [&](std::string_view name, FontStyles& out) -> std::string {
        for (const auto& [n, s] : kNames)
            if (name == n) {
                out = out | s;
                return {};
            }
        return "unknown font style \"" + std::string(name) + "\"";
    };
    FontStyles style = FontStyles::Normal;
    if (v.isNumber()) {
        long long n = 0;
        if (auto e = ConvertInteger(v, n); !e.empty()) return e;
        // The number is taken as the flag bits themselves, without a look at the name table.
        style = static_cast<FontStyles>(n);
    } else if (v.isString()) {
        std::string_view s = v.asString();
        // Traced on "Bold|Italic": bar is 4, "Bold" is added and s becomes "Italic"; then find
        // returns npos, substr takes the rest, and s becomes empty, which ends the loop. An empty
        // string skips the loop and leaves Normal. Names are not trimmed, so "Bold | Italic" fails
        // at "Bold ", and "|Bold" fails on the empty name before the bar.
        while (!s.empty()) {
            const auto bar = s.find('|');
            if (auto e = one(s.substr(0, bar), style); !e.empty()) return e;
            // npos + 1 would wrap to 0 and hand back the same text again, so the last name is
            // handled apart to end the loop.
            s = bar == std::string_view::npos ? std::string_view{} : s.substr(bar + 1);
        }
    } else if (v.isArray()) {
        // Each item is one whole name and is not split at a bar, so ["Bold", "Italic"] works while
        // ["Bold|Italic"] is an unknown style. An empty array gives Normal.
        for (const auto& item : v.asArray()) {
            if (!item.isString()) return "expected font style names, got " + item.Describe();
            if (auto e = one(item.asString(), style); !e.empty()) return e;
        }
    } else {
        return "expected a font style, got " + v.Describe();
    }
    (void)ctx;
    // Reached only after the whole value has converted, so a bad name anywhere in it leaves the
    // text's style untouched.
    text.set_fontStyle(style);
    return {};
}

// Gives enum values the names that layout files write. The strings are kept by hand beside the
// enumerators: a new enumerator has no name for layouts until it gets a pair here, and renaming a
// string breaks layouts that already use it.
void RegisterEnums(ComponentRegistry& r) {
    r.EnumNames<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"WorldSpace", RenderMode::WorldSpace}});
    r.EnumNames<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    r.EnumNames<ImageType>({{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
                            {"Filled", ImageType::Filled}});
    // Horizontal and Vertical also occur for GridLayoutGroup's axis and ListView's direction. Each
    // table belongs to the enum type in the angle brackets, so equal names in different enums stay
    // apart.
    r.EnumNames<FillMethod>({{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                             {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
                             {"Radial360", FillMethod::Radial360}});
    r.EnumNames<HorizontalAlignment>({{"Left", HorizontalAlignment::Left}, {"Center", HorizontalAlignment::Center},
                                      {"Right", HorizontalAlignment::Right}, {"Justified", HorizontalAlignment::Justified},
                                      {"Flush", HorizontalAlignment::Flush}});
    r.EnumNames<VerticalAlignment>({{"Top", VerticalAlignment::Top}, {"Middle", VerticalAlignment::Middle},
                                    {"Bottom", VerticalAlignment::Bottom}, {"Baseline", VerticalAlignment::Baseline}});
    r.EnumNames<TextOverflowModes>({{"Overflow", TextOverflowModes::Overflow}, {"Ellipsis", TextOverflowModes::Ellipsis},
                                    {"Masking", TextOverflowModes::Masking}, {"Truncate", TextOverflowModes::Truncate},
                                    {"ScrollRect", TextOverflowModes::ScrollRect}, {"Page", TextOverflowModes::Page}});
    r.EnumNames<Transition>({{"None", Transition::None}, {"ColorTint", Transition::ColorTint},
                             {"SpriteSwap", Transition::SpriteSwap}, {"Animation", Transition::Animation}});
    using IF = InputField;
    r.EnumNames<IF::ContentType>({{"Standard", IF::ContentType::Standard}, {"Autocorrected", IF::ContentType::Autocorrected},
                                  {"IntegerNumber", IF::ContentType::IntegerNumber},
                                  {"DecimalNumber", IF::ContentType::DecimalNumber},
                                  {"Alphanumeric", IF::ContentType::Alphanumeric}, {"Name", IF::ContentType::Name},
                                  {"EmailAddress", IF::ContentType::EmailAddress}, {"Password", IF::ContentType::Password},
                                  {"Pin", IF::ContentType::Pin}, {"Custom", IF::ContentType::Custom}});
    r.EnumNames<IF::InputType>({{"Standard", IF::InputType::Standard}, {"AutoCorrect", IF::InputType::AutoCorrect},
                                {"Password", IF::InputType::Password}});
    r.EnumNames<IF::LineType>({{"SingleLine", IF::LineType::SingleLine}, {"MultiLineSubmit", IF::LineType::MultiLineSubmit},
                               {"MultiLineNewline", IF::LineType::MultiLineNewline}});
    r.EnumNames<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                    {"RightToLeft", Slider::Direction::RightToLeft},
                                    {"BottomToTop", Slider::Direction::BottomToTop},
                                    {"TopToBottom", Slider::Direction::TopToBottom}});
    r.EnumNames<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                           {"Elastic", ScrollRect::MovementType::Elastic},
                                           {"Clamped", ScrollRect::MovementType::Clamped}});
    r.EnumNames<ScrollRect::ScrollbarVisibility>(
        {{"Permanent", ScrollRect::ScrollbarVisibility::Permanent},
         {"AutoHide", ScrollRect::ScrollbarVisibility::AutoHide},
         {"AutoHideAndExpandViewport", ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport}});
    r.EnumNames<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                             {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                             {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                             {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                             {"LowerRight", TextAnchor::LowerRight}});
    using G = GridLayoutGroup;
    r.EnumNames<G::Corner>({{"UpperLeft", G::Corner::UpperLeft}, {"UpperRight", G::Corner::UpperRight},
                            {"LowerLeft", G::Corner::LowerLeft}, {"LowerRight", G::Corner::LowerRight}});
    r.EnumNames<G::Axis>({{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}});
    r.EnumNames<G::Constraint>({{"Flexible", G::Constraint::Flexible}, {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                {"FixedRowCount", G::Constraint::FixedRowCount}});
    r.EnumNames<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                             {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                             {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    r.EnumNames<ListView::ScrollDirection>({{"Vertical", ListView::ScrollDirection::Vertical},
                                            {"Horizontal", ListView::ScrollDirection::Horizontal}});
}

// Registers the properties that horizontal and vertical groups have in common, so one added here
// reaches both. The setters are members of LayoutGroup and HorizontalOrVerticalLayoutGroup, so T
// has to derive from both of them.
template <class T>
void HorizontalOrVertical(ComponentRegistry& r, const char* name) {
    r.Register<T>(name)
        .Property("padding", &LayoutGroup::set_padding)
        .Property("childAlignment", &LayoutGroup::set_childAlignment)
        .Property("spacing", &HorizontalOrVerticalLayoutGroup::set_spacing)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::set_childForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::set_childForceExpandHeight)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::set_childControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::set_childControlHeight)
        .Property("reverseArrangement", &HorizontalOrVerticalLayoutGroup::set_reverseArrangement);
}

}  // namespace

// Ties the names used in layout files to C++ types and setters. Register names a component,
// Property pairs a key with the setter that receives the value, Custom supplies a function that
// converts and applies the value itself, and Extends names the registered base whose properties
// the component shares. Layouts depend on the strings, so a setter can be renamed while its key
// has to stay.
void RegisterEngineWidgets(ComponentRegistry& r) {
    RegisterEnums(r);

    // A key need not match its setter's name: "rotation" goes to set_rotationZ, so it turns the
    // rectangle about the z axis, and the other two axes have no key.
    r.Register<RectTransform>("RectTransform")
        .Property("anchorMin", &RectTransform::set_anchorMin)
        .Property("anchorMax", &RectTransform::set_anchorMax)
        .Property("pivot", &RectTransform::set_pivot)
        .Property("anchoredPosition", &RectTransform::set_anchoredPosition)
        .Property("sizeDelta", &RectTransform::set_sizeDelta)
        .Property("offsetMin", &RectTransform::set_offsetMin)
        .Property("offsetMax", &RectTransform::set_offsetMax)
        .Property("localPosition", &RectTransform::set_localPosition)
        .Property("localScale", &RectTransform::set_localScale)
        .Property("rotation", &RectTransform::set_rotationZ);

    r.Register<Canvas>("Canvas")
        .Property("renderMode", &Canvas::set_renderMode)
        .Property("scaleFactor", &Canvas::set_scaleFactor)
        .Property("sortingOrder", &Canvas::set_sortingOrder);
    r.Register<CanvasScaler>("CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::set_uiScaleMode)
        .Property("scaleFactor", &CanvasScaler::set_scaleFactor)
        .Property("referenceResolution", &CanvasScaler::set_referenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::set_matchWidthOrHeight);
    r.Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::set_alpha)
        .Property("interactable", &CanvasGroup::set_interactable)
        .Property("blocksRaycasts", &CanvasGroup::set_blocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::set_ignoreParentGroups);
    r.Register<RectMask2D>("RectMask2D");
    r.Register<EventSystem>("EventSystem").Property("pixelDragThreshold", &EventSystem::set_pixelDragThreshold);

    // Graphic and Selectable are abstract-ish bases: registered for their properties, and so
    // that an object's drawn part or interactive part can be bound by the base type.
    r.Register<Graphic>("Graphic")
        .Property("color", &Graphic::set_color)
        .Property("raycastTarget", &Graphic::set_raycastTarget)
        .Property("material", &Graphic::set_material);
    // color, raycastTarget and material are not repeated, since Extends refers to the Graphic
    // entry above. The base is given by its registered string, so renaming that entry means
    // changing it here and for Text.
    r.Register<Image>("Image")
        .Extends("Graphic")
        .Property("sprite", &Image::set_sprite)
        .Property("type", &Image::set_type)
        .Property("fillMethod", &Image::set_fillMethod)
        .Property("fillOrigin", &Image::set_fillOrigin)
        .Property("fillAmount", &Image::set_fillAmount)
        .Property("fillClockwise", &Image::set_fillClockwise)
        .Property("preserveAspect", &Image::set_preserveAspect)
        .Custom("nativeSize", [](Image& image, const LayoutValue& v, const LayoutContext&) -> std::string {
            // This key is an action more than a value: true sizes the image when the key is
            // applied. false is valid and does nothing; it does not undo an earlier sizing.
            if (!v.isBool()) return "expected true or false, got " + v.Describe();
            // && stops at false, so SetNativeSize runs for true alone. Its failure becomes an
            // error that names the sprite, which is why sprite has to be applied before
            // nativeSize.
            if (v.asBool() && !image.SetNativeSize())
                return "no native size for sprite \"" + image.sprite() + "\" (set the sprite first; is it in the sprite table?)";
            return {};
        });
    // fontStyle goes through ConvertFontStyle because a style can combine several flags;
    // FontStyles has no table in RegisterEnums.
    r.Register<Text>("Text")
        .Extends("Graphic")
        .Property("text", &Text::set_text)
        .Property("richText", &Text::set_richText)
        .Property("isRightToLeftText", &Text::set_isRightToLeftText)
        .Property("font", &Text::set_font)
        .Property("fontSize", &Text::set_fontSize)
        .Custom("fontStyle", ConvertFontStyle)
        .Property("enableAutoSizing", &Text::set_enableAutoSizing)
        .Property("fontSizeMin", &Text::set_fontSizeMin)
        .Property("fontSizeMax", &Text::set_fontSizeMax)
        .Property("horizontalAlignment", &Text::set_horizontalAlignment)
        .Property("verticalAlignment", &Text::set_verticalAlignment)
        .Property("enableWordWrapping", &Text::set_enableWordWrapping)
        .Property("overflowMode", &Text::set_overflowMode)
        .Property("margin", &Text::set_margin)
        .Property("lineSpacing", &Text::set_lineSpacing);

    // These three properties are shared by the entries below that extend this one: Button, Toggle,
    // InputField, Dropdown, Slider and Scrollbar. A property added here reaches those six as well.
    r.Register<Selectable>("Selectable")
        .Property("interactable", &Selectable::set_interactable)
        .Property("targetGraphic", &Selectable::set_targetGraphic)
        .Property("transition", &Selectable::set_transition);
    // What a button does is not set by a key here: code subscribes to onClick, as Dropdown does
    // for its rows.
    r.Register<Button>("Button").Extends("Selectable");
    r.Register<ToggleGroup>("ToggleGroup").Property("allowSwitchOff", &ToggleGroup::set_allowSwitchOff);
    // isOn is bound to the setter that does not notify, as are text and value below, so that
    // applying a layout sets a starting state without raising change events.
    r.Register<Toggle>("Toggle")
        .Extends("Selectable")
        .Property("isOn", &Toggle::SetIsOnWithoutNotify)
        .Property("group", &Toggle::set_group)
        .Property("graphic", &Toggle::set_graphic);
    r.Register<InputField>("InputField")
        .Extends("Selectable")
        .Property("textComponent", &InputField::set_textComponent)
        .Property("placeholder", &InputField::set_placeholder)
        .Property("contentType", &InputField::set_contentType)
        .Property("inputType", &InputField::set_inputType)
        .Property("lineType", &InputField::set_lineType)
        .Property("characterLimit", &InputField::set_characterLimit)
        .Property("asteriskChar", &InputField::set_asteriskChar)
        .Property("readOnly", &InputField::set_readOnly)
        .Property("text", &InputField::SetTextWithoutNotify);
    // value is clamped against the options present at that moment, so options has to be applied
    // first. A value of 2 given to a dropdown without options becomes 0, and it stays 0 when three
    // options arrive.
    r.Register<Dropdown>("Dropdown")
        .Extends("Selectable")
        .Property("captionText", &Dropdown::set_captionText)
        .Property("captionImage", &Dropdown::set_captionImage)
        .Property("options", &Dropdown::set_options)
        .Property("value", &Dropdown::SetValueWithoutNotify);
    r.Register<Slider>("Slider")
        .Extends("Selectable")
        .Property("fillRect", &Slider::set_fillRect)
        .Property("handleRect", &Slider::set_handleRect)
        .Property("direction", &Slider::set_direction)
        .Property("minValue", &Slider::set_minValue)
        .Property("maxValue", &Slider::set_maxValue)
        .Property("wholeNumbers", &Slider::set_wholeNumbers)
        .Property("value", &Slider::SetValueWithoutNotify);
    r.Register<Scrollbar>("Scrollbar")
        .Extends("Selectable")
        .Property("handleRect", &Scrollbar::set_handleRect)
        .Property("direction", &Scrollbar::set_direction)
        .Property("size", &Scrollbar::set_size)
        .Property("numberOfSteps", &Scrollbar::set_numberOfSteps)
        .Property("value", &Scrollbar::SetValueWithoutNotify);
    // Does not extend Selectable, so it has no interactable or targetGraphic key. The scrollbar
    // settings come as one horizontal and one vertical key each, and a new one of that kind needs
    // both.
    r.Register<ScrollRect>("ScrollRect")
        .Property("content", &ScrollRect::set_content)
        .Property("viewport", &ScrollRect::set_viewport)
        .Property("horizontal", &ScrollRect::set_horizontal)
        .Property("vertical", &ScrollRect::set_vertical)
        .Property("movementType", &ScrollRect::set_movementType)
        .Property("elasticity", &ScrollRect::set_elasticity)
        .Property("inertia", &ScrollRect::set_inertia)
        .Property("decelerationRate", &ScrollRect::set_decelerationRate)
        .Property("scrollSensitivity", &ScrollRect::set_scrollSensitivity)
        .Property("horizontalScrollbar", &ScrollRect::set_horizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::set_verticalScrollbar)
        .Property("horizontalScrollbarVisibility", &ScrollRect::set_horizontalScrollbarVisibility)
        .Property("verticalScrollbarVisibility", &ScrollRect::set_verticalScrollbarVisibility)
        .Property("horizontalScrollbarSpacing", &ScrollRect::set_horizontalScrollbarSpacing)
        .Property("verticalScrollbarSpacing", &ScrollRect::set_verticalScrollbarSpacing);

    // ContentSizeFitter asks LayoutUtility for minimum and preferred sizes, so the min and
    // preferred keys are the ones that can matter to it; it does not ask for flexible sizes.
    r.Register<LayoutElement>("LayoutElement")
        .Property("ignoreLayout", &LayoutElement::set_ignoreLayout)
        .Property("minWidth", &LayoutElement::set_minWidth)
        .Property("minHeight", &LayoutElement::set_minHeight)
        .Property("preferredWidth", &LayoutElement::set_preferredWidth)
        .Property("preferredHeight", &LayoutElement::set_preferredHeight)
        .Property("flexibleWidth", &LayoutElement::set_flexibleWidth)
        .Property("flexibleHeight", &LayoutElement::set_flexibleHeight)
        .Property("layoutPriority", &LayoutElement::set_layoutPriority);
    HorizontalOrVertical<HorizontalLayoutGroup>(r, "HorizontalLayoutGroup");
    HorizontalOrVertical<VerticalLayoutGroup>(r, "VerticalLayoutGroup");
    // Registered apart because its spacing goes to GridLayoutGroup's own setter, while the helper
    // above binds that of HorizontalOrVerticalLayoutGroup. padding and childAlignment use the same
    // LayoutGroup setters as there, so a change to those keys has to be made in both places.
    r.Register<GridLayoutGroup>("GridLayoutGroup")
        .Property("padding", &LayoutGroup::set_padding)
        .Property("childAlignment", &LayoutGroup::set_childAlignment)
        .Property("startCorner", &GridLayoutGroup::set_startCorner)
        .Property("startAxis", &GridLayoutGroup::set_startAxis)
        .Property("cellSize", &GridLayoutGroup::set_cellSize)
        .Property("spacing", &GridLayoutGroup::set_spacing)
        .Property("constraint", &GridLayoutGroup::set_constraint)
        .Property("constraintCount", &GridLayoutGroup::set_constraintCount);
    // Either key may be left out: that axis then stays Unconstrained and keeps its size. Setting
    // the mode an axis already has returns early and marks no rebuild.
    r.Register<ContentSizeFitter>("ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::set_horizontalFit)
        .Property("verticalFit", &ContentSizeFitter::set_verticalFit);
    // Registered without Extends, so ScrollRect's keys are not shared with it; it takes a single
    // scrollDirection where ScrollRect has the two keys horizontal and vertical.
    r.Register<ListView>("ListView")
        .Property("scrollDirection", &ListView::set_scrollDirection)
        .Property("spacing", &ListView::set_spacing)
        .Property("paddingStart", &ListView::set_paddingStart)
        .Property("paddingEnd", &ListView::set_paddingEnd);
    r.Register<ListCellView>("ListCellView");
}

}  // namespace engine::ui
