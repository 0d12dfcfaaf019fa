/*
 * Converts between three dropdown indices and a Persian date. The year list runs backwards from
 * FirstYear, so both reading and writing subtract from it, while month and day equal their index.
 * Both directions go through helpers that accept a null dropdown: it reads as index 0, which
 * Acceptable rejects, and is skipped when a date is set.
 */
#include "Scripts/Presentation/Main/RegistrationPage/BirthdaySelector.hpp"

#include "Scripts/Core/Utilities/PersianDate.hpp"
#include "engine/ui/Dropdown.hpp"

namespace Mafia::Presentation::Main::RegistrationPage {

using Core::Utilities::PersianDate;

namespace {
int IndexOf(const engine::ui::Dropdown* dropdown) { return dropdown ? dropdown->value() : 0; }

// Selects the index when the dropdown offers it, else the empty choice.
void Select(engine::ui::Dropdown* dropdown, int index) {
    if (!dropdown) return;
    const int count = static_cast<int>(dropdown->options().size());
    dropdown->set_value(index >= 0 && index < count ? index : 0);
}
}  // namespace

void BirthdaySelector::BindFields(engine::ui::FieldBinder& binder) {
    binder.Bind("yearDropdown", _yearDropdown);
    binder.Bind("monthDropdown", _monthDropdown);
    binder.Bind("dayDropdown", _dayDropdown);
}

int BirthdaySelector::yearIndex() const { return IndexOf(_yearDropdown); }
// With no year chosen this still returns 1396, so test Acceptable before using it.
int BirthdaySelector::year() const { return FirstYear - yearIndex(); }
int BirthdaySelector::month() const { return IndexOf(_monthDropdown); }
int BirthdaySelector::day() const { return IndexOf(_dayDropdown); }

bool BirthdaySelector::Acceptable() const {
    return yearIndex() != 0 && month() >= 1 && month() <= 12 && day() >= 1 && day() <= 31;
}

void BirthdaySelector::SetBirthDate(const Core::Time::DateTime& date) {
    Select(_dayDropdown, PersianDate::GetPersianDay(date));
    Select(_monthDropdown, PersianDate::GetPersianMonth(date));
    // Year 1370 gives index 26; 1396 gives 0 and later years go negative, which Select turns into
    // the empty choice.
    Select(_yearDropdown, FirstYear - PersianDate::GetPersianYear(date));
}

}  // namespace Mafia::Presentation::Main::RegistrationPage
