// Throughput of the display shaping that every visible text goes through, over typical UI
// texts: short labels and three-line messages, with Latin words, digits and rich-text tags;
// and a server text of 8 KB made of thousands of digit and punctuation runs and many
// distinct tags, whose shaping time must grow with its length only.

#include "Plugins/PersianSupport/PersianTextShaping.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& OneLineTexts() {
    static const std::vector<std::string> texts = {
        "خوش آمدید",
        "سکه‌های شما: 1250",
        "<b>بازی دوستانه</b>",
        "<color=#FFD700>برنده شدید!</color>",
        "بازیکن VIP شوید",
        "سطح 12 (تجربه 340/500)",
        "اتاق شماره 7 پر است.",
        "رمز عبور باید حداقل 8 حرف باشد",
        "دعوت از دوستان با کد ABC123",
        "شب 3 - نوبت مافیا",
        "لطفا صبر کنید...",
        "تلاش مجدد",
    };
    return texts;
}

const std::vector<std::string>& ThreeLineTexts() {
    static const std::vector<std::string> texts = {
        "نسخه 2.4.1 منتشر شد.\nبرای ادامه باید برنامه را به‌روز کنید.\nآیا اکنون به‌روزرسانی می‌کنید؟",
        "<color=#FF4444>اتصال به سرور برقرار نشد</color>\nاینترنت خود را بررسی کنید\nو دوباره تلاش کنید.",
        "جایزه روزانه: <b>50</b> سکه\nفردا دوباره سر بزنید!\nروز 4 از 7",
        "شما در لابی «شب‌های تهران» هستید.\nبازیکنان: 9 از 12\nمیزبان: Sara_92",
        "تماشای ویدیو = 20 سکه\nهر 24 ساعت حداکثر 5 بار\n<size=30>(با تشکر از حمایت شما)</size>",
    };
    return texts;
}

void RunCorpus(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const auto& t : texts) bytes += t.size();
    for (auto _ : state) {
        for (const auto& t : texts) {
            std::string shaped = Plugins::PersianSupport::PersianTextShaping::Fix(t);
            benchmark::DoNotOptimize(shaped);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_PersianTextFix_OneLine(benchmark::State& state) { RunCorpus(state, OneLineTexts()); }
void BM_PersianTextFix_ThreeLines(benchmark::State& state) { RunCorpus(state, ThreeLineTexts()); }

void BM_PersianTextFix_Mixed(benchmark::State& state) {
    std::vector<std::string> all = OneLineTexts();
    all.insert(all.end(), ThreeLineTexts().begin(), ThreeLineTexts().end());
    RunCorpus(state, all);
}

// About 8 KB of UTF-8: 4,000 one-digit runs between letters (every eighth a Persian one),
// with a distinct colour tag every 200 runs.
const std::string& LongServerText() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < 4000; ++i) {
            if (i % 200 == 0) {
                char colour[32];
                std::snprintf(colour, sizeof colour, "<color=#%06X>", i * 4099 % 0xFFFFFF);
                t += colour;
            }
            t += static_cast<char>('0' + i % 10);
            if (i % 8 == 0) t += "\u0628";
            else t += static_cast<char>('a' + i % 26);
        }
        return t;
    }();
    return text;
}

void BM_PersianTextFix_LongServerText(benchmark::State& state) {
    RunCorpus(state, std::vector<std::string>{LongServerText()});
}

}  // namespace

BENCHMARK(BM_PersianTextFix_OneLine);
BENCHMARK(BM_PersianTextFix_ThreeLines);
BENCHMARK(BM_PersianTextFix_Mixed);
BENCHMARK(BM_PersianTextFix_LongServerText)->Unit(benchmark::kMillisecond);
