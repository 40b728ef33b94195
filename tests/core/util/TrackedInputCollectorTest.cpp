/*
 * Tests trackedInputCollector, which asks its subscribed callbacks for a bool and folds the
 * answers by the mode Any or EveryOne. Answer makes callbacks that count their calls in the
 * fixture's asked field, and With builds a collector from a list of such answers. The tests
 * compare the folded result with that count and read the log through a capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/trackedInputCollector.h"
#include "tests/core/util/EngineLogCapture.h"

namespace TrackedEventsTest {

using Engine::LogType;
using TrackedEvents::InputCollectorType;
using TrackedEvents::LogLevel;
using TrackedEvents::trackedEventUtility;
using TrackedEvents::trackedInputCollector;
using Callback = TrackedEvents::trackedHandler<bool()>;

class TrackedInputCollectorTest : public ::testing::Test {
protected:
    void TearDown() override { trackedEventUtility::SetLogRegistrationErrors(false); }
    // A callback that answers `value` and counts its calls.
    Callback Answer(bool value) {
        // Holds a pointer to the fixture, so a collector with this callback must not be used after
        // the test.
        return [this, value] {
            ++asked;
            return value;
        };
    }
    trackedInputCollector<> With(InputCollectorType mode, const std::vector<bool>& answers) {
        trackedInputCollector<> c("Game", "CanQuit", mode);
        // Each Answer is a new handler, so equal answers such as {true, true} are not dropped as
        // duplicates.
        for (bool a : answers) c += Answer(a);
        return c;
    }

    int asked = 0;
    UtilTest::EngineLogCapture log;
};

TEST_F(TrackedInputCollectorTest, FoldsEveryAnswerByItsMode) {
    struct Case {
        InputCollectorType mode;
        std::vector<bool> answers;
        bool result;
    };
    // With no callbacks both modes give false, so EveryOne does not hold for an empty list. The
    // mode 7 is outside the named ones and folds {false, true} to true, as Any does.
    const Case cases[] = {
        {InputCollectorType::Any, {}, false},
        {InputCollectorType::EveryOne, {}, false},
        {InputCollectorType::Any, {false, true, false}, true},
        {InputCollectorType::Any, {false, false}, false},
        {InputCollectorType::EveryOne, {true, true}, true},
        {InputCollectorType::EveryOne, {true, false, true}, false},
        {InputCollectorType::Any, {true}, true},
        {InputCollectorType::EveryOne, {false}, false},
        {static_cast<InputCollectorType>(7), {false, true}, true},
    };
    for (const Case& c : cases) {
        asked = 0;
        auto collector = With(c.mode, c.answers);
        EXPECT_EQ(collector.Collect(), c.result) << static_cast<int>(c.mode) << " " << c.answers.size();
        // The fold does not stop early: for EveryOne with {true, false, true} the second answer
        // settles the result, yet the count must reach 3.
        EXPECT_EQ(asked, static_cast<int>(c.answers.size()));  // every callback is asked
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TrackedInputCollectorTest, AddingMakesANewCollector) {
    const auto a = With(InputCollectorType::Any, {false});
    // The sum holds both callbacks, while the left operand keeps its single one, as the count of 1
    // below shows.
    const auto b = a + Answer(true);
    EXPECT_TRUE(b.Collect());
    asked = 0;
    EXPECT_FALSE(a.Collect());
    EXPECT_EQ(asked, 1);
}

TEST_F(TrackedInputCollectorTest, ADuplicateIsKeptOnceAndReported) {
    trackedInputCollector c("Game", "CanQuit", InputCollectorType::Any);
    const Callback saving(
        [this] {
            ++asked;
            return true;
        },
        "IsNotSaving", "SaveSystem");
    trackedEventUtility::SetLogRegistrationErrors(true);
    c += saving;
    c += saving;
    // This fresh callback equals none that is subscribed, so nothing is removed, and the attempt
    // becomes the second error.
    c -= Answer(true);
    c.Collect();
    EXPECT_EQ(asked, 1);
    const auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "IsNotSaving is already subscribed from Game.CanQuit");
}

TEST_F(TrackedInputCollectorTest, ACallbackAddedDuringCollectIsAskedInTheSameCollect) {
    trackedInputCollector c("Game", "CanQuit", InputCollectorType::EveryOne);
    c += [&] {
        // The list is read live during the collect, so the new false is folded with the true
        // returned here and EveryOne fails. Only the added callback counts its calls, hence 1.
        c += Answer(false);
        return true;
    };
    EXPECT_FALSE(c.Collect());
    EXPECT_EQ(asked, 1);
}

TEST_F(TrackedInputCollectorTest, TheLineNamesTheCallbacksButNotTheArgument) {
    trackedInputCollector<int> c("Game", "CanSpend", InputCollectorType::EveryOne);
    c += TrackedEvents::trackedHandler<bool(int)>([](int coins) { return coins > 5; }, "HasCoins", "Wallet");
    c += TrackedEvents::trackedHandler<bool(int)>([](int) { return true; }, "IsOpen", "Shop");
    EXPECT_TRUE(c.Collect(9, LogLevel::FORCE_SHOW));
    // The answers are false, as 2 > 5 fails, and true. This call uses the default level and adds
    // no line to the log.
    EXPECT_FALSE(c.Collect(2));
    EXPECT_EQ(log.Texts(LogType::Log),
              std::vector<std::string>{"[TrackerEvent]: Game.CanSpend.Collect(showDebug=true) - 2 subscribed(Wallet, Shop)"});
}

}  // namespace TrackedEventsTest
