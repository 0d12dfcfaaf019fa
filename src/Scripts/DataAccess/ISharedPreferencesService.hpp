#pragma once
// Typed values in the preferences store, every one kept as text: models as their JSON, bools
// as "True"/"False", integers as decimal digits, floats in the shortest text that reads back
// to the same value, always with a '.' whatever the device's language. Every operation takes
// a SharedPrefsKeys value (whose name is the key) or a text key. A getter returns its default
// when the key is missing, empty, or holds a text that does not parse as the asked type.
//
// The model forms are templates: the .cpp file that calls them must include
// "Scripts/Services/Serialization/JsonCodec.hpp", as for ISerializerService.

#include "Scripts/DataAccess/SharedPrefsKeys.hpp"
#include "Scripts/Services/Serialization/ISerializerService.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Mafia::DataAccess {

template <class T>
concept PreferenceModel = std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view>;

class ISharedPreferencesService {
public:
    virtual ~ISharedPreferencesService() = default;

    // Models (classes) as JSON.
    template <PreferenceModel T>
    void Set(SharedPrefsKeys key, const T& item) {
        Set(KeyName(key), item);
    }
    template <PreferenceModel T>
    void Set(std::string_view key, const T& item) {
        SetText(key, serializer().Serialize(item));
    }
    template <PreferenceModel T>
    std::optional<T> Get(SharedPrefsKeys key, std::optional<T> defaultValue = std::nullopt) {
        return Get<T>(KeyName(key), std::move(defaultValue));
    }
    template <PreferenceModel T>
    std::optional<T> Get(std::string_view key, std::optional<T> defaultValue = std::nullopt) {
        return ReadJson<T>(key, std::move(defaultValue));
    }

    // Values (enums, numbers, small structs) as JSON.
    template <class T>
    void Sets(SharedPrefsKeys key, const T& item) {
        Sets(KeyName(key), item);
    }
    template <class T>
    void Sets(std::string_view key, const T& item) {
        SetText(key, serializer().Serialize(item));
    }
    template <class T>
    T Gets(SharedPrefsKeys key, T defaultValue) {
        return Gets<T>(KeyName(key), std::move(defaultValue));
    }
    template <class T>
    T Gets(std::string_view key, T defaultValue) {
        return *ReadJson<T>(key, std::optional<T>(std::move(defaultValue)));
    }

    void Set(SharedPrefsKeys key, bool value) { Set(KeyName(key), value); }
    virtual void Set(std::string_view key, bool value) = 0;
    bool Get(SharedPrefsKeys key, bool defaultValue) { return Get(KeyName(key), defaultValue); }
    virtual bool Get(std::string_view key, bool defaultValue) = 0;

    void Set(SharedPrefsKeys key, std::string_view value) { Set(KeyName(key), value); }
    void Set(SharedPrefsKeys key, const char* value) { Set(KeyName(key), std::string_view(value)); }
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    virtual void Set(std::string_view key, std::string_view value) = 0;
    std::string Get(SharedPrefsKeys key, std::string_view defaultValue) { return Get(KeyName(key), defaultValue); }
    std::string Get(SharedPrefsKeys key, const char* defaultValue) {
        return Get(KeyName(key), std::string_view(defaultValue));
    }
    std::string Get(std::string_view key, const char* defaultValue) { return Get(key, std::string_view(defaultValue)); }
    virtual std::string Get(std::string_view key, std::string_view defaultValue) = 0;

    void Set(SharedPrefsKeys key, std::int32_t value) { Set(KeyName(key), value); }
    virtual void Set(std::string_view key, std::int32_t value) = 0;
    std::int32_t Get(SharedPrefsKeys key, std::int32_t defaultValue) { return Get(KeyName(key), defaultValue); }
    virtual std::int32_t Get(std::string_view key, std::int32_t defaultValue) = 0;

    void Set(SharedPrefsKeys key, float value) { Set(KeyName(key), value); }
    virtual void Set(std::string_view key, float value) = 0;
    float Get(SharedPrefsKeys key, float defaultValue) { return Get(KeyName(key), defaultValue); }
    virtual float Get(std::string_view key, float defaultValue) = 0;

    // Writes the preferences to disk now; false when the write failed.
    virtual bool Save() = 0;

    void Delete(SharedPrefsKeys key) { Delete(KeyName(key)); }
    virtual void Delete(std::string_view key) = 0;
    // Removes every key of the preferences store, records of the repository included.
    virtual void DeleteAll() = 0;

    bool Exists(SharedPrefsKeys key) { return Exists(KeyName(key)); }
    virtual bool Exists(std::string_view key) = 0;

protected:
    // The core of the model forms.
    virtual const Services::Serialization::ISerializerService& serializer() const = 0;
    virtual void SetText(std::string_view key, const std::string& text) = 0;
    // The stored text; nullopt when the key is missing or holds an empty text.
    virtual std::optional<std::string> GetText(std::string_view key) = 0;

private:
    template <class T>
    std::optional<T> ReadJson(std::string_view key, std::optional<T> defaultValue) {
        const auto text = GetText(key);
        if (!text) return defaultValue;
        auto value = serializer().template Deserialize<T>(*text);
        return value ? std::move(value) : std::move(defaultValue);
    }
};

}  // namespace Mafia::DataAccess
