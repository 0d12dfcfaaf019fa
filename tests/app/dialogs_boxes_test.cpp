/*
 * Checks the waiting overlay and the text prompt by running frames in the scene of DialogScene. A
 * test shows a dialog through its service, advances the clock, and then reads colours, active
 * flags, texts and the number of open popups. Time moves only when a test steps frames, so what is
 * read between two steps is the state the last call left behind.
 */
#include "dialogs_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"

#include <string>
#include <vector>

using namespace DialogsTest;

TEST_F(DialogScene, AWaitOverlayClosedWithinTheDelayNeverShowsItsBackdropOrText) {
    auto& overlay = progress->Show("در حال آماده سازی", "لطفا صبر کنید");
    EXPECT_FALSE(overlay.isNavigationClosable);
    int hidden = 0;
    overlay.onHide.Subscribe([&] { ++hidden; });
    // This is just short of the delay: the next test finds the overlay visible at 0.72 seconds.
    Seconds(0.65);
    EXPECT_EQ(overlay.backdrop()->color().a, 0.0f);
    EXPECT_FALSE(overlay.text()->gameObject().activeSelf());
    overlay.Hide();
    EXPECT_EQ(hidden, 1) << "onHide runs after the overlay left the popup stack";
    EXPECT_EQ(popups(), 0u);
    overlay.Hide();
    EXPECT_EQ(hidden, 1);
    // The hidden overlay leaves the scene only when a frame runs, so the search comes after a
    // step.
    Step();
    EXPECT_TRUE(t.scene().FindObjectsOfType<Mafia::Presentation::Main::Dialogs::ProgressDialog>(true).empty());
}

TEST_F(DialogScene, AfterTheDelayTheOverlayDarkensAndAnimatesItsDots) {
    auto& overlay = progress->Show("ignored", "ignored");
    Seconds(0.72);
    EXPECT_NEAR(overlay.backdrop()->color().a, 0.89f, 1e-6);
    EXPECT_NEAR(overlay.backdrop()->color().r, 0.046f, 1e-6);
    ASSERT_TRUE(overlay.text()->gameObject().activeSelf());
    // Each change of the text, and the frames between changes.
    std::vector<std::string> seen{overlay.text()->persianText()};
    std::vector<int> gaps;
    int sinceChange = 0;
    while (seen.size() < 6) {
        Step();
        ++sinceChange;
        if (overlay.text()->persianText() != seen.back()) {
            seen.push_back(overlay.text()->persianText());
            gaps.push_back(sinceChange);
            sinceChange = 0;
        }
        ASSERT_LT(sinceChange, 60) << "the text stopped changing";
    }
    // A change can only fall on a frame, so each gap may miss 0.3 seconds by a frame and a half.
    for (int gap : gaps) EXPECT_NEAR(gap * enginetest::kFrame, 0.3, 1.5 * enginetest::kFrame);
    const std::string w = "لطفا منتظر بمانید";
    // The cycle has four texts, from no dots to three. Six entries show it wrap round and start
    // again.
    EXPECT_EQ(seen, (std::vector<std::string>{w, w + ".", w + "..", w + "...", w, w + "."}));
}

TEST_F(DialogScene, ThePromptSendsOnlyValidInputAndStaysOpen) {
    std::vector<std::string> received;
    auto& prompt = prompts->Show("نام", [&](const std::string& s) { received.push_back(s); }, " ", "عنوان");
    // The prompt asks this test before it sends, so an empty field blocks the callback on the
    // first press.
    prompt.set_inputHasError([](const engine::ui::InputField& f) { return f.text().empty(); });
    EXPECT_FALSE(prompt.isNavigationClosable);
    EXPECT_FALSE(t.scene().Find("Canvas/PromptDialog/text")->activeSelf()) << "a blank text hides its line";
    EXPECT_FALSE(t.scene().Find("Canvas/PromptDialog/textSpace")->activeSelf());
    EXPECT_TRUE(t.scene().Find("Canvas/PromptDialog/caption")->activeSelf());
    Step();
    Seconds(0.25);
    EXPECT_NEAR(prompt.backdrop()->color().a, 0.25f, 1e-4) << "the backdrop fades in";

    Click("Canvas/PromptDialog/button1");
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(prompt.input()->isFocused()) << "a field in error gets the focus";

    auto typed = driver->Type("Canvas/PromptDialog/input", "علی");
    ASSERT_TRUE(typed) << typed.reason;
    Step(3);
    Click("Canvas/PromptDialog/button1");
    EXPECT_EQ(received, (std::vector<std::string>{"علی"}));
    EXPECT_EQ(popups(), 1u) << "closing is the caller's business";
    prompt.Hide();
    EXPECT_EQ(popups(), 0u);
    // No frame has run since Hide, so the backdrop is cleared at once and not faded out.
    EXPECT_EQ(prompt.backdrop()->color().a, 0.0f);
}
