// The JSON form of every stored record type.

#include "Scripts/DataAccess/RecordType.hpp"

#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Domain/PendingRequests/PendingRequest.hpp"
#include "Scripts/Domain/Registration/TempEmailRegistrationCredential.hpp"
#include "Scripts/Domain/Registration/TempMobileRegistrationCredential.hpp"
#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "Scripts/Domain/Settings/HomeOfferSettings.hpp"
#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/Container.hpp"

#include <boost/describe/class.hpp>

#include <type_traits>
#include <utility>

namespace Mafia::DataAccess {

using Services::Serialization::ISerializerService;

namespace detail {

// The volumes travel as plain members; the record keeps them behind setters with events.
struct GeneralSettingsJson {
    std::optional<std::string> entityId;
    float musicVolume = 1.0f;
    float soundEffectVolume = 1.0f;
    float narratorVolume = 1.0f;
};
// Boost.Describe sees just the members listed here. A new volume has to be added to the struct, to
// this list and to both Write and Read of the GeneralSettings form below.
BOOST_DESCRIBE_STRUCT(GeneralSettingsJson, (), (entityId, musicVolume, soundEffectVolume, narratorVolume))

// How one type is written and read: described records directly, GeneralSettings through its
// plain form.
template <class T>
struct RecordJson {
    // The cast is unchecked: the record must really be a T. Callers keep to this by passing the
    // RecordType that belongs to the record's own type.
    static std::string Write(const ISerializerService& serializer, const Domain::Entity& record) {
        return serializer.Serialize(static_cast<const T&>(record));
    }
    static std::shared_ptr<Domain::Entity> Read(const ISerializerService& serializer, std::string_view json,
                                                std::string* error) {
        // On failure the serializer reports through `error`, which is handed on as it came, and
        // the null result tells LoadRecord to drop the entry.
        auto model = serializer.Deserialize<T>(json, error);
        if (!model) return nullptr;
        return std::make_shared<T>(std::move(*model));
    }
};

// Must stand before the instantiation of RecordTypeOf for GeneralSettings at the end, which would
// otherwise take the general form above.
template <>
struct RecordJson<Domain::Settings::GeneralSettings> {
    using Record = Domain::Settings::GeneralSettings;
    static std::string Write(const ISerializerService& serializer, const Domain::Entity& entity) {
        const auto& record = static_cast<const Record&>(entity);
        // The values are matched by position, so they must follow the member order of
        // GeneralSettingsJson. Two volumes in the wrong order would still compile, as all three
        // are floats.
        return serializer.Serialize(GeneralSettingsJson{record.entityId, record.musicVolume(),
                                                        record.soundEffectVolume(), record.narratorVolume()});
    }
    static std::shared_ptr<Domain::Entity> Read(const ISerializerService& serializer, std::string_view json,
                                                std::string* error) {
        auto model = serializer.Deserialize<GeneralSettingsJson>(json, error);
        if (!model) return nullptr;
        // The record is built empty and filled through its setters, since the volumes cannot be
        // assigned as members; the id is a plain member and is moved over.
        auto record = std::make_shared<Record>();
        record->entityId = std::move(model->entityId);
        record->set_musicVolume(model->musicVolume);
        record->set_soundEffectVolume(model->soundEffectVolume);
        record->set_narratorVolume(model->narratorVolume);
        return record;
    }
};

// True for exactly OAuthTokens; a class derived from it would not match. Switching a type on is
// compatible with its old entries, because LoadRecord still takes plain JSON. Switching one off is
// not: text such as "enc1:..." would go to the JSON reader, fail there and be removed.
template <class T>
constexpr bool kEncryptedAtRest = std::is_same_v<T, Domain::Account::OAuthTokens>;

}  // namespace detail

template <class T>
const RecordType& RecordTypeOf() {
    static_assert(std::is_base_of_v<Domain::Entity, T>, "stored records derive from Entity");
    // Declared before `type`, whose typeName is a view into this string. Both are made once per T,
    // at the first call, and live until the program ends, so callers may keep the returned
    // reference.
    static const std::string name = engine::ShortTypeName(typeid(T));
    static const RecordType type{typeid(T), name, detail::kEncryptedAtRest<T>, &detail::RecordJson<T>::Write,
                                 &detail::RecordJson<T>::Read};
    return type;
}

// The template body is visible in this source alone, so these lines create the functions other
// sources link to. Except for GeneralSettings, the listed types use the general RecordJson and
// must be readable and writable by the serializer directly.
template const RecordType& RecordTypeOf<Domain::Account::OAuthTokens>();
template const RecordType& RecordTypeOf<Domain::PendingRequests::PendingRequest>();
template const RecordType& RecordTypeOf<Domain::Registration::TempEmailRegistrationCredential>();
template const RecordType& RecordTypeOf<Domain::Registration::TempMobileRegistrationCredential>();
template const RecordType& RecordTypeOf<Domain::Settings::GeneralSettings>();
template const RecordType& RecordTypeOf<Domain::Settings::SpecialOfferSetting>();
template const RecordType& RecordTypeOf<Domain::Settings::StarterPacksSetting>();

}  // namespace Mafia::DataAccess
