// Asking the user for Android runtime permissions through the platform's dialog.

#include "bridges_support.hpp"

using namespace bridgestest;
using ep::PermissionOutcome;

namespace {

// The outcomes expected below are built from this same constant, so a callback that received any
// other permission name would fail the comparison.
constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

// Records the callbacks in the order they run, each with the permission name it was given. The
// returned lambdas capture `this`, so a Calls object must stay in place and outlive the last
// dialog answer that can reach it.
struct Calls {
    std::vector<std::string> seen;  // "granted", "denied:<name>", "never:<name>"
    std::function<void()> granted() {
        return [this] { seen.push_back("granted"); };
    }
    Permissions::IAndroidPermissionService::PermissionCallback denied() {
        return [this](const std::string& p) { seen.push_back("denied:" + p); };
    }
    Permissions::IAndroidPermissionService::PermissionCallback never() {
        return [this](const std::string& p) { seen.push_back("never:" + p); };
    }
};

// Compared with the whole text of the logged error, so a change of wording in the service has to
// be repeated here.
const std::string kNeverAskLog = std::string("Permission ") + kMicrophone + " denied and user requested not to ask again";

}  // namespace

TEST_F(Bridges, GrantPermissionReportsEachOfTheDialogsThreeOutcomes) {
    struct Case {
        PermissionOutcome outcome;
        std::vector<std::string> expected;
        bool grantedAfter;
        bool logged;
    };
    const std::vector<Case> cases = {
        {PermissionOutcome::Granted, {"granted"}, true, false},
        {PermissionOutcome::Denied, {std::string("denied:") + kMicrophone}, false, false},
        {PermissionOutcome::DeniedAndDontAskAgain, {std::string("never:") + kMicrophone}, false, true},
    };
    Compose();
    auto permissions = Resolve<Permissions::IAndroidPermissionService>();
    auto& dialog = ep::RuntimePermissions::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Forgets the previous case's answer. After the Granted case the permission would
        // otherwise still be held, the next request would finish without a dialog, and Answer
        // would have nothing to answer.
        dialog.Reset();
        // Errors() returns everything logged since the last clear, and the check below expects the
        // one refusal line alone.
        t.engine->log().Clear();
        Calls calls;
        permissions->GrantPermission(kMicrophone, calls.granted(), calls.denied(), calls.never());
        EXPECT_TRUE(calls.seen.empty()) << "nothing is reported before the user answers";
        ASSERT_TRUE(dialog.Answer(c.outcome));
        EXPECT_EQ(calls.seen, c.expected);
        EXPECT_EQ(permissions->PermissionGranted(kMicrophone), c.grantedAfter);
        EXPECT_EQ(dialog.openDialogs(), 0u) << "a plain grant asks once";
        // The whole error list is compared, so the refusal for good must log exactly one line.
        EXPECT_EQ(Errors() == std::vector<std::string>{kNeverAskLog}, c.logged);

        // Every callback is optional.
        dialog.Reset();
        // The reset just above makes the dialog open again, so the null callbacks are taken
        // through the same outcome as the recorded ones.
        permissions->GrantPermission(kMicrophone, nullptr, nullptr, nullptr);
        dialog.Answer(c.outcome);
    }
}

TEST_F(Bridges, GrantPermissionAlreadyGrantedAnswersAtOnceWithoutADialog) {
    Compose();
    auto permissions = Resolve<Permissions::IAndroidPermissionService>();
    // Sets the permission directly, without a request, so that dialogsShown() can be expected to
    // stay at zero.
    ep::RuntimePermissions::Instance().Grant(kMicrophone);
    Calls calls;
    permissions->GrantPermission(kMicrophone, calls.granted(), calls.denied(), calls.never());
    // The forced form takes no callback for a plain denial, because such a denial leads to another
    // question and not to a result.
    permissions->ForceGrantPermission(kMicrophone, calls.granted(), calls.never());
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"granted", "granted"}));
    EXPECT_EQ(ep::RuntimePermissions::Instance().dialogsShown(), 0u);
}

TEST_F(Bridges, ForceGrantPermissionAsksAgainAfterEachPlainDenial) {
    Compose();
    auto permissions = Resolve<Permissions::IAndroidPermissionService>();
    auto& dialog = ep::RuntimePermissions::Instance();

    // One recorder serves all the requests of this test, so it is cleared between the two
    // scenarios and counted cumulatively at the end.
    Calls calls;
    permissions->ForceGrantPermission(kMicrophone, calls.granted(), calls.never());
    EXPECT_TRUE(dialog.Answer(PermissionOutcome::Denied));
    EXPECT_TRUE(dialog.Answer(PermissionOutcome::Denied));
    EXPECT_TRUE(calls.seen.empty());
    // Each denial closes one dialog and opens the next, so one is open after two denials. The
    // first question plus two repeats gives the three dialogs counted below.
    EXPECT_EQ(dialog.openDialogs(), 1u);
    EXPECT_TRUE(dialog.Answer(PermissionOutcome::Granted));
    EXPECT_EQ(dialog.dialogsShown(), 3u) << "two denials ask three times";
    EXPECT_EQ(calls.seen, std::vector<std::string>{"granted"});
    EXPECT_EQ(dialog.openDialogs(), 0u);

    // Refused for good: reported once and logged; the platform no longer shows its dialog.
    dialog.Reset();
    calls.seen.clear();
    permissions->ForceGrantPermission(kMicrophone, calls.granted(), calls.never());
    dialog.Answer(PermissionOutcome::Denied);
    // This answers the repeated question, the second dialog since the reset. A final refusal ends
    // the loop, so no third one opens.
    dialog.Answer(PermissionOutcome::DeniedAndDontAskAgain);
    EXPECT_EQ(calls.seen, std::vector<std::string>{std::string("never:") + kMicrophone});
    EXPECT_EQ(Errors(), std::vector<std::string>{kNeverAskLog});
    EXPECT_EQ(dialog.openDialogs(), 0u);

    // The third request since the reset: it is recorded as a request but shows no dialog, hence
    // three requests against two dialogs below.
    permissions->ForceGrantPermission(kMicrophone, calls.granted(), calls.never());
    EXPECT_EQ(calls.seen.size(), 2u) << "a later request is refused at once";
    EXPECT_EQ(dialog.dialogsShown(), 2u);
    EXPECT_FALSE(permissions->PermissionGranted(kMicrophone));
    EXPECT_EQ(dialog.requests().size(), 3u) << "PermissionGranted asks nothing";
}

TEST_F(Bridges, AnAnswerThatArrivesAfterTheServiceEndedStillReachesTheCaller) {
    Compose();
    auto permissions = Resolve<Permissions::IAndroidPermissionService>();
    Calls calls;
    permissions->ForceGrantPermission(kMicrophone, calls.granted(), calls.never());
    // A restart while the dialog is open ends every service.
    Resolve<Application::IApplicationService>()->Restart();
    // The test's own pointer would keep the service alive after the restart, so it is dropped
    // before the answer comes.
    permissions.reset();

    auto& dialog = ep::RuntimePermissions::Instance();
    dialog.Answer(PermissionOutcome::Denied);  // asks again: the re-ask needs no service
    EXPECT_EQ(dialog.openDialogs(), 1u);
    dialog.Answer(PermissionOutcome::Granted);
    EXPECT_EQ(calls.seen, std::vector<std::string>{"granted"});
}
