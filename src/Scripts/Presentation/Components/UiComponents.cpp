/*
 * Tells the component registry which UI components a layout can name and how each property reaches
 * the C++ object. Most properties go through Field, which writes a public member directly; a few
 * use a setter, and the two list properties have readers that parse arrays of objects.
 * RegisterUiComponents ties these together, one component after another. The property names are
 * plain strings, so renaming a C++ field does not rename the property, and changing a string
 * breaks the layouts that use it.
 */
#include "Scripts/Presentation/Components/UiComponents.hpp"

#include "Plugins/PersianSupport/PersianDropdown.hpp"
#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/Components/CircularUIPath.hpp"
#include "Scripts/Presentation/Components/ClickableUI.hpp"
#include "Scripts/Presentation/Components/CopierLayoutElement.hpp"
#include "Scripts/Presentation/Components/Counter.hpp"
#include "Scripts/Presentation/Components/CustomButton.hpp"
#include "Scripts/Presentation/Components/ErrorableInputField.hpp"
#include "Scripts/Presentation/Components/EventCaller.hpp"
#include "Scripts/Presentation/Components/FillImage.hpp"
#include "Scripts/Presentation/Components/FullScreenComponent.hpp"
#include "Scripts/Presentation/Components/MafiaSceneObject.hpp"
#include "Scripts/Presentation/Components/On_OffSwitch.hpp"
#include "Scripts/Presentation/Components/RapidButton.hpp"
#include "Scripts/Presentation/Components/SafeAreaController.hpp"
#include "Scripts/Presentation/Components/ShadowedImage.hpp"
#include "Scripts/Presentation/Components/SimpleStepper.hpp"
#include "Scripts/Presentation/Components/Stepper.hpp"
#include "Scripts/Presentation/Components/TabButton.hpp"
#include "Scripts/Presentation/Components/TabController.hpp"
#include "Scripts/Presentation/Components/TabPage.hpp"
#include "Scripts/Presentation/Components/Timer.hpp"
#include "Scripts/Presentation/Components/TimerController.hpp"
#include "Scripts/Presentation/Components/TouchScreenKeyboardSpace.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

#include <functional>
#include <string>

namespace Mafia::Presentation::Components {

namespace {

using engine::ui::ComponentType;
using engine::ui::LayoutContext;
using engine::ui::LayoutConvert;
using engine::ui::LayoutValue;
using Plugins::PersianSupport::PersianText;

// A property that writes a public field of the component.
template <class T, class V, class Owner>
void Field(ComponentType<T>& type, std::string name, V Owner::*member) {
    // V is deduced from the member pointer, so the property's type follows the field's. Owner is
    // separate from T because a pointer to an inherited field has the base class as its owner, and
    // deduction would fail if both had to match.
    type.template Property<V>(std::move(name), std::function<void(T&, V)>([member](T& c, V v) { c.*member = std::move(v); }));
}

// The same value members every stepper has.
template <class T>
void StepperFields(ComponentType<T>& type) {
    // The names are looked up in T at compile time, so Stepper and SimpleStepper need no common
    // base here, but a stepper lacking one of these members does not compile.
    Field(type, "_defaultValue", &T::_defaultValue);
    Field(type, "_minValue", &T::_minValue);
    Field(type, "_maxValue", &T::_maxValue);
    Field(type, "_constraintMinValue", &T::_constraintMinValue);
    Field(type, "_constraintMaxValue", &T::_constraintMaxValue);
    Field(type, "_stepValue", &T::_stepValue);
    Field(type, "_valueText", &T::_valueText);
    Field(type, "_decreaseButton", &T::_decreaseButton);
    Field(type, "_increaseButton", &T::_increaseButton);
}

// [{"regex": "...", "error": "..."}, ...]
std::string ReadRegexErrors(ErrorableInputField& field, const LayoutValue& value, const LayoutContext& context) {
    // The returned text is the error and an empty string means success, the same convention the
    // LayoutConvert calls below follow.
    if (!value.isArray()) return "expected an array of {regex, error}, got " + value.Describe();
    // Rules gather in a local list and reach the field only after every item has been read, so an
    // error in the third item leaves the field's previous rules untouched.
    std::vector<RegexError> rules;
    for (std::size_t i = 0; i < value.asArray().size(); ++i) {
        const auto& item = value.asArray()[i];
        // Find is called only on objects. An item of another kind yields null for both keys and so
        // gets the same message as an object with a key missing.
        const auto* regex = item.isObject() ? item.Find("regex") : nullptr;
        const auto* error = item.isObject() ? item.Find("error") : nullptr;
        // Positions in the messages count from 0, so "item 1" is the second entry of the array.
        if (!regex || !error) return "item " + std::to_string(i) + ": expected {\"regex\": ..., \"error\": ...}";
        RegexError rule;
        if (auto e = LayoutConvert<std::string>::From(*regex, context, rule.regex); !e.empty())
            return "item " + std::to_string(i) + " regex: " + e;
        if (auto e = LayoutConvert<std::string>::From(*error, context, rule.error); !e.empty())
            return "item " + std::to_string(i) + " error: " + e;
        rules.push_back(std::move(rule));
    }
    // Replaces the whole list rather than adding to it; an empty array therefore clears the rules.
    field.m_regexErrors = std::move(rules);
    return {};
}

// [{"button": "@tab0", "page": "@page0"}, ...]
std::string ReadTabs(TabController& controller, const LayoutValue& value, const LayoutContext& context) {
    // Works like ReadRegexErrors: error text or an empty string, and no change to the controller
    // on failure. The order of the array matters, since TabController uses a tab's position as its
    // index.
    if (!value.isArray()) return "expected an array of {button, page}, got " + value.Describe();
    std::vector<TabController::Tab> tabs;
    for (std::size_t i = 0; i < value.asArray().size(); ++i) {
        const auto& item = value.asArray()[i];
        const auto* button = item.isObject() ? item.Find("button") : nullptr;
        const auto* page = item.isObject() ? item.Find("page") : nullptr;
        // Both keys are required here, although the controller itself copes with a tab whose
        // button or page is null.
        if (!button || !page) return "tab " + std::to_string(i) + ": expected {\"button\": \"@...\", \"page\": \"@...\"}";
        TabController::Tab tab;
        // The conversion is asked for a TabButton pointer and the one below for a TabPage pointer,
        // with the context passed along to resolve the "@name" reference.
        if (auto e = LayoutConvert<TabButton*>::From(*button, context, tab.button); !e.empty())
            return "tab " + std::to_string(i) + " button: " + e;
        if (auto e = LayoutConvert<TabPage*>::From(*page, context, tab.page); !e.empty())
            return "tab " + std::to_string(i) + " page: " + e;
        tabs.push_back(tab);
    }
    // Must happen before the controller's Awake, which numbers and subscribes only the tabs it
    // finds then; a list assigned later would have no click handlers from this controller.
    controller._tabs = std::move(tabs);
    return {};
}

}  // namespace

void RegisterUiComponents(engine::ui::ComponentRegistry& registry) {
    // Checked first because these two types may already have been registered elsewhere; the
    // remaining types in this function are registered without such a check.
    if (!registry.Find("PersianText"))
        registry.Register<PersianText>("PersianText").Extends("Text").Property("persianText", &PersianText::set_persianText);
    if (!registry.Find("PersianDropdown"))
        registry.Register<Plugins::PersianSupport::PersianDropdown>("PersianDropdown").Extends("Dropdown");
    // Gives the enum's values the names by which a layout can write them.
    registry.EnumNames<CopierLayoutElement::FitMode>({{"Unconstrained", CopierLayoutElement::FitMode::Unconstrained},
                                                      {"Constrained", CopierLayoutElement::FitMode::Constrained}});

    {
        // Each block limits the scope of its own "type", so the same variable name serves every
        // component.
        auto type = registry.Register<ErrorableInputField>("ErrorableInputField").Extends("InputField");
        Field(type, "m_textPersian", &ErrorableInputField::m_textPersian);
        Field(type, "m_usesRegexValidator", &ErrorableInputField::m_usesRegexValidator);
        Field(type, "m_characterRegex", &ErrorableInputField::m_characterRegex);
        // A list of regex and error pairs is not a single value for Field to assign, so it has its
        // own reader.
        type.Custom("m_regexErrors", ReadRegexErrors);
        Field(type, "m_errorField", &ErrorableInputField::m_errorField);
        Field(type, "m_errorGlow", &ErrorableInputField::m_errorGlow);
        Field(type, "m_activeGlow", &ErrorableInputField::m_activeGlow);
        Field(type, "m_submitButton", &ErrorableInputField::m_submitButton);
    }
    {
        auto type = registry.Register<CustomButton>("CustomButton").Extends("Button");
        Field(type, "scalable", &CustomButton::scalable);
        Field(type, "scaleFactor", &CustomButton::scaleFactor);
        Field(type, "animationDuration", &CustomButton::animationDuration);
        Field(type, "animationTarget", &CustomButton::animationTarget);
        Field(type, "pointerDown", &CustomButton::pointerDown);
        Field(type, "pointerUp", &CustomButton::pointerUp);
        Field(type, "pointerExit", &CustomButton::pointerExit);
    }
    registry.Register<RapidButton>("RapidButton").Extends("Button");
    {
        // Stepper and SimpleStepper share one set of properties through StepperFields; a property
        // added there appears on both.
        auto type = registry.Register<Stepper>("Stepper");
        StepperFields(type);
    }
    {
        auto type = registry.Register<SimpleStepper>("SimpleStepper");
        StepperFields(type);
    }
    {
        auto type = registry.Register<On_OffSwitch>("On_OffSwitch");
        Field(type, "_onSprite", &On_OffSwitch::_onSprite);
        Field(type, "_offSprite", &On_OffSwitch::_offSprite);
        Field(type, "_onOffButton", &On_OffSwitch::_onOffButton);
        Field(type, "_onOffImage", &On_OffSwitch::_onOffImage);
        // Goes through set_isOn instead of writing a member, so the setter's own work also runs
        // when a layout gives the value.
        type.Property("_isOn", &On_OffSwitch::set_isOn);
    }
    {
        auto type = registry.Register<Counter>("Counter");
        Field(type, "_valueText", &Counter::_valueText);
    }
    {
        auto type = registry.Register<FillImage>("FillImage");
        Field(type, "_targetRectTransform", &FillImage::_targetRectTransform);
        Field(type, "_maxWidth", &FillImage::_maxWidth);
        Field(type, "_minWidth", &FillImage::_minWidth);
    }
    {
        // Only the widgets are set by a layout. The durations come from StartTimer, and with no
        // call to it the timer does not tick.
        auto type = registry.Register<Timer>("Timer");
        Field(type, "_timerImage", &Timer::_timerImage);
        Field(type, "_timerText", &Timer::_timerText);
    }
    {
        // The end time is likewise no property; SetEndTime supplies it at run time.
        auto type = registry.Register<TimerController>("TimerController");
        Field(type, "_hourText", &TimerController::_hourText);
        Field(type, "_minuteText", &TimerController::_minuteText);
        Field(type, "_secondText", &TimerController::_secondText);
    }
    // Has no properties of its own: TabController assigns index, and Opened and Closed keep the
    // opened flag.
    registry.Register<TabPage>("TabPage");
    {
        auto type = registry.Register<TabButton>("TabButton");
        // Without _button, Awake subscribes to nothing and the tab cannot be clicked. index is
        // left out because TabController's Awake overwrites it.
        Field(type, "_button", &TabButton::_button);
        Field(type, "_activeImage", &TabButton::_activeImage);
        Field(type, "_deactiveImage", &TabButton::_deactiveImage);
    }
    // The pairs are the controller's only property; which tab opens first is decided by the caller
    // of Initialize.
    registry.Register<TabController>("TabController").Custom("_tabs", ReadTabs);
    {
        auto type = registry.Register<SafeAreaController>("SafeAreaController");
        Field(type, "_safeAreaRect", &SafeAreaController::_safeAreaRect);
        Field(type, "_refreshFrameCount", &SafeAreaController::_refreshFrameCount);
    }
    {
        auto type = registry.Register<TouchScreenKeyboardSpace>("TouchScreenKeyboardSpace");
        // Both references matter: without layoutElement nothing is resized, and without canvas the
        // reserved height is 0.
        Field(type, "layoutElement", &TouchScreenKeyboardSpace::layoutElement);
        Field(type, "canvas", &TouchScreenKeyboardSpace::canvas);
    }
    {
        auto type = registry.Register<CopierLayoutElement>("CopierLayoutElement");
        Field(type, "copyTarget", &CopierLayoutElement::copyTarget);
        Field(type, "horizontal", &CopierLayoutElement::horizontal);
        Field(type, "vertical", &CopierLayoutElement::vertical);
        Field(type, "m_minWidth", &CopierLayoutElement::m_minWidth);
        Field(type, "m_minHeight", &CopierLayoutElement::m_minHeight);
        // The property strings repeat the fields' spelling "prefered", and layouts have to use it
        // too.
        Field(type, "m_preferedWidth", &CopierLayoutElement::m_preferedWidth);
        Field(type, "m_preferedHeight", &CopierLayoutElement::m_preferedHeight);
        Field(type, "m_flexibleWidth", &CopierLayoutElement::m_flexibleWidth);
        Field(type, "m_flexibleHeight", &CopierLayoutElement::m_flexibleHeight);
    }
    {
        auto type = registry.Register<ShadowedImage>("ShadowedImage").Extends("Image");
        Field(type, "target", &ShadowedImage::target);
        Field(type, "size", &ShadowedImage::size);
        Field(type, "offset", &ShadowedImage::offset);
    }
    registry.Register<FullScreenComponent>("FullScreenComponent");
    registry.Register<MafiaSceneObject>("MafiaSceneObject");
    {
        auto type = registry.Register<CircularUIPath>("CircularUIPath");
        Field(type, "centerPoint", &CircularUIPath::centerPoint);
        Field(type, "radius", &CircularUIPath::radius);
        Field(type, "numPoints", &CircularUIPath::numPoints);
        Field(type, "duration", &CircularUIPath::duration);
    }
    registry.Register<ClickableUI>("ClickableUI");
    registry.Register<EventCaller>("EventCaller");
}

}  // namespace Mafia::Presentation::Components
