/*
 * Declares the typed settings access that turns values into preferences text. The public Set and
 * Get overloads handle bool, string, int32 and float, while the protected functions give the base
 * class the serializer and raw text access. The using declarations matter: without them the
 * overrides here would hide the base's other overloads of the same names.
 */
#pragma once
// ISharedPreferencesService over the engine's preferences store.

#include "Scripts/DataAccess/ISharedPreferencesService.hpp"
#include "engine/Container.hpp"

#include <memory>

namespace engine::platform {
// A forward declaration is enough for the shared_ptr member; the source file includes the full
// type.
class Preferences;
}

namespace Mafia::DataAccess {

class SharedPreferencesService final : public ISharedPreferencesService {
public:
    using Inject = engine::Inject<Services::Serialization::ISerializerService, engine::platform::Preferences>;
    SharedPreferencesService(std::shared_ptr<Services::Serialization::ISerializerService> serializer,
                             std::shared_ptr<engine::platform::Preferences> preferences);

    using ISharedPreferencesService::Delete;
    using ISharedPreferencesService::Exists;
    using ISharedPreferencesService::Get;
    using ISharedPreferencesService::Set;

    void Set(std::string_view key, bool value) override;
    bool Get(std::string_view key, bool defaultValue) override;
    void Set(std::string_view key, std::string_view value) override;
    std::string Get(std::string_view key, std::string_view defaultValue) override;
    void Set(std::string_view key, std::int32_t value) override;
    std::int32_t Get(std::string_view key, std::int32_t defaultValue) override;
    void Set(std::string_view key, float value) override;
    float Get(std::string_view key, float defaultValue) override;
    bool Save() override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    bool Exists(std::string_view key) override;

protected:
    // Dereferences the pointer without a check, so the constructor must be given a serializer.
    const Services::Serialization::ISerializerService& serializer() const override { return *_serializer; }
    void SetText(std::string_view key, const std::string& text) override;
    // Gives nullopt for an empty text as well as for an absent key.
    std::optional<std::string> GetText(std::string_view key) override;

private:
    std::shared_ptr<Services::Serialization::ISerializerService> _serializer;
    std::shared_ptr<engine::platform::Preferences> _preferences;
};

}  // namespace Mafia::DataAccess
