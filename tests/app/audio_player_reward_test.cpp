// The reward fly-in: token counts and values, the argument errors, and a whole fly-in stepped
// frame by frame into a counter.

#include "Plugins/PersianSupport/PersianText.hpp"
#include "Scripts/Core/Utilities/RandomSource.hpp"
#include "Scripts/Presentation/Audios/CoinAnimationController.hpp"
#include "Scripts/Presentation/Audios/RewardHandler.hpp"
#include "Scripts/Presentation/Audios/RewardView.hpp"
#include "Scripts/Presentation/Audios/TextRewardView.hpp"
#include "engine/TestEngine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace RewardTest {
namespace {

using namespace Mafia::Presentation::Audios;
using engine::ui::RectTransform;

// Up to four units there is one token a unit, so small rewards have no remainder. Above that the
// share is rounded down and the last token takes what is left: 7 over 5 tokens gives 7 / 5 = 1 for
// four of them and 7 - 4 = 3 for the last. The rows sit on both sides of the steps in the count:
// 19999, 20000 and 20001 give 5, 10 and 15 tokens, 100000 and 100001 give 15 and 25.
TEST(RewardSplit, TokenCountAndValues) {
    struct Case {
        int reward;
        int count;
        int each;  // every token but the last
        int last;
    };
    const Case cases[] = {
        {1, 1, 1, 1},           {3, 3, 1, 1},          {4, 4, 1, 1},          {5, 5, 1, 1},
        {7, 5, 1, 3},           {19999, 5, 3999, 4003}, {20000, 10, 2000, 2000}, {20001, 15, 1333, 1339},
        {100000, 15, 6666, 6676}, {100001, 25, 4000, 4001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        EXPECT_EQ(RewardHandler::GetRepeat(c.reward), c.count);
        const auto values = RewardHandler::TokenValues(c.reward);
        // An assertion that stops the case, because back() below must not be called on an empty
        // vector.
        ASSERT_EQ(values.size(), static_cast<std::size_t>(c.count));
        // Written as i + 1 < size() because size() - 1 would wrap round for an empty vector. With
        // one token the body does not run and only the last value is checked.
        for (std::size_t i = 0; i + 1 < values.size(); ++i) EXPECT_EQ(values[i], c.each);
        EXPECT_EQ(values.back(), c.last);
        // Rounding must neither lose nor add anything: for 20001 the tokens are 14 x 1333 + 1339.
        EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), c.reward);
    }
}

// A canvas with the handler, a counter showing "120" at (300, 400) and a start point at (-200,
// -300). Both prefabs are replaced by factories that build the smallest usable view and note that
// they ran, so the tests can count tokens and catch the moment the label appears.
class RewardFixture : public testing::Test {
protected:
    RewardFixture() {
        auto& root = te.scene().CreateObject("Canvas");
        root.AddComponent<engine::ui::Canvas>();
        auto& handlerObject = root.CreateChild("Handler");
        handlerObject.AddComponent<RectTransform>();
        handler = &handlerObject.AddComponent<RewardHandler>();

        auto& counter = root.CreateChild("Counter");
        handler->_container = &counter.AddComponent<RectTransform>();
        handler->_container->set_anchoredPosition({300, 400});
        auto& icon = counter.CreateChild("Icon");
        icon.AddComponent<RectTransform>();
        handler->_icon = &icon.AddComponent<engine::ui::Image>();
        handler->_iconColor = {1, 0.8f, 0, 1};
        auto& text = counter.CreateChild("Text");
        text.AddComponent<RectTransform>();
        handler->_text = &text.AddComponent<Plugins::PersianSupport::PersianText>();
        handler->_text->set_persianText("120");
        // The tokens fly to the counter's own container, the same transform that shakes on
        // arrival, which is why its resting position is checked at the end of the fly-in.
        handler->_endTransform = handler->_container;

        auto& start = root.CreateChild("Start");
        this->start = &start.AddComponent<RectTransform>();
        this->start->set_anchoredPosition({-200, -300});

        // The token is made under the parent the handler passes in, so the handler's child count
        // tells how many are still in flight. The returned pointer refers to a component that
        // belongs to the scene object.
        handler->rewardPrefab = [this](engine::GameObject& parent) {
            auto& object = parent.CreateChild("Token");
            object.AddComponent<RectTransform>();
            auto& view = object.AddComponent<RewardView>();
            view.image = &object.AddComponent<engine::ui::Image>();
            ++tokensMade;
            return &view;
        };
        // Keeps the address of the label, since it is made later, during a frame, and the test has
        // no other handle on it.
        handler->textRewardPrefab = [this](engine::GameObject& parent) {
            auto& object = parent.CreateChild("Label");
            object.AddComponent<RectTransform>();
            auto& view = object.AddComponent<TextRewardView>();
            view.text = &object.AddComponent<engine::ui::Text>();
            label = &view;
            return &view;
        };
        te.Step();
    }

    // The engine holds the scene, and the pointers below only refer into it. The factories capture
    // the fixture itself, so it has to outlive the handler's use of them.
    enginetest::TestEngine te;
    RewardHandler* handler = nullptr;
    RectTransform* start = nullptr;
    // Null until the label factory has run. The tests read that as "no label yet".
    TextRewardView* label = nullptr;
    int tokensMade = 0;
};

// Both errors must be raised before any token or label is scheduled, so the test also lets time
// pass and checks that neither factory ran.
TEST_F(RewardFixture, ArgumentErrorsStartNothing) {
    EXPECT_THROW(
        {
            try {
                handler->GetReward(nullptr, 10);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Start Transform Cannot Be Null");
                // The inner handler only checks the message. Without the rethrow EXPECT_THROW
                // would see no exception and fail.
                throw;
            }
        },
        std::invalid_argument);
    for (int reward : {0, -5}) {
        try {
            handler->GetReward(start, reward);
            // Reached only when GetReward returns normally, so a value that is let through is
            // reported with its number.
            ADD_FAILURE() << reward << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "You Can't Have Zero Or Less Zero Reward");
        }
    }
    // Tokens and label appear with a delay, so checking straight after the calls would prove
    // nothing. These frames give a wrongly started fly-in time to show itself.
    te.Step(120);
    EXPECT_EQ(tokensMade, 0);
    EXPECT_EQ(label, nullptr);
}

// Runs a whole reward of 7 from the call to the last arrival, checking the order of the counter's
// texts, the delay of the label and the state everything is left in.
TEST_F(RewardFixture, TokensFlyInOneByOneAndTheCounterAddsEach) {
    // A fixed seed makes the run repeatable. The source is declared before the scope that installs
    // it, so the scope ends first and does not outlive what it refers to.
    Mafia::Core::Utilities::SeededRandomSource random(3);
    Mafia::Core::Utilities::ScopedRandomSource scoped(random);
    handler->GetReward(start, 7);  // five tokens: 1, 1, 1, 1, 3

    // Starts with the text before the fly-in, so back() below has something to compare with.
    std::vector<std::string> shown{handler->_text->persianText()};
    double elapsed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        te.Step();
        elapsed += enginetest::kFrame;
        // Only changes are recorded. Two tokens landing in one frame would skip a number and fail
        // the comparison, so the list also shows that they land one by one: 120 + 1 + 1 + 1 + 1 +
        // 3 = 127.
        if (handler->_text->persianText() != shown.back()) shown.push_back(handler->_text->persianText());
        if (elapsed < 0.2) {
            EXPECT_EQ(label, nullptr);  // the label comes 0.5 s after the last spawn
        }
    }
    EXPECT_EQ(tokensMade, 5);
    EXPECT_EQ(shown, (std::vector<std::string>{"120", "121", "122", "123", "124", "127"}));
    // Every token destroyed itself on arrival; the label stays until told, transparent.
    EXPECT_EQ(handler->gameObject().childCount(), 1u);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text->text(), "+7");
    EXPECT_NEAR(label->text->color().a, 0.0, 1e-6);
    EXPECT_NEAR(label->GetComponent<RectTransform>()->localScale().x, 1.5, 1e-5);
    // The counter is back home after its shakes and the icon back to white.
    EXPECT_NEAR(handler->_container->anchoredPosition().x, 300, 1e-3);
    EXPECT_NEAR(handler->_container->anchoredPosition().y, 400, 1e-3);
    EXPECT_NEAR(handler->_icon->color().b, 1.0, 1e-5);

    // The handler does not remove the label itself. Its owner destroys it, and the frame after
    // that lets the removal show in the child count.
    label->Destroy();
    te.Step();
    EXPECT_EQ(handler->gameObject().childCount(), 0u);
}

// Calls the arrival handler directly, with no flight and no frame between, so the new text must be
// there as soon as the call returns: 120 + 1 + 1 + 3 = 125.
TEST_F(RewardFixture, ArrivalAddsToWhatTheCounterShows) {
    for (int value : {1, 1, 3}) handler->OnEndPosition(value);
    EXPECT_EQ(handler->_text->persianText(), "125");
    handler->_text->set_persianText("");  // no number: counts from 0
    handler->OnEndPosition(4);
    EXPECT_EQ(handler->_text->persianText(), "4");
}

TEST_F(RewardFixture, DestroyingTheHandlerMidFlightEndsTheFlyIn) {
    handler->GetReward(start, 3);
    te.Step(40);  // tokens out, not yet flying
    // Destroys the handler while its tokens are still waiting to fly, so any step scheduled for
    // later would run against an object that is gone.
    te.engine->Destroy(handler->gameObject());
    te.Step(120);
    SUCCEED();  // no token reaches a destroyed counter (ASan would tell)
}

// 40 frames of 0.025 s make 1 s, and at four frames a sprite that is ten sprites: three rounds of
// c0, c1, c2 and one more c0.
TEST(CoinAnimation, FlipsEveryTenthOfASecondAndStopsOnTheFirst) {
    enginetest::TestEngine te;
    auto& object = te.scene().CreateObject("Coin");
    object.AddComponent<RectTransform>();
    auto& coin = object.AddComponent<CoinAnimationController>();
    coin.Image = &object.AddComponent<engine::ui::Image>();
    coin.Sprites = {"c0", "c1", "c2"};
    std::vector<std::string> seen;
    for (int frame = 0; frame < 40; ++frame) {
        te.Step(1, 0.025);  // four frames a sprite
        // The empty check comes first because back() on an empty vector is undefined. It also
        // records the sprite of the first frame without a comparison.
        if (seen.empty() || seen.back() != coin.Image->sprite()) seen.push_back(coin.Image->sprite());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"c0", "c1", "c2", "c0", "c1", "c2", "c0", "c1", "c2", "c0"}));
    coin.StopAnimation();
    EXPECT_EQ(coin.Image->sprite(), "c0");
    // Half a second is five sprite times, so an animation still running from c0 would stand on c2
    // by now.
    te.Step(20, 0.025);
    EXPECT_EQ(coin.Image->sprite(), "c0");
}

}  // namespace
}  // namespace RewardTest
