// The device-identifier encryption (format, key derivation, failures), the hash helper, the
// GUID maker, the settings file and the device identifier itself.

#include "persistence_support.hpp"

#include "Scripts/Services/Cryptography/CryptographyService.hpp"
#include "Scripts/Services/Cryptography/CryptographySettings.hpp"
#include "Scripts/Services/SystemInfo/SystemInfoService.hpp"
#include "engine/crypto/Crypto.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/Files.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>

namespace CryptoServiceTest {
namespace {

using Mafia::Services::Cryptography::CryptographyService;
using Mafia::Services::Cryptography::CryptographySettings;
using Mafia::Services::Cryptography::ICryptographyService;

// Test values of the three settings (the shipped ones live in the asset file).
CryptographySettings TestSettings() { return {"qwertyuio", "Salt0123456789ab", "Vector0123456789"}; }

// GoogleTest builds a new fixture object for each test, so no test sees a service that another one
// used. The service gets its own copy of the three test values through the shared pointer.
class Cryptography : public testing::Test {
protected:
    CryptographyService service{std::make_shared<CryptographySettings>(TestSettings())};
};

// Cipher texts made independently of this code (a scripted key derivation and a command-line
// AES-256-CBC), so that the derivation, the vector and the padding are each pinned.
TEST_F(Cryptography, EncryptMatchesTheServersFormat) {
    struct Case {
        const char* plain;
        const char* expected;
    };
    // The lengths cover no bytes, exactly one block, exactly two blocks and multi-byte text. The
    // Persian line is 11 letters of two bytes and a space, 23 bytes, so it pads to 32 and encodes
    // to 44 characters. A change that encrypted characters instead of UTF-8 bytes would break that
    // row.
    for (const Case& c : {
             Case{"", "YH8FwRjZ1Nc0kNzi69gSZw=="},
             Case{"0123456789abcdef", "Zr/5zLgmSsxO+HWXKNvnwNN46J5fFobO3TH/bpBNrTQ="},
             Case{"3f50eda5019c9fdfdad564b528408953",
                  "UIGFKlQrHDbcMfvzuW3W/H5vYsoAUOTH0/GleOk45oXtHnodCxu1S2+Sn0bgEZeh"},
             Case{"شناسه دستگاه", "OyiLaKeuNFt/U6UFGxaGgJ79IK0ECBeSTfLuifeakHY="},
         }) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(service.Encrypt(c.plain, "qwertyuio"), c.expected);
        // Naming the AES type must give the same text as the default call above, which ties the
        // default algorithm to AES.
        EXPECT_EQ(service.Encrypt<Mafia::Services::Cryptography::Aes>(c.plain, "qwertyuio"), c.expected);
    }
}

TEST_F(Cryptography, CipherTextIsWholeBlocksWithPadding) {
    struct Case {
        std::size_t plainBytes;
        std::size_t base64Length;
    };
    // Padding adds 1 to 16 bytes, so a full block still grows by another: 15 bytes become 16 and
    // encode to 24 characters, 16 become 32 and encode to 44, 32 become 48 and encode to 64.
    for (const Case& c : {Case{0, 24}, Case{1, 24}, Case{15, 24}, Case{16, 44}, Case{17, 44}, Case{32, 64}}) {
        SCOPED_TRACE(c.plainBytes);
        EXPECT_EQ(service.Encrypt(std::string(c.plainBytes, 'x'), service.GetPassword()).size(), c.base64Length);
    }
}

TEST_F(Cryptography, DecryptReversesEncrypt) {
    const std::string password = service.GetPassword();
    // The explicit length 3 keeps the zero byte inside the last text; built from the literal alone
    // it would end after "a". The 1000-byte text pads to 1008 bytes, so the round trip also runs
    // over 63 chained blocks.
    for (const std::string& text : {std::string(), std::string("device-42"), std::string("سلام، بازیکن ۱۲۳ 🎲"),
                                    std::string(1000, 'z'), std::string("a\0b", 3)}) {
        const auto back = service.Decrypt(service.Encrypt(text, password), password);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
}

TEST_F(Cryptography, EveryDecryptionFailureHasTheOneMessage) {
    const std::string password = service.GetPassword();
    const std::string good = service.Encrypt("3f50eda5019c9fdfdad564b528408953", password);
    std::string flipped = good;
    // The plain text has 32 bytes, so the cipher text has 48 bytes and 64 characters without "=".
    // Index 59 holds the low bits of byte 44, which lies in the last block (bytes 32 to 47).
    // Swapping between "A" and "B" always changes the value yet keeps it valid Base64, so the
    // failure comes from decryption and not from decoding.
    flipped[flipped.size() - 5] = flipped[flipped.size() - 5] == 'A' ? 'B' : 'A';  // damages the last block
    struct Case {
        const char* name;
        std::string value;
        std::string password;
    };
    for (const Case& c : {Case{"wrong password", good, "asdfghjkl"}, Case{"another password length", good, "x"},
                          Case{"not Base64", "not base64!", password}, Case{"empty", "", password},
                          Case{"not whole blocks", good.substr(0, 20) + "==", password},
                          Case{"damaged last block", flipped, password}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(service.Decrypt(c.value, c.password, &error), std::nullopt);
        // The text is compared whole, so a caller can't tell a wrong password from damaged data. A
        // more detailed message for one of the cases would fail here.
        EXPECT_EQ(error, "Decrypting value with the given password failed");
        EXPECT_EQ(service.Decrypt(c.value, c.password), std::nullopt);  // no error text asked for
    }
}

TEST_F(Cryptography, EncryptOfNullIsAnArgumentError) {
    try {
        // A null value is refused, unlike the empty text, which encrypts to one block of padding.
        // The next line is reached only when nothing was thrown; an exception of another type
        // passes the handler and GoogleTest reports it as a failure.
        service.Encrypt(std::nullopt, service.GetPassword());
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "value");
    }
}

TEST_F(Cryptography, HashStringIsBase64OfTheDigest) {
    // The published test digests of "abc".
    EXPECT_EQ(service.GetHashString("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The explicit SHA-256 call repeats the digest of the plain call, so the default hash can't
    // change unnoticed.
    EXPECT_EQ(service.GetHashString<Mafia::Services::Cryptography::Sha256>("abc"),
              "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // SHA-1 gives 20 bytes and therefore 28 characters, against 44 for the 32 bytes of SHA-256.
    EXPECT_EQ(service.GetHashString<Mafia::Services::Cryptography::Sha1>("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    // Empty text is hashed like any other input and not refused.
    EXPECT_EQ(service.GetHashString("").size(), 44u);
}

TEST_F(Cryptography, SecureGuidsHaveTheGuidFormAndDiffer) {
    // The form is 32 lower-case hex digits and four hyphens, 36 characters. The match below covers
    // the whole string, so braces or upper-case digits would fail.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const auto guid = service.CreateSecureCryptographicallyGuid();
        ASSERT_TRUE(guid.has_value());
        EXPECT_TRUE(std::regex_match(*guid, form)) << *guid;
        seen.insert(*guid);
    }
    // The set drops duplicates, so it holds 50 entries only if no two of the 50 results were
    // equal.
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(Cryptography, PasswordIsTheConfiguredOne) { EXPECT_EQ(service.GetPassword(), "qwertyuio"); }

// --- the settings file -------------------------------------------------------------------------------

TEST(CryptographySettingsFile, LoadsAndChecksTheThreeTextsWithoutQuotingThem) {
    PersistenceTest::TemporaryDirectory temp;
    // The settings are looked up in "config" under the assets root, which is the second argument
    // of the data directory below. The writable data folder is a separate path.
    const auto file = temp.path() / "config" / "cryptography.json";
    std::filesystem::create_directories(file.parent_path());
    const auto write = [&](const std::string& text) {
        // The write reports an error as a true value, hence the check for false. A failed
        // assertion here leaves only the lambda, and the test goes on.
        ASSERT_FALSE(engine::platform::WriteFileAtomically(file, text));
    };

    write(R"({"password":"qwertyuio","salt":"Salt0123456789ab","vector":"Vector0123456789"})");
    const engine::platform::DataDirectory directory(temp.path() / "data", temp.path());
    std::string error;
    const auto settings = CryptographySettings::LoadFromAssets(directory, &error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->password, "qwertyuio");
    EXPECT_EQ(settings->salt, "Salt0123456789ab");
    EXPECT_EQ(settings->vector, "Vector0123456789");

    struct Case {
        const char* name;
        std::string text;
        std::string secret;  // must not be quoted in the error
    };
    // The valid form is a password of nine lower-case letters and a salt and vector of 16 letters
    // or digits. The first rows break one rule each: 8 letters, a capital, 17 characters, a
    // symbol. In the later rows the secret is a valid neighbour of the broken part, which a parser
    // message could easily quote.
    for (const Case& c : {
             Case{"short password", R"({"password":"secretpw","salt":"Salt0123456789ab","vector":"Vector0123456789"})",
                  "secretpw"},
             Case{"upper-case password",
                  R"({"password":"Qwertyuio","salt":"Salt0123456789ab","vector":"Vector0123456789"})", "Qwertyuio"},
             Case{"long salt", R"({"password":"qwertyuio","salt":"Salt0123456789abc","vector":"Vector0123456789"})",
                  "Salt0123456789abc"},
             Case{"salt with a symbol",
                  R"({"password":"qwertyuio","salt":"Salt0123456789a!","vector":"Vector0123456789"})",
                  "Salt0123456789a!"},
             Case{"missing vector", R"({"password":"qwertyuio","salt":"Salt0123456789ab"})", "Salt0123456789ab"},
             Case{"wrong type", R"({"password":"qwertyuio","salt":"Salt0123456789ab","vector":123})", "qwertyuio"},
             Case{"not JSON", R"({"password":"qwertyuio",)", "qwertyuio"},
         }) {
        SCOPED_TRACE(c.name);
        write(c.text);
        // Clearing the text first proves that this call wrote the message, and not the case before
        // it.
        error.clear();
        EXPECT_FALSE(CryptographySettings::LoadFromAssets(directory, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find(c.secret), std::string::npos) << error;
    }

    std::filesystem::remove(file);
    EXPECT_FALSE(CryptographySettings::LoadFromAssets(directory, &error).has_value());
    // Unlike the field values, the file name may appear in the message, and must when the file is
    // absent.
    EXPECT_NE(error.find("cryptography.json"), std::string::npos);
}

TEST(CryptographySettingsFile, ServiceRefusesSettingsOfTheWrongForm) {
    auto bad = std::make_shared<CryptographySettings>(TestSettings());
    // The vector must have 16 characters; with 5 the constructor throws, so no service exists that
    // would fail later at its first encryption. A null settings pointer gives the same exception
    // type.
    bad->vector = "short";
    EXPECT_THROW(CryptographyService{bad}, std::invalid_argument);
    EXPECT_THROW(CryptographyService{nullptr}, std::invalid_argument);
}

// --- the device identifier ---------------------------------------------------------------------------

TEST(SystemInfo, DeviceIdentifierIsStableForTheInstallation) {
    PersistenceTest::TemporaryDirectory temp;
    const engine::platform::DataDirectory directory(temp.path() / "data", temp.path() / "assets");
    Mafia::Services::SystemInfo::SystemInfoService first(std::make_shared<engine::platform::DeviceInfo>(directory));
    const std::string id = first.GetDeviceUniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(first.GetDeviceUniqueIdentifier(), id);
    // This service has its own DeviceInfo over the same directory, like a later start of the
    // program. An identifier kept only in the first object would differ here.
    Mafia::Services::SystemInfo::SystemInfoService later(std::make_shared<engine::platform::DeviceInfo>(directory));
    EXPECT_EQ(later.GetDeviceUniqueIdentifier(), id);

    // What the sign-in requests carry: the identifier encrypted with the configured password.
    CryptographyService crypto(std::make_shared<CryptographySettings>(TestSettings()));
    const std::string encrypted = crypto.Encrypt(id, crypto.GetPassword());
    EXPECT_EQ(encrypted.find(id), std::string::npos);
    // Decrypt returns an optional; an empty one never equals the identifier, so a failed
    // decryption fails this check too.
    EXPECT_EQ(crypto.Decrypt(encrypted, crypto.GetPassword()), id);
}

}  // namespace
}  // namespace CryptoServiceTest
