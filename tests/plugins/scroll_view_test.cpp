/*
 * Checks how far a scroll view's content travels for simulated drag and wheel input, and how a
 * folder object holds to the origin and dissolves into its parent. The fixture builds the view and
 * its content; the scroll tests send input through a driver, step the engine so that it takes
 * effect, and then read the content's y. The folder test shares only the canvas and the stepping.
 */
#include "ui/UiSupport.hpp"

#include "Plugins/Kavro/Runtime/Folder.hpp"
#include "Plugins/PersianSupport/KavroScrollRect.hpp"
#include "engine/ui/InputDriver.hpp"

using namespace uitest;
using Plugins::PersianSupport::KavroScrollRect;

// A 500 x 500 vertical scroll view with a 2000 high content anchored at its top.
class KavroScrollTest : public UiTest {
protected:
    KavroScrollTest() {
        auto& view = MakeTarget(canvasObject(), "Scroll", {0, 0, 500, 500});
        scroll = &view.gameObject().AddComponent<KavroScrollRect>();
        content = &MakeRect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
        scroll->set_content(content);
        scroll->set_horizontal(false);
        // With inertia the content would glide on after the drag, and its position could not be
        // compared with an exact number.
        scroll->set_inertia(false);
    }
    float y() const { return content->anchoredPosition().y; }

    KavroScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(KavroScrollTest, DragTravelIsMultipliedByTheScrollFactor) {
    InputDriver driver(*te.engine);
    ASSERT_TRUE(driver.Drag("Scroll", {0, 100}, 4));
    Step(8);
    EXPECT_NEAR(y(), 200, 1e-3f) << "a drag of 100 moves the content 200 by default";

    // The second drag starts where the first one ended: 200 + 100 * 1 = 300.
    scroll->set_scrollFactor(1.0f);
    ASSERT_TRUE(driver.Drag("Scroll", {0, 100}, 4));
    Step(8);
    EXPECT_NEAR(y(), 300, 1e-3f);
}

TEST_F(KavroScrollTest, TheWheelIsNotMultiplied) {
    // Starting at 400 leaves room to move back towards the top: 400 - 30 = 370, where a factor of
    // 2 would give 340.
    content->set_anchoredPosition({0, 400});
    Step();
    InputDriver driver(*te.engine);
    ASSERT_TRUE(driver.Scroll("Scroll", {0, 30}));
    Step(2);
    EXPECT_NEAR(y(), 370, 1e-3f) << "the wheel delta times the sensitivity only";
}

TEST_F(KavroScrollTest, FolderKeepsToTheOriginAndFlattensIntoItsParent) {
    auto& holder = MakeRect(canvasObject(), "Holder", {0, 0}, {0, 0}, {10, 10}, {0, 0}, {0.5f, 0.5f});
    auto& folderRect = MakeRect(holder.gameObject(), "Dialogs", {0, 0}, {0, 0}, {10, 10}, {30, 40}, {0.5f, 0.5f});
    auto& folder = folderRect.gameObject().AddComponent<Plugins::Kavro::Runtime::Folder>();
    // The folder must bring this scale back to 1 and its offset back to the origin within the step
    // below.
    folderRect.set_localScale({2, 2, 2});
    auto& a = folderRect.gameObject().CreateChild("A");
    auto& b = folderRect.gameObject().CreateChild("B");
    b.SetActive(false);
    Step();
    EXPECT_NEAR(folderRect.position().x, 0, 1e-3f);
    EXPECT_NEAR(folderRect.position().y, 0, 1e-3f);
    EXPECT_EQ(folderRect.localScale().x, 1);

    // Taken before Flatten, because the folder's own object is gone afterwards and only the
    // reference can still be asked about it.
    auto folderRef = engine::MakeRef(folderRect.gameObject());
    folder.Flatten();
    Step();
    EXPECT_FALSE(folderRef.IsAlive());
    EXPECT_EQ(a.parent(), &holder.gameObject());
    EXPECT_EQ(b.parent(), &holder.gameObject()) << "inactive children move too";
    EXPECT_EQ(a.name(), "Dialogs/A");
    EXPECT_EQ(b.name(), "Dialogs/B");
}
