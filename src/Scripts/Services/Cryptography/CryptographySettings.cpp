/*
 * Reads the encryption settings from a JSON file and accepts them only if each text has its exact
 * length and character set. Load runs read, parse, member decoding and validation in that order
 * and stops at the first failure, so a returned record has passed Validate. Error texts carry the
 * file's name and a general reason.
 */
#include "Scripts/Services/Cryptography/CryptographySettings.hpp"

#include "Scripts/Services/Serialization/JsonCodec.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"

#include <boost/json/value.hpp>

#include <algorithm>

namespace Mafia::Services::Cryptography {

namespace {
// Compares ranges directly, so the result does not depend on the locale.
bool IsAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsLowerAsciiLetter(char c) { return c >= 'a' && c <= 'z'; }

bool HasForm(const std::string& text, std::size_t size, bool (*allowed)(char)) {
    // The length must match exactly, so an empty text fails although all_of accepts an empty
    // range.
    return text.size() == size && std::all_of(text.begin(), text.end(), allowed);
}

bool Fail(std::string* error, std::string message) {
    // Callers may pass null when they do not want the reason.
    if (error != nullptr) *error = std::move(message);
    return false;
}
}  // namespace

std::string CryptographySettings::Validate() const {
    // The first text that fails decides the message; later ones are not examined.
    if (!HasForm(password, 9, IsLowerAsciiLetter)) return "the password is not 9 lower-case ASCII letters";
    if (!HasForm(salt, 16, IsAsciiLetterOrDigit)) return "the salt is not 16 ASCII letters and digits";
    if (!HasForm(vector, 16, IsAsciiLetterOrDigit))
        return "the initialisation vector is not 16 ASCII letters and digits";
    return {};
}

std::optional<CryptographySettings> CryptographySettings::Load(const std::filesystem::path& file, std::string* error) {
    const std::string name = file.filename().string();
    std::error_code readError;
    const auto text = engine::platform::ReadWholeFile(file, readError, 64 * 1024);
    if (!text) {
        Fail(error, "cannot read " + name + " (" + readError.message() + ")");
        return std::nullopt;
    }
    boost::json::value json;
    std::string reason;
    CryptographySettings settings;
    // The reader's messages may quote a value: keep them out of the error text.
    if (!Serialization::ParseJson(*text, json, &reason) || !Serialization::ReadJson(json, settings, &reason)) {
        Fail(error, name + " is not a JSON object of the three settings");
        return std::nullopt;
    }
    // Parsing proves only the record's shape; lengths and characters are checked here.
    if (auto problem = settings.Validate(); !problem.empty()) {
        Fail(error, name + ": " + problem);
        return std::nullopt;
    }
    return settings;
}

std::optional<CryptographySettings> CryptographySettings::LoadFromAssets(
    const engine::platform::DataDirectory& directory, std::string* error) {
    return Load(directory.assetsPath() / AssetPath, error);
}

}  // namespace Mafia::Services::Cryptography
