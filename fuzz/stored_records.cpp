// The records kept on the device, read as the stores read them back at the next start: every
// record type of the storage configuration, and the index of stored ids of an entity name.

#include "JsonRoundTrip.hpp"

#include "Scripts/DataAccess/RecordType.hpp"
#include "Scripts/Domain/Account/OAuthTokens.hpp"
#include "Scripts/Domain/PendingRequests/PendingRequest.hpp"
#include "Scripts/Domain/Registration/TempEmailRegistrationCredential.hpp"
#include "Scripts/Domain/Registration/TempMobileRegistrationCredential.hpp"
#include "Scripts/Domain/Settings/GeneralSettings.hpp"
#include "Scripts/Domain/Settings/HomeOfferSettings.hpp"

#include <vector>

namespace {

using Mafia::DataAccess::RecordType;
using Mafia::DataAccess::RecordTypeOf;

// A record read from the text is written back as a text that reads again to the same text.
void ReadRecord(const RecordType& type, std::string_view text) {
    const auto& serializer = Fuzz::Serializer();
    const auto record = type.read(serializer, text, nullptr);
    if (!record) return;
    const std::string written = type.write(serializer, *record);
    const auto again = type.read(serializer, written, nullptr);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(type.write(serializer, *again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Domain = Mafia::Domain;
    const auto text = Fuzz::AsText(data, size);
    ReadRecord(RecordTypeOf<Domain::Account::OAuthTokens>(), text);
    ReadRecord(RecordTypeOf<Domain::PendingRequests::PendingRequest>(), text);
    ReadRecord(RecordTypeOf<Domain::Registration::TempEmailRegistrationCredential>(), text);
    ReadRecord(RecordTypeOf<Domain::Registration::TempMobileRegistrationCredential>(), text);
    ReadRecord(RecordTypeOf<Domain::Settings::GeneralSettings>(), text);
    ReadRecord(RecordTypeOf<Domain::Settings::SpecialOfferSetting>(), text);
    ReadRecord(RecordTypeOf<Domain::Settings::StarterPacksSetting>(), text);
    Fuzz::DecodeAndRoundTrip<std::vector<std::string>>(text);
    return 0;
}
