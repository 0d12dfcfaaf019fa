/*
 * Follows message boxes from creation to destruction, both those of the message box service and
 * those made by key from the dialog catalogue. A press on a button, a back key or a tap goes
 * through the input driver, the box runs its action and starts its closing animation, and the
 * popup count drops when that animation ends. Tests therefore step a frame after showing a box and
 * wait 0.3 seconds after closing it before they count popups.
 */
#include "dialogs_support.hpp"

#include "Plugins/PersianSupport/PersianText.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace DialogsTest;
using Mafia::Presentation::Main::Dialogs::MessageBox;

namespace {

// Hidden buttons stay in the box's list, so the labels are filtered by the active flag. They come
// out in button order.
std::vector<std::string> ShownLabels(const MessageBox& box) {
    std::vector<std::string> out;
    for (const auto& b : box.buttons())
        if (b.button->gameObject().activeSelf()) out.push_back(b.text->persianText());
    return out;
}

}  // namespace

TEST_F(DialogScene, AButtonHidesTheBoxActsOnceAndTheBoxLeavesWhenItsAnimationEnds) {
    int retries = 0;
    auto& box = messageBoxes->Retry("پیام", [&] { ++retries; }, "خطا ");
    EXPECT_EQ(messageBoxes->lastMessageBox(), &box);
    EXPECT_EQ(popups(), 1u);
    Step();
    ASSERT_EQ(box.gameObject().parent(), t.scene().FindWithTag("MainCanvas")) << "moved under the canvas";

    Click("Canvas/MessageBox/button1");
    EXPECT_EQ(retries, 1) << "the action runs at once";
    EXPECT_TRUE(box.gameObject().GetComponent<engine::anim::Animator>()->IsInState("CloseMessageBox"));
    EXPECT_EQ(popups(), 1u) << "still on the stack while the closing animation plays";

    // The Click helper asserts that the driver delivered the press, so the closing box can still
    // be hit and must itself ignore the repeats.
    Click("Canvas/MessageBox/button1");
    Click("Canvas/MessageBox/button1");
    EXPECT_EQ(retries, 1) << "presses after the first are ignored";

    Seconds(0.3);
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(messageBoxes->lastMessageBox(), nullptr) << "a destroyed box reads as absent";
    EXPECT_EQ(retries, 1);
}

TEST_F(DialogScene, EveryFormShowsItsTextsAndButtons) {
    using Make = std::function<MessageBox&(std::function<void()>)>;
    // The counter is shared with the Simple2 row. Since it must be exactly 1 at the end, it also
    // proves that pressing the first button of that row did not run the second action.
    int second = 0;
    struct Case {
        const char* name;
        Make make;
        std::vector<std::string> labels;
        bool cancelShown;
    };
    auto& s = *messageBoxes;
    // The service methods take text, caption and action in different orders. Each lambda hides
    // that behind one signature, so the loop can hand in its own counting action.
    const std::vector<Case> cases = {
        {"Error", [&](auto a) -> MessageBox& { return s.Error("متن", "عنوان", a); }, {"باشه"}, false},
        {"Retry", [&](auto a) -> MessageBox& { return s.Retry("متن", a, "عنوان"); }, {"تلاش مجدد"}, false},
        {"RetryOrCancell", [&](auto a) -> MessageBox& { return s.RetryOrCancell("متن", a, "عنوان"); }, {"تلاش مجدد"}, true},
        {"RetryOrQuit", [&](auto a) -> MessageBox& { return s.RetryOrQuit("متن", a, "عنوان"); }, {"تلاش مجدد", "خروج"}, false},
        {"Simple1", [&](auto a) -> MessageBox& { return s.Simple("متن", "عنوان", "بله", a, true); }, {"بله"}, true},
        {"Simple2",
         [&](auto a) -> MessageBox& { return s.Simple("متن", "عنوان", "بله", a, "خیر", [&] { ++second; }, false); },
         {"بله", "خیر"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int first = 0;
        auto& box = c.make([&] { ++first; });
        EXPECT_FALSE(box.isNavigationClosable);
        EXPECT_EQ(box.caption()->persianText(), "عنوان");
        EXPECT_EQ(box.message()->persianText(), "متن");
        EXPECT_EQ(ShownLabels(box), c.labels);
        EXPECT_EQ(box.cancellButton()->gameObject().activeSelf(), c.cancelShown);
        Step();
        Click("Canvas/MessageBox/button1");
        EXPECT_EQ(first, 1);
        // The closing animation has to end before the next case. Otherwise two boxes named
        // MessageBox would share the path that Click uses.
        Seconds(0.3);
        EXPECT_EQ(popups(), 0u);
    }

    // The second buttons: quit, and the second action.
    s.RetryOrQuit("متن", nullptr, "عنوان");
    Step();
    Click("Canvas/MessageBox/button2");
    EXPECT_EQ(application->quits, 1);
    Seconds(0.3);
    s.Simple("متن", "عنوان", "بله", nullptr, "خیر", [&] { ++second; }, false);
    Step();
    Click("Canvas/MessageBox/button2");
    EXPECT_EQ(second, 1);
    Seconds(0.3);
    EXPECT_EQ(popups(), 0u);
}

TEST_F(DialogScene, ANullActionOnlyHidesAndTheCancelButtonHides) {
    messageBoxes->Error("متن", "خطا ", nullptr);
    Step();
    Click("Canvas/MessageBox/button1");
    Seconds(0.3);
    EXPECT_EQ(popups(), 0u);

    int retries = 0;
    messageBoxes->RetryOrCancell("متن", [&] { ++retries; }, "خطا ");
    Step();
    Click("Canvas/MessageBox/cancel");
    Seconds(0.3);
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(retries, 0);
}

TEST_F(DialogScene, TheBackKeyClosesOnlyCatalogueDialogsMarkedClosable) {
    // The stack holds three dialogs of different kinds, and none of them shows a close button.
    // Three presses follow, enough to close all of them if each press closed one.
    messageBoxes->Error("متن", "خطا ", nullptr);
    progress->Show("", "");
    prompts->Show("", nullptr, "", "");
    Step();
    for (int i = 0; i < 3; ++i) {
        driver->PressBack();
        Step(2);
    }
    EXPECT_EQ(popups(), 3u) << "service boxes without a close button stay for their own buttons";
}

// A service box that shows its cancel button closes with the back key as that button does;
// the action of its other button does not run.
TEST_F(DialogScene, TheBackKeyPressesAServiceBoxsShownCancelButton) {
    int retries = 0;
    messageBoxes->RetryOrCancell("متن", [&] { ++retries; }, "خطا ");
    Step();
    // The counterpart to the test above: RetryOrCancell shows its cancel button, which is what
    // lets the back key close this box.
    driver->PressBack();
    Step(2);
    Seconds(0.3);
    EXPECT_EQ(popups(), 0u);
    EXPECT_EQ(retries, 0);
}

// A box from the catalogue with a question and its two answers (the group's leave warning):
// "خیر" only closes it, "بله" closes it and acts, and neither acts twice.
TEST_F(DialogScene, CatalogueBoxButtonsHideTheBoxThenAct) {
    // A fresh box is made in each round, as the one before was destroyed on closing. The answer
    // without an action goes first, then the one that counts.
    for (const char* pressed : {"button2", "button1"}) {
        SCOPED_TRACE(pressed);
        int yes = 0;
        auto* box = dialogs->Get<MessageBox>("ColorfulMessageBox");
        ASSERT_NE(box, nullptr);
        box->SetButtons("بله", [&] { ++yes; }, "خیر", nullptr, false).SetCaption("هشدار").SetText("میخوای از این گروه خارج بشی؟");
        box->Show();
        Step();
        const std::string button = std::string("Canvas/ColorfulMessageBox/") + pressed;
        Click(button);
        EXPECT_TRUE(box->isHiding()) << "the press starts the closing animation";
        Click(button);  // a second press while it closes
        Seconds(0.3);
        EXPECT_EQ(popups(), 0u);
        // Two presses on button1 give 1, not 2, and two on button2 give 0.
        EXPECT_EQ(yes, std::string(pressed) == "button1" ? 1 : 0);
    }
}

TEST_F(DialogScene, ABoxThatKeepsOpenOnlyActs) {
    int updates = 0;
    auto* box = dialogs->Get<MessageBox>("ColorfulMessageBox");
    ASSERT_NE(box, nullptr);
    // With this flag a press runs the action and skips the hiding, so the guard against repeated
    // presses doesn't apply: two clicks count 2 and the box stays on the stack.
    box->keepsOpen = true;
    box->SetButtons("آپدیت", [&] { ++updates; }, false).Show();
    Step();
    Click("Canvas/ColorfulMessageBox/button1");
    Click("Canvas/ColorfulMessageBox/button1");
    Seconds(0.3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(popups(), 1u);
}

TEST_F(DialogScene, CatalogueDialogsAreMadeAnewAndCloseByBackOnlyWhenClosable) {
    auto* first = dialogs->Get<MessageBox>("colorfulmessagebox");
    ASSERT_NE(first, nullptr) << "keys match without regard to case";
    EXPECT_NE(dynamic_cast<Mafia::Presentation::Main::Dialogs::ColorfulMessageBox*>(first), nullptr);
    EXPECT_EQ(popups(), 0u) << "not shown until the caller shows it";
    first->SetButtons("بله", [] {}, false).SetCaption("  ").SetText("متن").Show();
    EXPECT_FALSE(first->caption()->gameObject().activeSelf()) << "a blank caption hides the caption line";
    Step();
    driver->PressBack();
    Step(2);
    EXPECT_EQ(popups(), 1u) << "not closable unless the caller says so";

    // The reference is taken while the box lives. After the close the raw pointer dangles, and
    // only the reference can still be asked whether the object exists.
    auto firstRef = engine::MakeRef(*first);
    first->isNavigationClosable = true;
    driver->PressBack();
    Step(2);
    EXPECT_EQ(popups(), 0u);
    Step();
    auto* second = dialogs->Get<MessageBox>("ColorfulMessageBox");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(firstRef.IsAlive()) << "a closed dialog is destroyed, never reused";

    // Emptying the log first ties the messages below to these two lookups.
    t.engine->log().Clear();
    EXPECT_EQ(dialogs->Get<MessageBox>("NoSuchDialogBox"), nullptr);
    EXPECT_TRUE(t.engine->log().Contains("NoSuchDialogBox"));
    // This key is in the catalogue but its layout doesn't exist, while the key before it isn't
    // listed at all. Both give null and a log line with the key.
    EXPECT_EQ(dialogs->Get<MessageBox>("BrokenDialogBox"), nullptr);
    EXPECT_TRUE(t.engine->log().Contains("BrokenDialogBox"));
    // Asking for an existing dialog as the wrong type throws, unlike the unknown key, which
    // returns null.
    EXPECT_THROW(dialogs->Get<Mafia::Presentation::Main::Dialogs::ProgressDialog>("ColorfulMessageBox"),
                 std::invalid_argument);
}

TEST_F(DialogScene, FewerButtonsAfterMoreHideTheRestAndDropOldListeners) {
    auto* box = dialogs->Get<MessageBox>("ContactUsMessageBox");
    ASSERT_NE(box, nullptr);
    // Slots 1 to 4 belong to the first set of buttons and slot 0 to the single button that
    // replaces them. A listener left on button1 would turn the expected 1, 0, 0, 0, 0 into 1, 1,
    // 0, 0, 0.
    std::vector<int> hits(5, 0);
    box->SetButtons("۱", [&] { ++hits[1]; }, "۲", [&] { ++hits[2]; }, "۳", [&] { ++hits[3]; }, "۴", [&] { ++hits[4]; }, true);
    EXPECT_EQ(ShownLabels(*box).size(), 4u);
    box->SetButtons("تنها", [&] { ++hits[0]; }, false);
    EXPECT_EQ(ShownLabels(*box), (std::vector<std::string>{"تنها"}));
    EXPECT_FALSE(box->cancellButton()->gameObject().activeSelf());
    box->Show();
    Step();
    Click("Canvas/ContactUsMessageBox/button1");
    EXPECT_EQ(hits, (std::vector<int>{1, 0, 0, 0, 0})) << "the first button keeps no stale listener";
    // The driver is called directly because the Click helper would fail the test on a refused
    // press, which is the wanted result here.
    EXPECT_FALSE(driver->Click("Canvas/ContactUsMessageBox/button2")) << "hidden buttons cannot be pressed";
    // Two labels with one action are refused, as each button needs its own entry, even if that
    // entry is null.
    EXPECT_THROW(box->SetButtons(std::vector<std::string>{"a", "b"}, {[] {}}, false), std::invalid_argument);
}

// A box shown over a page is under the canvas from the frame it opens, its backdrop over
// the whole screen: a tap beside the box never reaches the page's button under it, and it
// closes the box only when the box shows its close button.
TEST_F(DialogScene, TheBackdropTakesTapsBesideTheBoxFromTheFrameItOpens) {
    auto& canvas = *t.scene().FindWithTag("MainCanvas");
    auto& page = canvas.CreateChild("Page");
    auto& pageRect = page.AddComponent<engine::ui::RectTransform>();
    // Anchors from 0,0 to 1,1 stretch the page over the whole canvas, so any tap that gets past
    // the box lands on its button.
    pageRect.set_anchorMin({0, 0});
    pageRect.set_anchorMax({1, 1});
    page.AddComponent<engine::ui::Image>();
    int pageTaps = 0;
    // The scoped subscription ends with this variable, so it has to live until the last tap is
    // counted.
    auto tapped = page.AddComponent<engine::ui::Button>().onClick.SubscribeScoped([&] { ++pageTaps; });
    // Half the width and a tenth of the height: a point outside the box but on the page.
    const engine::ui::Vector2 beside{engine::ui::Screen::width() * 0.5f, engine::ui::Screen::height() * 0.1f};

    for (const bool closable : {false, true}) {
        SCOPED_TRACE(closable ? "with its close button" : "without a close button");
        auto* box = dialogs->Get<MessageBox>("ColorfulMessageBox");
        ASSERT_NE(box, nullptr);
        box->SetButtons("بله", [] {}, closable).SetText("متن").Show();
        // No Step comes between Show and these checks, because a frame of delay would leave the
        // page open to a tap.
        EXPECT_EQ(box->gameObject().parent(), &canvas) << "under the canvas before any frame ran";
        const auto* hit = driver->eventSystem().RaycastTopmost(beside);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), "backdrop");

        driver->Tap(beside);
        Step(2);
        EXPECT_EQ(pageTaps, 0);
        Seconds(0.3);
        EXPECT_EQ(popups(), closable ? 0u : 1u);
        // The box without a close button survives the tap and is hidden by hand, so that the
        // second round starts with an empty stack.
        if (!closable) {
            box->Hide();
            Seconds(0.3);
        }
        ASSERT_EQ(popups(), 0u);
    }
    // Without this tap, zero page taps could also mean that the point never hits the page.
    driver->Tap(beside);
    Step(2);
    EXPECT_EQ(pageTaps, 1) << "the page takes the tap once the box is gone";
}
