// The device's profanity filter on a 200-character text against 3,000 banned words and 500
// banned expressions (list files served as text assets): CheckText, and FilterText with its
// masking and joined-word check. Aim: under 1 ms per call.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/TextProcessor.h"
#include "framework/user/ProfanityManager.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"

namespace {

using Framework::User::ProfanityManager;

// A lower-case word of 4 to 8 letters made from the number.
std::string Word(std::uint32_t n) {
    std::uint32_t x = n * 2654435761u + 12345u;
    const int length = 4 + static_cast<int>(x % 5);
    std::string word;
    for (int i = 0; i < length; ++i) {
        x = x * 1103515245u + 12345u;
        word.push_back(static_cast<char>('a' + (x >> 16) % 26));
    }
    return word;
}

ProfanityManager& Filter() {
    static ProfanityManager* filter = [] {
        std::string words;
        for (std::uint32_t i = 0; i < 3000; ++i) words += Word(i) + "\n";
        std::string expressions;
        for (std::uint32_t i = 0; i < 500; ++i) expressions += Word(10000 + i) + " " + Word(20000 + i) + "\n";
        Engine::Resources::RegisterText("CalderFramework/ProfanityList/bad-words-EN", words);
        Engine::Resources::RegisterText("CalderFramework/ProfanityList/bad-exps-EN", expressions);
        using namespace Framework::AssetManagement;
        AssetManager* assets = AssetManager::Instantiate({std::make_shared<DefaultProcessor>()});
        assets->AddExtension(".csv", Engine::ObjectKind::TextAsset, std::make_shared<TextProcessor>());
        auto* made = new ProfanityManager();
        made->Initialize();
        return made;
    }();
    return *filter;
}

// About 200 characters of clean words, two banned words (one in leet form), one banned
// expression, markup and separators, in mixed case.
std::string Text() {
    std::string text = "[b]Hello[/b] " + Word(5) + " there, " + Word(10000) + " " + Word(20000) + " and ";
    std::string leet = Word(7);
    for (char& c : leet)
        if (c == 'e') c = '3';
    text += leet + " ";
    for (std::uint32_t i = 0; text.size() < 200; ++i) text += Word(50000 + i) + (i % 3 == 0 ? ". " : " ");
    return text.substr(0, 200);
}

void BM_CheckText(benchmark::State& state) {
    ProfanityManager& filter = Filter();
    const std::string text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(filter.CheckText(text, "bench"));
    state.counters["words"] = static_cast<double>(filter.wordList().size());
    state.counters["expressions"] = static_cast<double>(filter.expressionList().size());
    state.counters["blacklisted"] = filter.CheckText(text, "bench").blacklisted ? 1 : 0;
}
BENCHMARK(BM_CheckText)->Unit(benchmark::kMicrosecond);

void BM_FilterText(benchmark::State& state) {
    ProfanityManager& filter = Filter();
    const std::string text = Text();
    for (auto _ : state) benchmark::DoNotOptimize(filter.FilterText(text, "bench"));
}
BENCHMARK(BM_FilterText)->Unit(benchmark::kMicrosecond);

}  // namespace
