/*
 * Drives a ServiceRunner frame by frame and checks the order in which queued jobs start, end and
 * have their result decided. Jobs run one at a time, High before Low and first in first out among
 * equals. When a job ends, its onFinish decides: true takes the task off the queue, false brings
 * it round again. Jobs and decisions write to a shared journal, which the tests compare as a
 * whole, so a wrong order shows up as well as a missing step. The later tests turn to the messages
 * for failed responses and the retry prompts built on them.
 */
#include "dialogs_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Presentation/ServiceRunners/RunnerCall.hpp"
#include "Scripts/Presentation/ServiceRunners/ServiceRunner.hpp"
#include "engine/ui/Button.hpp"

#include <stdexcept>
#include <string>
#include <vector>

using namespace DialogsTest;
using namespace Mafia::Presentation::ServiceRunners;
using Mafia::Services::Infrastructure::ServiceResponse;
using Journal = std::vector<std::string>;

namespace {

// The body does not run when Work is called but when the runner resumes it, so "b start" can come
// after "a decided" although both jobs were made up front. The name is taken by value and lives in
// the coroutine frame; the journal is only pointed to and must outlive the job. With 0 frames,
// start and end fall in the same resume.
engine::Job Work(Journal* journal, std::string name, int frames) {
    journal->push_back(name + " start");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    journal->push_back(name + " end");
}

engine::Job Count(int* runs) {
    ++*runs;
    // The co_return makes this function a coroutine. It has no wait, so the job ends in the same
    // resume that starts it.
    co_return;
}

engine::Job Broken(Journal* journal) {
    journal->push_back("broken start");
    // The wait moves the throw to a later frame, so the exception comes out of a resumed job and
    // not out of its first start.
    co_await engine::NextFrame();
    throw std::runtime_error("the job broke");
}

class RunnerScene : public DialogScene {
protected:
    RunnerScene() {
        auto& object = t.scene().CreateObject("ServiceRunner");
        runner = &object.AddComponent<ServiceRunner>();
        // Injection comes after AddComponent, because the runner has to be on the object for the
        // container to reach it.
        container->InjectGameObject(object);
    }
    // Each call of the returned function makes a fresh Work coroutine, which is what a task needs
    // to run more than once.
    std::function<engine::Job()> Factory(std::string name, int frames) {
        return [this, name, frames] { return Work(&journal, name, frames); };
    }
    std::function<bool()> Decide(std::string name) {
        return [this, name] {
            // The number of popups is taken at the moment of the decision, so the journal shows
            // whether the overlay was still open then. A check after the steps could not tell.
            journal.push_back(name + " decided, popups " + std::to_string(popups()));
            return true;
        };
    }

    Journal journal;
    // Not owned: the scene object made in the constructor holds the component.
    ServiceRunner* runner = nullptr;
};

}  // namespace

TEST_F(RunnerScene, TwoImportantJobsShareOneOverlayThatClosesBeforeTheFirstDecision) {
    // Run hands back the queued task, and onFinish is set on it before the first Step, so the
    // decision is in place when the job ends.
    auto a = runner->Run(Work(&journal, "a", 3), false, AsyncTaskPriority::High);
    a->onFinish = Decide("a");
    auto b = runner->Run(Work(&journal, "b", 3), false, AsyncTaskPriority::High);
    b->onFinish = Decide("b");
    // No frame has passed yet: the overlay opens as soon as the job is queued, and the second job
    // finds it open.
    EXPECT_EQ(popups(), 1u) << "one overlay for both";
    ASSERT_NE(runner->currentProgressBox(), nullptr);

    Step(20);
    EXPECT_EQ(journal, (Journal{"a start", "a end", "a decided, popups 0", "b start", "b end", "b decided, popups 0"}))
        << "the overlay is closed before the first decision and the second job runs without one";
    EXPECT_EQ(runner->queue().count(), 0u);
    EXPECT_EQ(runner->currentProgressBox(), nullptr);

    // No Step follows these two calls, so both counts tell what queueing alone does to the
    // overlay.
    runner->Run(Work(&journal, "quiet", 1), true, AsyncTaskPriority::High)->onFinish = [] { return true; };
    EXPECT_EQ(popups(), 0u) << "a silent job never shows the overlay";
    runner->Run(Work(&journal, "low", 1), false, AsyncTaskPriority::Low)->onFinish = [] { return true; };
    EXPECT_EQ(popups(), 0u) << "nor does a Low one";
}

TEST_F(RunnerScene, ASilentJobLeavesTheOverlayForTheNextImportantOne) {
    runner->Run(Work(&journal, "loud", 2), false, AsyncTaskPriority::High)->onFinish = Decide("loud");
    runner->RunAsPreProcess(Factory("pre", 1), true, AsyncTaskPriority::High, "pre")->onFinish = Decide("pre");
    Step(10);
    EXPECT_EQ(journal, (Journal{"loud start", "loud end", "loud decided, popups 0", "pre start", "pre end",
                                "pre decided, popups 0"}));

    journal.clear();
    // The order is now reversed. The loud job opens the overlay while it still waits behind the
    // silent one, so "pre" is decided with 1 popup open. The overlay closes when "loud" itself
    // ends, hence 0 at its decision.
    runner->RunAsPreProcess(Factory("pre", 1), true, AsyncTaskPriority::High, "pre")->onFinish = Decide("pre");
    runner->Run(Work(&journal, "loud", 1), false, AsyncTaskPriority::High)->onFinish = Decide("loud");
    Step(10);
    EXPECT_EQ(journal, (Journal{"pre start", "pre end", "pre decided, popups 1", "loud start", "loud end",
                                "loud decided, popups 0"}))
        << "a silent job neither waits for nor closes the overlay";
}

TEST_F(RunnerScene, AHighJobQueuedWhileALowOneRunsGoesNext) {
    runner->RunAsLowPriority(Factory("low1", 3), "low1")->onFinish = [] { return true; };
    runner->RunAsLowPriority(Factory("low2", 1), "low2")->onFinish = [] { return true; };
    // Two steps are enough to start low1 but not to end its 3 frames. The High job therefore
    // arrives in the middle of it: it does not interrupt low1, but goes ahead of low2, which was
    // queued earlier.
    Step(2);
    ASSERT_EQ(journal, (Journal{"low1 start"}));
    runner->Run(Work(&journal, "high", 1), true, AsyncTaskPriority::High)->onFinish = [] { return true; };
    Step(10);
    EXPECT_EQ(journal, (Journal{"low1 start", "low1 end", "high start", "high end", "low2 start", "low2 end"}));
}

TEST_F(RunnerScene, ADecisionOfFalseRunsTheTaskAgainOnTheNextFrame) {
    int runs = 0;
    int decisions = 0;
    auto task = runner->RunAsLowPriority([&runs] { return Count(&runs); }, "count");
    // The first two decisions are false and the third is true. The task runs once in each of the
    // first two steps and a third time within the next three, then leaves the queue; the spare
    // frames show that no fourth run follows.
    task->onFinish = [&] { return ++decisions == 3; };
    Step();
    EXPECT_EQ(runs, 1) << "no second run within the frame";
    Step();
    EXPECT_EQ(runs, 2) << "a factory task gets a new routine for each run";
    Step(3);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(runner->queue().count(), 0u);

    int once = 0;
    int again = 0;
    // Run takes a finished coroutine object, not a factory. After the first false the job has
    // already ended, so only the decision is asked again: once stays 1 while again reaches 2.
    runner->Run(Count(&once), true, AsyncTaskPriority::High)->onFinish = [&] { return ++again == 2; };
    Step(3);
    EXPECT_EQ(once, 1) << "a queued routine is resumed, not made again";
    EXPECT_EQ(again, 2);
}

// The loop ends with an empty queue and stops while the runner is disabled: work queued in
// either state still runs, once the runner is enabled.
TEST_F(RunnerScene, WorkQueuedWhileIdleOrDisabledRunsWhenEnabled) {
    // These frames let the loop end on its empty queue, so the next call has to start it again.
    Step(3);
    runner->RunAsLowPriority(Factory("idle", 1), "idle")->onFinish = [] { return true; };
    Step(3);
    ASSERT_EQ(journal, (Journal{"idle start", "idle end"}));

    runner->RunAsLowPriority(Factory("cut", 5), "cut")->onFinish = [] { return true; };
    Step(2);
    // The runner is disabled in the middle of "cut", which needs 5 frames and has had at most 2.
    // "off" is then queued while nothing is running.
    runner->set_enabled(false);
    runner->RunAsLowPriority(Factory("off", 1), "off")->onFinish = [] { return true; };
    Step(3);
    EXPECT_EQ(journal, (Journal{"idle start", "idle end", "cut start"})) << "nothing runs while disabled";
    runner->set_enabled(true);
    Step(20);
    // Only the last entry and the empty queue are checked, so the test leaves open whether "cut"
    // goes on where it stopped or starts anew.
    EXPECT_EQ(journal.back(), "off end");
    EXPECT_EQ(runner->queue().count(), 0u);
}

TEST_F(RunnerScene, AFailingJobOrDecisionIsLoggedAndTheQueueMovesOn) {
    bool decided = false;
    // The lambda assigns and returns true in one expression, so the broken task leaves the queue
    // and is not run again.
    runner->Run(Broken(&journal), true, AsyncTaskPriority::High)->onFinish = [&] { return decided = true; };
    // A decision that throws does not repeat its task: "next" appears once in the journal and
    // "last" follows it.
    runner->RunAsLowPriority(Factory("next", 1), "next")->onFinish = [] () -> bool { throw std::runtime_error("bad decision"); };
    runner->RunAsLowPriority(Factory("last", 1), "last")->onFinish = [] { return true; };
    Step(10);
    EXPECT_TRUE(decided) << "the decision runs as if the job had ended";
    EXPECT_TRUE(t.engine->log().Contains("the job broke"));
    EXPECT_TRUE(t.engine->log().Contains("bad decision"));
    EXPECT_EQ(journal, (Journal{"broken start", "next start", "next end", "last start", "last end"}));
    EXPECT_EQ(runner->queue().count(), 0u);
}

TEST_F(RunnerScene, OnRunningIsRaisedForRunAndLowPriorityOnly) {
    std::vector<std::pair<bool, AsyncTaskPriority>> raised;
    runner->onRunning.Subscribe([&](bool silent, AsyncTaskPriority p) { raised.emplace_back(silent, p); });
    // Nothing is stepped in this test, so all three tasks are still queued when the items are read
    // below.
    runner->Run(Work(&journal, "a", 0), true, AsyncTaskPriority::High);
    runner->RunAsLowPriority(Factory("b", 0), "b");
    runner->RunAsPreProcess(Factory("c", 0), false, AsyncTaskPriority::High, "c");
    // RunAsLowPriority has no silent argument, yet it reports its task as silent. The pre-process
    // task raises nothing, although it is passed as not silent and High.
    EXPECT_EQ(raised, (std::vector<std::pair<bool, AsyncTaskPriority>>{{true, AsyncTaskPriority::High},
                                                                        {true, AsyncTaskPriority::Low}}));
    EXPECT_EQ(popups(), 0u) << "a pre-process task shows no overlay";
    const auto& items = runner->queue().items();
    ASSERT_EQ(items.size(), 3u);
    // Run was given no tag, so "Job" is the one it assigns.
    EXPECT_EQ(items[0]->tag, "Job");
    EXPECT_EQ(items[1]->tag, "c") << "High before Low, first in first out among equals";
    EXPECT_EQ(items[2]->tag, "b");
    // A task compares as greater than null.
    EXPECT_EQ(items[2]->CompareTo(nullptr), 1);
}

TEST(ErrorMessageResolverTest, EveryRowOfTheTable) {
    using Mafia::Domain::Enums::ApiResultCode;
    // Starts from an empty response, so each row sets only what it is about and the rest keeps its
    // default.
    auto make = [](auto edit) {
        ServiceResponse<> r;
        edit(r);
        return r;
    };
    struct Row {
        const char* name;
        ServiceResponse<> response;
        std::string text;
    };
    // The rows also fix the order of the tests. An unreachable internet wins over the network
    // error that is set along with it, and both win over status 503. Status 503 in turn hides the
    // server's message. Other HTTP errors show that message only for code Error and only if it is
    // not blank. For a service error, ServerStopped shows its message untrimmed, or nothing when
    // there is none, while GeneralError gives way to a general text.
    const std::vector<Row> rows = {
        {"no internet", make([](auto& r) { r.MarkAsUnreachableInternet(); r.httpStatusCode = 503; }), "ارتباط با اینترنت نداری"},
        {"no server", make([](auto& r) { r.isNetworkError = true; r.httpStatusCode = 503; }), "ارتباط با سرور ممکن نیست"},
        {"a reply too large", make([](auto& r) { r.isReplyTooLarge = true; r.replySize = 40 << 20; r.httpStatusCode = 200; }),
         "پاسخ سرور بیش از حد بزرگ است"},
        {"503", make([](auto& r) { r.isHttpError = true; r.httpStatusCode = 503; r.resultCode = ApiResultCode::Error; r.errorMessage = "x"; }),
         "سرور قادر به پاسخگویی نیست"},
        {"server's message", make([](auto& r) { r.isHttpError = true; r.httpStatusCode = 500; r.resultCode = ApiResultCode::Error; r.errorMessage = "پیام سرور"; }),
         "پیام سرور"},
        {"blank message", make([](auto& r) { r.isHttpError = true; r.resultCode = ApiResultCode::Error; r.errorMessage = " \t"; }),
         "متاسفانه خطایی از سمت سرور رخ داده"},
        {"other code", make([](auto& r) { r.isHttpError = true; r.resultCode = ApiResultCode::ServerStopped; r.errorMessage = "پیام"; }),
         "متاسفانه خطایی از سمت سرور رخ داده"},
        {"server stopped", make([](auto& r) { r.isServiceError = true; r.resultCode = ApiResultCode::ServerStopped; r.errorMessage = " تعمیرات "; }),
         " تعمیرات "},
        {"server stopped, no message", make([](auto& r) { r.isServiceError = true; r.resultCode = ApiResultCode::ServerStopped; }), ""},
        {"anything else", make([](auto& r) { r.isServiceError = true; r.resultCode = ApiResultCode::GeneralError; r.errorMessage = "x"; }),
         "متاسفانه خطایی رخ داده"},
    };
    ErrorMessageResolver resolver;
    for (const auto& row : rows) EXPECT_EQ(resolver.Resolve(row.response), row.text) << row.name;
}

TEST_F(RunnerScene, RetryPromptsCarryTheResolvedMessageAndTheErrorCaption) {
    ServiceResponse<> offline;
    offline.MarkAsUnreachableInternet();
    // With NoRetry the text stands alone; the prompts below add a line break and the retry
    // question to it.
    EXPECT_EQ(runner->Message(offline, RetryMode::NoRetry), "ارتباط با اینترنت نداری");

    struct Form {
        const char* name;
        std::function<void(ServiceRunner&, const ServiceResponse<>&, std::function<void()>)> prompt;
        std::vector<std::string> labels;
        bool cancel;
    };
    // The lambdas give the three prompt methods one signature, so the same checks can run over
    // each of them. In every form the first label is the retry, the button clicked below.
    const std::vector<Form> forms = {{"PrompRetry", [](ServiceRunner& r, const ServiceResponse<>& x, std::function<void()> a) { r.PrompRetry(x, std::move(a)); }, {"تلاش مجدد"}, false},
                                     {"PrompRetryOrCancell", [](ServiceRunner& r, const ServiceResponse<>& x, std::function<void()> a) { r.PrompRetryOrCancell(x, std::move(a)); }, {"تلاش مجدد"}, true},
                                     {"PrompRetryOrQuit", [](ServiceRunner& r, const ServiceResponse<>& x, std::function<void()> a) { r.PrompRetryOrQuit(x, std::move(a)); }, {"تلاش مجدد", "خروج"}, false}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        int retries = 0;
        form.prompt(*runner, offline, [&] { ++retries; });
        auto* box = messageBoxes->lastMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->message()->persianText(), "ارتباط با اینترنت نداری\nتلاش مجدد؟");
        EXPECT_EQ(box->caption()->persianText(), "خطا ");
        std::vector<std::string> labels;
        // The box also lists buttons that are switched off, so only the active ones count as
        // shown.
        for (const auto& b : box->buttons())
            if (b.button->gameObject().activeSelf()) labels.push_back(b.text->persianText());
        EXPECT_EQ(labels, form.labels);
        EXPECT_EQ(box->cancellButton()->gameObject().activeSelf(), form.cancel);
        Step();
        Click("Canvas/MessageBox/button1");
        EXPECT_EQ(retries, 1);
        // Each form's button is looked up under the same path, so some time passes before the next
        // box is opened.
        Seconds(0.3);
    }
}

// A job that ends without calling back is a failed response for every caller: a step's own
// decision sees it, and a sign-in call offers its retry (which starts the whole call again),
// instead of leaving the player with nothing on the screen.
TEST_F(RunnerScene, AJobThatNeverAnswersIsAFailedResponseWithItsRetry) {
    // This pointer owns nothing: it is built on an empty shared_ptr and only carries the address.
    // The scene object keeps the runner, and a second owner would delete it twice.
    const std::shared_ptr<ServiceRunner> shared(std::shared_ptr<void>(), runner);
    int counted = 0;
    // The job receives its callback and drops it, so it ends without ever giving an answer.
    auto counting = [&counted](auto /*keep*/) { return Count(&counted); };

    std::vector<bool> seen;
    RunStep<ServiceResponse<>>(shared, "step", true, counting,
                               [&](const ServiceResponse<>& response) { seen.push_back(response.isSucceeded); });
    Step(3);
    // The step's decision is called exactly once, with a response that is not a success.
    EXPECT_EQ(seen, std::vector<bool>{false});

    int succeeded = 0;
    // The success handler would raise its counter if it were called, so the 0 below shows that the
    // missing answer was not taken for a success.
    RunCall<ServiceResponse<>>(
        shared, messageBoxes, {.tag = "call", .silent = true}, counting,
        [&](const ServiceResponse<>&) { return ++succeeded > 0; }, [] {});
    Step(3);
    EXPECT_EQ(succeeded, 0);
    auto* box = messageBoxes->lastMessageBox();
    ASSERT_NE(box, nullptr) << "the retry prompt is shown";
    EXPECT_EQ(box->caption()->persianText(), "خطا ");
    // One run belongs to the step and one to the call. The retry waits for the player's click and
    // does not start by itself.
    EXPECT_EQ(counted, 2) << "each job ran once";
}
