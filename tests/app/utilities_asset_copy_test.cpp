// Placing an asset file in the persistent-data directory.

#include "Scripts/Core/Extensions/ComponentExtensions.hpp"
#include "app/utilities_support.hpp"
#include "engine/TestEngine.hpp"
#include "engine/platform/DataDirectory.hpp"
#include "engine/platform/Files.hpp"
#include "platform/TempDir.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Mafia::Core::Extensions::ComponentExtensions;

// The fixture has an assets folder with one picture in it and names a data folder that it does not
// create. Tests can therefore tell from the data folder alone whether a copy touched the disk. The
// members depend on each other in order: directory takes its paths from temp, and host refers to a
// component living in the scene of t.
class AssetCopy : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp.path() / "assets" / "share");
        // WriteFileAtomically returns an error that tests false on success, so ASSERT_FALSE here
        // means that the file was written.
        ASSERT_FALSE(engine::platform::WriteFileAtomically(temp.path() / "assets" / "share" / "invite.png", Content));
    }

    // Holds the two callback arguments, so a test can check them after the call.
    struct Outcome {
        fs::path destination;
        bool succeeded;
    };
    // Copies and returns what the callback said, which must come exactly once, inside the call.
    Outcome Copy(std::string_view name) {
        // Calls are collected in a list so that a missing or repeated callback shows in the count.
        // The list is a local captured by reference, so the callback has to come before Copy
        // returns.
        std::vector<Outcome> calls;
        ComponentExtensions::CopyStreamingAssetToPersistence(host, directory, name,
                                                             [&calls](const fs::path& destination, bool succeeded) {
                                                                 calls.push_back({destination, succeeded});
                                                             });
        EXPECT_EQ(calls.size(), 1u) << name;
        // EXPECT_EQ does not stop the function, so a missing callback needs a stand-by result
        // here; front() on an empty vector is undefined.
        return calls.empty() ? Outcome{{}, false} : calls.front();
    }

    // Returns nullopt for a file that cannot be read, which keeps that apart from a file that is
    // there but empty.
    std::optional<std::string> Read(const fs::path& file) {
        std::error_code error;
        return engine::platform::ReadWholeFile(file, error);
    }

    // The length is given because the text has a zero byte inside: 8 bytes before it, the zero,
    // and 6 after it make 15. Without the length the view would end after 8 bytes, and the test
    // would not notice a copy that stops at a zero.
    static constexpr std::string_view Content{"\x89PNG\r\n\x1a\n\0binary", 15};
    platform_test::TempDir temp;
    engine::platform::DataDirectory directory{temp.path() / "data", temp.path() / "assets"};
    enginetest::TestEngine t;
    UtilitiesTest::Host& host = t.scene().CreateObject("Share").AddComponent<UtilitiesTest::Host>();
};

TEST_F(AssetCopy, CopiesTheBytesOnceAndKeepsAFileThatIsThere) {
    const Outcome first = Copy("share/invite.png");
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.destination, temp.path() / "data" / "share" / "invite.png");
    EXPECT_EQ(Read(first.destination), std::string(Content));
    // The picture is the only entry, so no temporary file from the write stays beside it.
    EXPECT_EQ(platform_test::Listing(temp.path() / "data" / "share"), std::vector<std::string>{"invite.png"});

    // A file already there is what the caller gets, untouched.
    ASSERT_FALSE(engine::platform::WriteFileAtomically(first.destination, "edited"));
    // Success means that a usable file is at the destination, not that bytes were copied by this
    // call.
    const Outcome second = Copy("share/invite.png");
    EXPECT_TRUE(second.succeeded);
    EXPECT_EQ(Read(second.destination), "edited");
}

TEST_F(AssetCopy, AFailedReadIsReportedAndLeavesNoFile) {
    const Outcome missing = Copy("share/missing.png");
    EXPECT_FALSE(missing.succeeded);
    // The destination is reported even though the copy failed; only a refused name comes back with
    // an empty path.
    EXPECT_EQ(missing.destination, temp.path() / "data" / "share" / "missing.png");
    EXPECT_FALSE(fs::exists(missing.destination));
    EXPECT_TRUE(t.engine->log().Contains("could not be read"));

    // The asset appears later (an update shipped it): the next call copies it.
    ASSERT_FALSE(engine::platform::WriteFileAtomically(temp.path() / "assets" / "share" / "missing.png", "late"));
    // The earlier failure must not be remembered, nor have left an empty file that would now be
    // taken for the asset.
    EXPECT_TRUE(Copy("share/missing.png").succeeded);
    EXPECT_EQ(Read(missing.destination), "late");
}

TEST_F(AssetCopy, AFailedWriteIsReportedAndLeavesNoPartialFile) {
    // The destination folder cannot be made: a file stands where it should be.
    ASSERT_FALSE(engine::platform::CreateOwnerOnlyDirectories(temp.path() / "data"));
    // A plain file called "share" takes the place of the folder that the copy needs to create.
    ASSERT_FALSE(engine::platform::WriteFileAtomically(temp.path() / "data" / "share", "in the way"));
    const Outcome blocked = Copy("share/invite.png");
    EXPECT_FALSE(blocked.succeeded);
    // Only the blocking file is listed, so the failed write left nothing next to it.
    EXPECT_EQ(platform_test::Listing(temp.path() / "data"), std::vector<std::string>{"share"});
    EXPECT_TRUE(t.engine->log().Contains("could not be written"));

    // A folder where the file should be is not taken for the file.
    fs::remove(temp.path() / "data" / "share");
    // A directory now has the exact name of the destination. A bare test for existence would
    // report it as a file already copied.
    fs::create_directories(temp.path() / "data" / "share" / "invite.png");
    EXPECT_FALSE(Copy("share/invite.png").succeeded);
}

TEST_F(AssetCopy, NamesThatLeaveTheirFolderCopyNothing) {
    // This file really exists above the assets folder, so a refusal cannot be mistaken for a
    // failed read.
    ASSERT_FALSE(engine::platform::WriteFileAtomically(temp.path() / "secret.txt", "outside the assets"));
    // The names climb out directly, climb out after first going down, are absolute, are empty, or
    // end without a file name. The last one has a zero byte inside and needs its explicit length
    // of 3 to keep it.
    for (std::string_view name : {std::string_view("../secret.txt"), std::string_view("share/../../secret.txt"),
                                  std::string_view("/etc/hostname"), std::string_view(""), std::string_view("share/"),
                                  std::string_view("a\0b", 3)}) {
        const Outcome refused = Copy(name);
        EXPECT_FALSE(refused.succeeded) << name;
        EXPECT_TRUE(refused.destination.empty()) << name;
    }
    // Refusal comes before any work on disk: not even the data folder has been made.
    EXPECT_FALSE(fs::exists(temp.path() / "data"));
    EXPECT_EQ(platform_test::Listing(temp.path()), (std::vector<std::string>{"assets", "secret.txt"}));

    // Without a callback the copy still happens.
    ComponentExtensions::CopyStreamingAssetToPersistence(host, directory, "share/invite.png", nullptr);
    EXPECT_TRUE(fs::exists(temp.path() / "data" / "share" / "invite.png"));
}

}  // namespace
