/*
 * Stores bools, numbers and strings as text in the preferences store and reads them back with a
 * default. The typed setters format the value and hand it straight to the store; the typed getters
 * go through GetText, then parse. A value that is absent, empty or unreadable gives the caller's
 * default instead of an error. Setters do not flush: that is left to Save.
 */
#include "Scripts/DataAccess/SharedPreferencesService.hpp"

#include "engine/platform/Preferences.hpp"

#include <charconv>
#include <system_error>

namespace Mafia::DataAccess {

// These texts are the stored keys, so changing one leaves values saved under the old text behind.
std::string_view KeyName(SharedPrefsKeys key) {
    switch (key) {
        case SharedPrefsKeys::GuestAccountReservation:
            return "GuestAccountReservation";
        case SharedPrefsKeys::AccessToken:
            return "AccessToken";
        case SharedPrefsKeys::RefreshToken:
            return "RefreshToken";
        case SharedPrefsKeys::IsLoggedIn:
            return "IsLoggedIn";
        case SharedPrefsKeys::AccountData:
            return "AccountData";
    }
    // Reached by a number cast to the enum that matches no member.
    return {};
}

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " 12\n" first is 1 and last is 2, so two characters remain. The result is a view into
    // the input and must not outlive it.
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the locale.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The whole (trimmed) text as a number, or nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts neither leading white space nor a plus sign, hence the trimming and
    // this step.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer check refuses trailing text: "12abc" stops at the a, and "3.5" read as an
    // integer stops at the point. A number out of range sets ec and gives nullopt too.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    // Writes the shortest text that reads back as the same value, 0.1f as "0.1", without regard to
    // the locale. The buffer is ample, as an int32 needs at most 11 characters. No terminating
    // zero is written, so the string is built from the end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

SharedPreferencesService::SharedPreferencesService(
    std::shared_ptr<Services::Serialization::ISerializerService> serializer,
    std::shared_ptr<engine::platform::Preferences> preferences)
    : _serializer(std::move(serializer)), _preferences(std::move(preferences)) {}

void SharedPreferencesService::SetText(std::string_view key, const std::string& text) {
    _preferences->SetString(key, text);
}

std::optional<std::string> SharedPreferencesService::GetText(std::string_view key) {
    if (!_preferences->HasKey(key)) return std::nullopt;
    std::string text = _preferences->GetString(key);
    // An empty text counts as no value: after Set(key, "") the string Get returns its default,
    // although the key was written.
    if (text.empty()) return std::nullopt;
    return text;
}

void SharedPreferencesService::Set(std::string_view key, bool value) {
    _preferences->SetString(key, value ? "True" : "False");
}

bool SharedPreferencesService::Get(std::string_view key, bool defaultValue) {
    const auto text = GetText(key);
    if (!text) return defaultValue;
    const std::string_view value = Trimmed(*text);
    if (EqualsIgnoringCase(value, "True")) return true;
    if (EqualsIgnoringCase(value, "False")) return false;
    // Other texts, "1" or "yes" for example, are not taken as true but give the default.
    return defaultValue;
}

void SharedPreferencesService::Set(std::string_view key, std::string_view value) {
    _preferences->SetString(key, value);
}

std::string SharedPreferencesService::Get(std::string_view key, std::string_view defaultValue) {
    auto text = GetText(key);
    // Strings come back as stored, without the trimming that bools and numbers get.
    return text ? std::move(*text) : std::string(defaultValue);
}

void SharedPreferencesService::Set(std::string_view key, std::int32_t value) {
    _preferences->SetString(key, NumberText(value));
}

std::int32_t SharedPreferencesService::Get(std::string_view key, std::int32_t defaultValue) {
    const auto text = GetText(key);
    return text ? ParseNumber<std::int32_t>(*text).value_or(defaultValue) : defaultValue;
}

void SharedPreferencesService::Set(std::string_view key, float value) {
    _preferences->SetString(key, NumberText(value));
}

float SharedPreferencesService::Get(std::string_view key, float defaultValue) {
    const auto text = GetText(key);
    return text ? ParseNumber<float>(*text).value_or(defaultValue) : defaultValue;
}

bool SharedPreferencesService::Save() { return _preferences->Save(); }

void SharedPreferencesService::Delete(std::string_view key) { _preferences->DeleteKey(key); }

// Clears the whole preferences store, not just the SharedPrefsKeys. Records that
// PreferencesStoreDataService keeps in the same store go with it.
void SharedPreferencesService::DeleteAll() { _preferences->DeleteAll(); }

bool SharedPreferencesService::Exists(std::string_view key) { return _preferences->HasKey(key); }

}  // namespace Mafia::DataAccess
