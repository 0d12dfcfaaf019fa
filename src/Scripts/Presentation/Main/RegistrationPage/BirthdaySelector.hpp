#pragma once

#include "Scripts/Core/Time/DateTime.hpp"
#include "engine/Object.hpp"
#include "engine/ui/FieldBinder.hpp"

namespace engine::ui {
class Dropdown;
}

namespace Mafia::Presentation::Main::RegistrationPage {

// A Persian birthday in three dropdowns whose index 0 is the empty choice: the month's index
// is the month (1 to 12), the day's the day (1 to 31), and year index i is the year 1396 - i.
// Parts: "yearDropdown", "monthDropdown", "dayDropdown".
class BirthdaySelector : public engine::Component, public engine::ui::IBindable {
public:
    static constexpr int FirstYear = 1396;  // the year of index 0; index 1 is 1395

    int year() const;   // FirstYear - the year index
    int month() const;  // the month index
    int day() const;    // the day index
    int yearIndex() const;
    // A year is chosen, the month is 1 to 12 and the day 1 to 31.
    bool Acceptable() const;
    // Selects the Persian day, month and year of the date (its own wall-clock date). A year
    // the list does not offer selects no year.
    void SetBirthDate(const Core::Time::DateTime& date);

    void BindFields(engine::ui::FieldBinder& binder) override;
    engine::ui::Dropdown* yearDropdown() const { return _yearDropdown; }
    engine::ui::Dropdown* monthDropdown() const { return _monthDropdown; }
    engine::ui::Dropdown* dayDropdown() const { return _dayDropdown; }

private:
    engine::ui::Dropdown* _yearDropdown = nullptr;
    engine::ui::Dropdown* _monthDropdown = nullptr;
    engine::ui::Dropdown* _dayDropdown = nullptr;
};

}  // namespace Mafia::Presentation::Main::RegistrationPage
