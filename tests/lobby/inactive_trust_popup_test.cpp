// Where the inactive-tick popup stands: its width follows the root (at most 520, 20 from each
// side), and its top-right corner follows the mark's bottom-right corner, 12 below it, kept 20
// inside the root; on a root too small for it the corner keeps to the root's top-right margins.

#include "Scripts/Presentation/Main/Dialogs/LobbyInactiveTrustPopup.hpp"

#include <gtest/gtest.h>

namespace {

using Mafia::Presentation::Main::Dialogs::InactiveTrustPopupGeometry;
using engine::ui::Rect;
using engine::ui::Vector2;

TEST(InactiveTrustPopupGeometry, TheWidthFollowsTheRootUpToItsPreferredWidth) {
    struct Case {
        float root, width;
    };
    for (const Case& k : {Case{1080, 520}, Case{560, 520}, Case{400, 360}, Case{40, 0}, Case{10, 0}}) {
        SCOPED_TRACE(k.root);
        EXPECT_FLOAT_EQ(InactiveTrustPopupGeometry::Width(k.root), k.width);
    }
}

TEST(InactiveTrustPopupGeometry, TheContentStaysInsideTheRootAndNeverLeavesItsTopRightOnANarrowRoot) {
    const Rect root{-540, -960, 1080, 1920};
    struct Case {
        const char* name;
        Rect root;
        Vector2 content, corner, at;
    };
    const Case cases[] = {
        {"below the mark", root, {520, 300}, {100, 200}, {100, 188}},
        {"a mark near the left edge", root, {520, 300}, {-500, 200}, {0, 188}},
        {"a mark past the right edge", root, {520, 300}, {600, 200}, {520, 188}},
        {"a mark near the bottom", root, {520, 300}, {100, -900}, {100, -640}},
        {"a mark above the top", root, {520, 300}, {100, 1000}, {100, 940}},
        {"a root narrower than the content", {-100, -960, 200, 1920}, {520, 300}, {0, 200}, {80, 188}},
        {"a root lower than the content", {-540, -100, 1080, 200}, {520, 300}, {100, 50}, {100, 80}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto at = InactiveTrustPopupGeometry::Place(k.root, k.content, k.corner);
        EXPECT_FLOAT_EQ(at.x, k.at.x);
        EXPECT_FLOAT_EQ(at.y, k.at.y);
    }
}

}  // namespace
