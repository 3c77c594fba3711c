// Hindi labels are converted on every lookup, so a screen full of them is converted at once when the language is
// set: 1,000 labels of 30 characters have to take under 50 ms.

#include "engine/Text.h"
#include "localization/Utility.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Words of the kind the screens carry, with short-i signs, rephs and conjuncts in them.
const std::u32string WORDS[] = {
    U"\u0916\u0947\u0932\u0947\u0902",
    U"\u092A\u094D\u0930\u093F\u092F",
    U"\u0939\u093F\u0928\u094D\u0926\u0940",
    U"\u0915\u093E\u0930\u094D\u0921",
    U"\u0938\u093F\u0915\u094D\u0915\u0947",
    U"\u091F\u0942\u0930\u094D\u0928\u093E\u092E\u0947\u0902\u091F",
    U"\u0926\u094B\u0938\u094D\u0924\u094B\u0902",
    U"\u0938\u0947\u091F\u093F\u0902\u0917\u094D\u0938",
    U"\u092E\u0941\u092B\u094D\u0924",
    U"\u0935\u093F\u091C\u0947\u0924\u093E",
};

std::vector<std::string> Labels(int count, std::size_t length) {
    std::vector<std::string> labels;
    std::size_t word = 0;
    for (int i = 0; i < count; ++i) {
        std::u32string label;
        while (label.size() < length) {
            label += WORDS[word++ % std::size(WORDS)];
            label += U' ';
        }
        label.resize(length);
        labels.push_back(Vantoro::EncodeUtf8(label));
    }
    return labels;
}

void ThousandLabelsOfThirtyCharacters(benchmark::State& state) {
    auto labels = Labels(1000, 30);
    for (auto _ : state)
        for (auto& label : labels)
            benchmark::DoNotOptimize(Vantoro::Utility::ConvertToChanakya(label));
    state.SetLabel("target: under 50 ms");
}
BENCHMARK(ThousandLabelsOfThirtyCharacters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
