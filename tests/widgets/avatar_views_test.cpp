// The avatar view, its effect coordinates, the avatar service and factory, and the avatar
// dialog, made from the shipped layouts.

#include "widgets_support.hpp"
#include "support/Tap.hpp"

#include "Scripts/Presentation/Main/User/AvatarDialogBox.hpp"
#include "Scripts/Presentation/Main/User/AvatarEffectCoordinates.hpp"
#include "Scripts/Presentation/Main/User/AvatarItemView.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <array>
#include <optional>
#include <stdexcept>

using namespace WidgetsTest;
using Mafia::Core::Utilities::AvatarDetailsModel;
using Mafia::Presentation::Main::User::AvatarDialogBox;
using Mafia::Presentation::Main::User::AvatarEffectCoordinates;
using Mafia::Presentation::Main::User::AvatarItemView;
using Mafia::Presentation::Main::User::EffectVertex;

namespace {

// avatar, frame, number, crown
using Pictures = std::array<std::string, 4>;

// An image the view does not have is reported as "-", so a missing image can be told apart from
// one whose sprite name is empty. The order is that of Pictures.
Pictures Shown(const AvatarItemView& view) {
    auto sprite = [](engine::ui::Image* image) { return image ? image->sprite() : std::string("-"); };
    return {sprite(view.avatarImage()), sprite(view.frameImage()), sprite(view.numberImage()), sprite(view.crownImage())};
}

// Only the avatar child exists here, so the view's frame, number and crown images come back null.
constexpr const char* kBareAvatar = R"({
  "root": { "name": "Bare", "components": { "AvatarItemView": {} },
            "children": [ { "name": "avatar", "components": { "Image": {} } } ] } })";

}  // namespace

TEST_F(WidgetScene, AnAvatarShowsTheCataloguePicturesOrItsNotSupportedOnes) {
    struct Case {
        const char* name;
        std::optional<AvatarDetailsModel> look;  // none: SetAvatar(7)
        Pictures expected;
    };
    // Each part falls back by itself: avatar 99 gives avatar-unknown but leaves frame-3 and
    // crown-2 in place. The number has no field of its own and follows the frame, so frame 3 gives
    // number-3 and the unknown frame 8 gives number-unknown.
    const std::vector<Case> cases = {
        {"SetAvatar(7) is frame 0 and crown 0", std::nullopt, {"avatar-7", "frame-0", "number-0", "crown-0"}},
        {"all known", AvatarDetailsModel{.avatar = 1, .crown = 2, .frame = 3}, {"avatar-1", "frame-3", "number-3", "crown-2"}},
        {"unknown avatar", AvatarDetailsModel{.avatar = 99, .crown = 2, .frame = 3},
         {"avatar-unknown", "frame-3", "number-3", "crown-2"}},
        {"unknown frame and crown", AvatarDetailsModel{.avatar = 1, .crown = 5, .frame = 8},
         {"avatar-1", "frame-unknown", "number-unknown", "crown-unknown"}},
    };
    // One view goes through all the cases, so each look also has to replace the pictures of the
    // one before.
    auto& view = Make<AvatarItemView>("User/AvatarItemView");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.look)
            view.SetAvatar(*c.look);
        else
            view.SetAvatar(7);
        EXPECT_EQ(Shown(view), c.expected);
        // The view keeps the ids it was asked for, even those without a picture: after the
        // second-last case it shows avatar-unknown while its details still say 99.
        EXPECT_EQ(view.avatarDetails(), c.look.value_or(AvatarDetailsModel{.avatar = 7, .crown = 0, .frame = 0}));
    }

    // Avatar and frame have empty pictures of their own, while number and crown use the same
    // pictures as for an unknown id.
    view.SetEmptyAvatar();
    EXPECT_EQ(Shown(view), (Pictures{"avatar-empty", "frame-empty", "number-unknown", "crown-unknown"}));
    EXPECT_EQ(view.avatarImage()->material(), "");

    // A view with the avatar image alone shows the avatar and touches nothing else.
    AddLayout("Test/BareAvatar", kBareAvatar);
    auto& bare = Make<AvatarItemView>("Test/BareAvatar");
    bare.SetAvatar(AvatarDetailsModel{.avatar = 7, .crown = 2, .frame = 3});
    EXPECT_EQ(Shown(bare), (Pictures{"avatar-7", "-", "-", "-"}));
    bare.SetEmptyAvatar();
    EXPECT_EQ(Shown(bare), (Pictures{"avatar-empty", "-", "-", "-"}));
}

// Avatar 7 has the material "glow" and avatar 1 has none, so switching between them turns the
// effect on and off.
TEST_F(WidgetScene, TheEffectCoordinatesFollowTheAvatarsMaterial) {
    auto& view = Make<AvatarItemView>("User/AvatarItemView");
    auto& image = *view.avatarImage();
    // Looked up anew at each call, because the component does not exist until the first avatar
    // with a material is set.
    auto effect = [&] { return image.GetComponent<AvatarEffectCoordinates>(); };

    view.SetAvatar(1);
    EXPECT_EQ(effect(), nullptr) << "no material, no effect component";
    // Taken before the change to avatar 7, so that a rise in the version can only come from what
    // follows.
    auto rebuilt = image.verticesVersion();

    view.SetAvatar(7);
    EXPECT_EQ(image.material(), "glow");
    ASSERT_NE(effect(), nullptr);
    EXPECT_TRUE(effect()->enabled());
    EXPECT_GT(image.verticesVersion(), rebuilt) << "the geometry is rebuilt";

    view.SetAvatar(1);
    EXPECT_EQ(image.material(), "");
    ASSERT_NE(effect(), nullptr) << "kept, switched off";
    EXPECT_FALSE(effect()->enabled());

    view.SetAvatar(7);
    EXPECT_TRUE(effect()->enabled());
    // The second switch to avatar 7 enables the kept component again. Adding another one each time
    // would give two here.
    EXPECT_EQ(image.gameObject().GetComponents<AvatarEffectCoordinates>().size(), 1u);
}

TEST_F(WidgetScene, TheEffectCoordinatesNormaliseVertexPositionsOverTheMeshBounds) {
    auto& effect = canvas->CreateChild("effect").AddComponent<AvatarEffectCoordinates>();
    t.Step();
    // uv1 starts at 9 in all four parts, a value the normalised results never have, so it shows
    // whether ModifyMesh wrote to a vertex.
    auto mesh = [](std::vector<engine::ui::Vector3> positions) {
        std::vector<EffectVertex> out;
        for (auto p : positions) out.push_back({p, {9, 9, 9, 9}});
        return out;
    };
    using V4 = engine::ui::Vector4;

    // The bounds run from -50 to 50 in x and from -20 to 20 in y, so the vertex at (0, 0) gets
    // 50/100 = 0.5 and 20/40 = 0.5. In the expected values z is 1 and w is 0 for each vertex.
    auto quad = mesh({{-50, -20}, {-50, 20}, {50, 20}, {50, -20}, {0, 0}});
    effect.ModifyMesh(quad);
    const std::vector<V4> expected = {{0, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 0, 1, 0}, {0.5f, 0.5f, 1, 0}};
    for (std::size_t i = 0; i < quad.size(); ++i) EXPECT_EQ(quad[i].uv1, expected[i]) << i;

    // Every vertex on one x: that coordinate is 0 for all (the width counts as 0.0001).
    auto line = mesh({{5, 0}, {5, 10}, {5, 40}});
    effect.ModifyMesh(line);
    for (const auto& v : line) EXPECT_EQ(v.uv1.x, 0.0f);
    // The y axis is still normalised over its own range: 10 of 0 to 40 is 0.25.
    EXPECT_EQ(line[1].uv1.y, 0.25f);

    // A switched-off component leaves the mesh as it was.
    effect.set_enabled(false);
    auto untouched = mesh({{0, 0}, {1, 1}});
    effect.ModifyMesh(untouched);
    EXPECT_EQ(untouched[1].uv1, (V4{9, 9, 9, 9}));
    std::vector<EffectVertex> none;
    effect.ModifyMesh(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(WidgetScene, TheAvatarServiceMakesANewViewShowingTheAvatarAndItsButtonReportsIt) {
    auto service = container->Resolve<Mafia::Services::Avatar::IAvatarService>();
    auto& first = service->Create(7);
    auto& second = service->Create(1);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(Shown(first), (Pictures{"avatar-7", "frame-0", "number-0", "crown-0"}));
    EXPECT_EQ(second.avatarDetails().avatar, 1);

    // Side by side on the canvas, where a finger reaches each.
    first.gameObject().SetParent(canvas);
    second.gameObject().SetParent(canvas);
    first.gameObject().GetComponent<engine::ui::RectTransform>()->set_anchoredPosition({-300, 0});
    second.gameObject().GetComponent<engine::ui::RectTransform>()->set_anchoredPosition({300, 0});
    t.Step();
    // Holds the addresses of the views, so the check below proves which view reported the tap and
    // not just that one did.
    std::vector<AvatarItemView*> clicked;
    first.onClick = [&](AvatarItemView& v) { clicked.push_back(&v); };
    ASSERT_NE(first.selectButton(), nullptr);
    ASSERT_TRUE(TapTest::Tap(*t.engine, first.selectButton()));
    ASSERT_TRUE(TapTest::Tap(*t.engine, second.selectButton()));  // no callback set: nothing happens
    EXPECT_EQ(clicked, (std::vector<AvatarItemView*>{&first}));
}

TEST_F(WidgetScene, AnAvatarTemplateWithoutTheViewIsAFaultAndLeavesNothingBehind) {
    AddLayout("Test/NotAnAvatar", R"({ "root": { "name": "NotAnAvatar", "components": { "Image": {} } } })");
    // The factory is built directly, so that it can be given a template that lacks the
    // AvatarItemView component.
    Mafia::Services::Avatar::AvatarFactory factory(*container, layouts->PrefabFor("Test/NotAnAvatar"));
    EXPECT_THROW(factory.Create(), std::logic_error);
    // The object is looked for only after another frame, which leaves room for a removal that
    // completes with the frame.
    t.Step();
    EXPECT_EQ(t.scene().Find("NotAnAvatar"), nullptr);
}

TEST_F(WidgetScene, TheAvatarDialogListsTheInventoryAndClosesAfterAPick) {
    auto* dialog = dialogs->Get<AvatarDialogBox>(AvatarDialogBox::DialogKey);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::int32_t> picked;
    // The callback gets the tapped view itself and reads the avatar id from its details.
    dialog->CreateAvatars({3, 7, 1}, [&](AvatarItemView& v) { picked.push_back(v.avatarDetails().avatar); });
    dialog->Show();
    t.Step();
    EXPECT_EQ(navigation->real->popupCount(), 1u);

    const auto views = dialog->avatarList()->GetComponentsInChildren<AvatarItemView>(true);
    ASSERT_EQ(views.size(), 3u);
    std::vector<std::string> shown;
    for (auto* v : views) shown.push_back(v->avatarImage()->sprite());
    // The views keep the order of the inventory. Avatar 3 has no picture in the catalogue but
    // still gets its entry, so views[1] is avatar 7.
    EXPECT_EQ(shown, (std::vector<std::string>{"avatar-unknown", "avatar-7", "avatar-1"}));

    ASSERT_TRUE(TapTest::Tap(*t.engine, views[1]->selectButton()));
    EXPECT_EQ(picked, (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(dialog->isHiding()) << "the closing animation runs";
    t.Step(30);  // 0.5 s: past the 0.25 s closing animation
    EXPECT_EQ(navigation->real->popupCount(), 0u);
    // The search includes inactive objects, so the dialog has to be gone and not merely hidden.
    EXPECT_TRUE(t.scene().FindObjectsOfType<AvatarDialogBox>(true).empty());
}

TEST_F(WidgetScene, TheShippedPlayerLayoutsBuildAndBindWhole) {
    // Checks the whole folder in one go and returns the problems as text; the first is printed if
    // the test fails.
    const auto problems = engine::ui::CheckLayoutFolder(LayoutsFolder("user"), registry, t.scene());
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}
