// The shop's list with a catalogue of 500 items (offers, sticker packs and looks), on the shipped
// layouts under a phone-sized canvas: building the rows and handing them to the list, and
// scrolling the list, each one iteration a frame. The services are absent, as before the
// composition, so only the rows' own work is measured.

#include "Scripts/Presentation/Descriptors/AvatarDescriptor.hpp"
#include "Scripts/Presentation/Descriptors/ShopIconDescriptor.hpp"
#include "Scripts/Presentation/Installers/ClientScene.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopDataProvider.hpp"
#include "Scripts/Presentation/Main/HomePage/Shop/ShopScrollController.hpp"
#include "engine/Container.hpp"
#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

#include "BenchAssets.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace Mafia::Presentation::Main::HomePage;
namespace Shops = Mafia::Services::Shops::Models;

// Times the shop list in two ways, filling it anew on every iteration and moving through a list
// that was filled once. Both benchmarks start from a fixture that loads the layouts, finds the
// list in the shop panel, injects its dependencies and runs one frame before any timing starts.
// From there the catalogue is turned into row models, SetData gives them to the list, and an
// engine step of this length runs the frame that follows.
constexpr double kFrame = 1.0 / 60;

// The counts are tied together: changing one of the loops means changing the 389 looks too, or the
// total is no longer 500.
Shops::ShopServiceOutput Catalogue500() {
    Shops::ShopServiceOutput shop;
    for (int i = 0; i < 20; ++i) {
        Shops::LimitedTimeOfferServiceOutput offer;
        offer.id = i;
        offer.title = "offer";
        offer.coins = 100 * i;
        offer.requiredGems = 10;
        offer.avatarIds = {1, 2, 3};
        // Taken from the real date, not the engine's manual clock; three days ahead keeps the
        // offers from ending during a run.
        offer.endDate = Mafia::Core::Time::DateTime::Now() + Mafia::Core::Time::TimeSpan::FromDays(3);
        shop.limitedTimeOffers.push_back(offer);
    }
    for (int i = 0; i < 60; ++i) shop.stickers.push_back({10 + i, i, i % 5, 5 + i});
    for (int i = 0; i < 7; ++i) shop.dailyRewards.push_back({50 * (i + 1), i + 1, i + 1});
    shop.dailyRewardClaimableDay = 3;
    shop.dailyRewardLastClaimedDay = 2;
    for (int i = 0; i < 12; ++i) shop.coinGifts.push_back({}), shop.gemGifts.push_back({});
    // 20 + 60 + 7 + 24 = 111; the looks make up the rest of the 500.
    for (int i = 0; i < 389; ++i) {
        // The remainder by 3 picks the list and the parity picks the currency: i = 4 gives look 4
        // with 104, Coin and 1004, and 4 % 3 = 1 puts it among the frames. The 389 looks split
        // into 130 avatars, 130 frames and 129 crowns.
        const Shops::AvatarShopServiceOutput look{i, 100 + i, i % 2 ? Shops::Currency::Gem : Shops::Currency::Coin, 1000 + i};
        (i % 3 == 0 ? shop.shopAvatars : i % 3 == 1 ? shop.shopFrames : shop.shopCrowns).push_back(look);
    }
    return shop;
}

struct ShopList {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    // Not owned: it points into the engine's scene, so it is valid no longer than the engine
    // above.
    ShopScrollController* list = nullptr;
    Shops::ShopServiceOutput catalogue = Catalogue500();

    ShopList() {
        auto layouts = Mafia::Presentation::Installers::LoadClientLayouts(bench::Assets());
        auto& canvas = engine.scene().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& panel = layouts.library->Instantiate("Shop/ShopPage", engine.scene(), &canvas);
        list = panel.GetComponentInChildren<ShopScrollController>(true);
        if (!list) throw std::runtime_error("the shop panel has no list");
        engine::DiContainer container;
        container.Bind<engine::ui::LayoutLibrary>().FromInstance(layouts.library);
        container.Bind<Mafia::Presentation::Descriptors::AvatarDescriptor>().FromInstance(
            std::make_shared<Mafia::Presentation::Descriptors::AvatarDescriptor>());
        container.Bind<Mafia::Presentation::Descriptors::ShopIconDescriptor>().FromInstance(
            std::make_shared<Mafia::Presentation::Descriptors::ShopIconDescriptor>());
        // The container is local to this constructor, so the list has to take what it needs during
        // this call. It comes before the activation and the first step, so that frame already runs
        // with the dependencies in place.
        list->InjectDependencies(container);
        panel.SetActive(true);
        engine.Step(kFrame);
    }
    // Converts the whole catalogue on each call and keeps nothing, so a caller inside a timed loop
    // pays for the full conversion.
    std::vector<ShopModel> Rows() const { return ShopDataProvider().ChangeData(catalogue, 10, 5, 200, 40, std::nullopt, true); }
};

void BM_ShopRowsBuildFiveHundredItems(benchmark::State& state) {
    ShopList shop;
    for (auto _ : state) {
        shop.list->SetData(shop.Rows());
        shop.engine.Step(kFrame);
        benchmark::DoNotOptimize(shop.list->models().data());
    }
    state.counters["rows"] = static_cast<double>(shop.list->models().size());
    state.counters["shownCells"] = static_cast<double>(shop.list->scroller()->activeCells().size());
}
BENCHMARK(BM_ShopRowsBuildFiveHundredItems)->Unit(benchmark::kMicrosecond);

void BM_ShopRowsScrollFiveHundredItems(benchmark::State& state) {
    ShopList shop;
    // Filled before the loop, so neither the conversion nor the first frame counts towards the
    // scrolling time.
    shop.list->SetData(shop.Rows());
    shop.engine.Step(kFrame);
    auto* view = shop.list->scroller();
    if (view->activeCells().empty()) throw std::runtime_error("the list shows no cells");
    float position = 0;
    for (auto _ : state) {
        // A fling's frame: about a third of a screen, back to the top at the end.
        position += 600;
        // Checked before the position is used, so the list is never sent past its end. With a
        // scroll size of 2000 the positions run 600, 1200, 1800, then 2400 becomes 0; with a size
        // below 600 the list would stay at the top.
        if (position > view->ScrollSize()) position = 0;
        view->SetScrollPosition(position);
        shop.engine.Step(kFrame);
        benchmark::DoNotOptimize(view->startDataIndex());
    }
    state.counters["created"] = static_cast<double>(view->createdCellCount());
}
BENCHMARK(BM_ShopRowsScrollFiveHundredItems)->Unit(benchmark::kMicrosecond);

}  // namespace
