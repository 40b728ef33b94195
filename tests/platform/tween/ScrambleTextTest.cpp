// The numeral scramble of a text: the end text is revealed from its start as the tween
// progresses, every character not yet revealed shows a digit, and the text is whole at the end.

#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Tween;

namespace {

class ScrambleTextTest : public EngineTests::EngineTest {};

bool AllDigits(const std::string& text) {
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

TEST_F(ScrambleTextTest, TheEndTextIsRevealedFromItsStartAndTheRestShowsDigits) {
    // Four characters, one of two bytes: a quarter of the time reveals one more each.
    const std::string end = "+1\xC3\xA9" "4";
    std::string shown;
    TweenerPtr tween = Tweens::ScrambleNumerals(end, 1.0f, [&](const std::string& text) { shown = text; });
    tween->SetEase(Ease::Linear);
    const struct {
        const char* revealed;
        std::size_t digits;
    } frames[] = {{"+", 3}, {"+1", 2}, {"+1\xC3\xA9", 1}};
    for (const auto& f : frames) {
        Step(0.25);
        const std::string revealed = f.revealed;
        ASSERT_EQ(shown.size(), revealed.size() + f.digits) << shown;
        EXPECT_EQ(shown.substr(0, revealed.size()), revealed) << shown;
        EXPECT_TRUE(AllDigits(shown.substr(revealed.size()))) << shown;
    }
    Step(0.25);
    EXPECT_EQ(shown, end);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ScrambleTextTest, TheDigitsComeFromTheEnginesGenerator) {
    // The same seed gives the same scramble; the scramble is no copy of the end text.
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        std::string shown;
        Engine::Random::InitState(1234);
        Tweens::ScrambleNumerals("ABCDEFGH", 1.0f, [&](const std::string& text) { shown = text; })->SetEase(Ease::Linear);
        Step(0.125);
        runs.push_back(shown);
        Tweens::KillAll();
    }
    EXPECT_EQ(runs[0], runs[1]);
    ASSERT_EQ(runs[0].size(), 8u);
    EXPECT_EQ(runs[0][0], 'A');
    EXPECT_TRUE(AllDigits(runs[0].substr(1))) << runs[0];
}

TEST_F(ScrambleTextTest, KillingTheTargetsTweensStopsItAndNoDurationShowsTheEndAtOnce) {
    int label = 0;
    std::string shown = "old";
    Tweens::ScrambleNumerals("1234", 1.0f, [&](const std::string& text) { shown = text; })->SetTarget(&label);
    Step(0.25);
    const std::string stopped = shown;
    EXPECT_EQ(Tweens::Kill(&label), 1u);
    Step(1.0);
    EXPECT_EQ(shown, stopped);

    Tweens::ScrambleNumerals("99", 0.0f, [&](const std::string& text) { shown = text; });
    Step(0.01);
    EXPECT_EQ(shown, "99");
}

TEST_F(ScrambleTextTest, ACounterChangedAgainAfterTheLastScrambleEndedTakesItsPlaceAndStartsAfresh) {
    std::string shown;
    TweenerPtr first = Tweens::ScrambleNumerals("12", 0.5f, [&](const std::string& text) { shown = text; });
    const void* place = first.get();
    Step(0.5);
    ASSERT_TRUE(first->IsComplete());
    first.reset();
    Step(0.01);  // the timeline lets the ended one go
    TweenerPtr second = Tweens::ScrambleNumerals("345", 0.5f, [&](const std::string& text) { shown = text; });
    EXPECT_EQ(static_cast<const void*>(second.get()), place);
    EXPECT_FALSE(second->IsComplete());
    Step(0.25);
    EXPECT_EQ(shown.size(), 3u) << shown;
    Step(0.25);
    EXPECT_EQ(shown, "345");
}

}  // namespace
