// Version texts, their order and the update decision against the installed version.

#include "Scripts/Services/Version/Version.hpp"
#include "Scripts/Services/Version/VersionService.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/DeviceInfo.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Mafia::Services::Version::Version;
using Mafia::Services::Version::VersionService;
using Mafia::Services::Version::VersionValidationResult;

// Pins down how a version text becomes three integers, how two versions compare, and which update
// result follows from the installed, minimum and target versions. The parsing tests go through
// ErrorOf, which turns either outcome into one string: the message of a std::invalid_argument, or
// "parsed " plus the value, so a text that unexpectedly parses shows up in the failure. The
// service tests share one DeviceInfo with the VersionService, so the installed version must be set
// on it before Validate is called.
std::string ErrorOf(std::optional<std::string_view> text) {
    try {
        Version v(text);
        return "parsed " + v.ToString();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

TEST(VersionParsing, ReadsTheFirstThreePieces) {
    struct Case {
        const char* text;
        int major, minor, patch;
    };
    // 2147483647 is the largest signed 32-bit value and must still parse; the refusal cases use
    // the number one above it.
    const Case cases[] = {
        {"1.4.2", 1, 4, 2},
        {"0.0.0", 0, 0, 0},
        {"10.20.30.40", 10, 20, 30},   // further pieces ignored
        {"1.2.3.beta", 1, 2, 3},       // even when they are not numbers
        {"01.002.0003", 1, 2, 3},
        {"2147483647.0.1", 2147483647, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Version v{std::string_view(c.text)};
        EXPECT_EQ(v.Major, c.major);
        EXPECT_EQ(v.Minor, c.minor);
        EXPECT_EQ(v.Patch, c.patch);
        EXPECT_EQ(Version(c.major, c.minor, c.patch).ToString(), std::to_string(c.major) + "." +
                                                                     std::to_string(c.minor) + "." +
                                                                     std::to_string(c.patch));
    }
    // Leading zeros are lost in the integers: the text is rebuilt from the numbers and does not
    // echo the input.
    EXPECT_EQ(Version(std::string_view("01.02.03")).ToString(), "1.2.3");
}

TEST(VersionParsing, RefusesWhatIsNotAVersion) {
    struct Case {
        std::optional<std::string_view> text;
        const char* error;
    };
    // The text must contain the pattern, and then the first three dot-separated pieces must be
    // integers. "x.1.2.3" passes the first check through 1.2.3 but fails the second, as its first
    // piece is "x"; "1.2.3-beta" fails on the piece "3-beta".
    const Case cases[] = {
        {std::nullopt, "version"},
        {"", "Version string format is invalid. ()"},
        {"1.2", "Version string format is invalid. (1.2)"},
        {"1..2.3", "Version string format is invalid. (1..2.3)"},
        {"a.b.c", "Version string format is invalid. (a.b.c)"},
        // The pattern is found, but a piece is not a number.
        {"1.2.3-beta", "Input string was not in a correct format."},
        {"v1.2.3", "Input string was not in a correct format."},
        {"x.1.2.3", "Input string was not in a correct format."},
        {"2147483648.0.0", "Value was either too large or too small for an Int32."},
        // Persian digits are digits to the pattern but not to the integer parsing.
        {"\xDB\xB1.\xDB\xB2.\xDB\xB3", "Input string was not in a correct format."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? std::string(*c.text) : "(none)");
        EXPECT_EQ(ErrorOf(c.text), c.error);
    }
}

// Read left < right as "left is not newer than right"; code that needs strictly older has to rule
// out equality itself. The first part that differs decides: {1, 2, 9} is below {1, 3, 0} although
// 9 is greater than 0.
TEST(VersionOrder, EqualCountsAsLess) {
    struct Case {
        Version left, right;
        bool less;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {1, 2, 4}, true},
        {{1, 2, 4}, {1, 2, 3}, false},
        {{1, 2, 9}, {1, 3, 0}, true},
        {{1, 3, 0}, {1, 2, 9}, false},
        {{1, 9, 9}, {2, 0, 0}, true},
        {{2, 0, 0}, {1, 9, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left.ToString() + " vs " + c.right.ToString());
        EXPECT_EQ(c.left < c.right, c.less);
        EXPECT_EQ(c.right > c.left, c.less);  // greater is less with the operands swapped
    }
}

class VersionServiceTest : public ::testing::Test {
protected:
    // The dir member, though declared below, is initialised before this body runs. The device is
    // kept here as well as handed to the service, so a test can change the installed version
    // afterwards.
    VersionServiceTest() {
        std::filesystem::create_directories(dir);
        engine::platform::DataDirectory data(dir, dir);
        device = std::make_shared<engine::platform::DeviceInfo>(data);
        service = std::make_unique<VersionService>(device);
    }
    // The error_code overload reports file system errors without throwing; an exception leaving a
    // destructor would end the test program.
    ~VersionServiceTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("startpage-version-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<engine::platform::DeviceInfo> device;
    std::unique_ptr<VersionService> service;
};

TEST_F(VersionServiceTest, ValidateBetweenMinimumAndTarget) {
    struct Case {
        const char* application;
        const char* minimum;
        const char* target;
        VersionValidationResult expected;
    };
    using R = VersionValidationResult;
    // Below the minimum is forced, else below the target is optional, else nothing. With 2.3.1
    // installed, minimum 3.0.0 and target 3.0.0 meet both conditions and forced wins. A target of
    // 2.3.0 does not ask for a downgrade.
    const Case cases[] = {
        {"2.3.1", "2.3.1", "2.3.1", R::NoUpdatesAvailable},
        {"2.3.1", "2.3.1", "2.4.0", R::OptionalUpdateAvailable},
        {"2.3.1", "2.3.2", "2.4.0", R::ForcedUpdateAvailable},
        {"2.3.1", "2.0.0", "2.3.0", R::NoUpdatesAvailable},
        {"2.3.1", "2.0.0", "3.0.0", R::OptionalUpdateAvailable},
        {"2.3.1", "3.0.0", "3.0.0", R::ForcedUpdateAvailable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.application) + " min " + c.minimum + " target " + c.target);
        device->set_applicationVersion(c.application);
        EXPECT_EQ(service->Validate(c.minimum, c.target), c.expected);
    }
}

TEST_F(VersionServiceTest, ApplicationVersionAndUnparsableTexts) {
    device->set_applicationVersion("1.4.2");
    EXPECT_EQ(service->GetApplicationVersion().ToString(), "1.4.2");
    EXPECT_EQ(service->GetApplicationVersionText(), "1.4.2");
    EXPECT_EQ(service->GetVersion("3.2.1").ToString(), "3.2.1");

    // A forced result never parses the target.
    EXPECT_EQ(service->Validate("9.0.0", "garbage"), VersionValidationResult::ForcedUpdateAvailable);
    EXPECT_THROW(service->Validate("garbage", "1.0.0"), std::invalid_argument);
    // The minimum 1.0.0 is met by 1.4.2, so the decision reaches the target, and its absence
    // throws.
    EXPECT_THROW(service->Validate("1.0.0", std::nullopt), std::invalid_argument);

    // The setter accepts this text; the error appears only when the version is read.
    device->set_applicationVersion("1.4");
    EXPECT_THROW(service->GetApplicationVersion(), std::invalid_argument);
    EXPECT_THROW(service->Validate("1.0.0", "2.0.0"), std::invalid_argument);
}

}  // namespace
