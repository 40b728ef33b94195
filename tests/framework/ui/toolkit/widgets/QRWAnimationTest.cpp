// Window animation values: their eases and durations, what they add to a tween sequence, and
// an element's AnimateElement, which plays nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/internal/LogState.h"
#include "framework/ui/toolkit/widgets/QRWAnimation.h"
#include "platform/tween/Tweens.h"
#include "tests/core/LogFixture.h"
#include "tests/framework/ui/toolkit/elements/ElementFixture.h"

using namespace Framework;
using namespace Framework::QuorWin;
using namespace ElementTesting;

namespace {

// Checks the animation value classes and what happens when an element is asked to play them. The
// values carry an ease and a duration, and a wait is the one kind tested that lengthens a tween
// sequence. AnimateElement accepts the values but just logs a message, so the fixture installs a
// recording logger and the last test counts its entries. The first test needs neither elements nor
// the logger and therefore runs without the fixture.
class QRWAnimationTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        logger = LogTests::RecordLog();
    }
    // The log is reset last, so messages written while the element fixture is torn down still go
    // to the recorder.
    void TearDown() override {
        ElementFixture::TearDown();
        Framework::Internal::ResetLogForTests();
    }
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

// Must stay the same as the text AnimateElement logs, as the count in the last test looks for it.
constexpr const char* kNotPlayed = "Called AnimateElement, this needs to be updated if used";

TEST(QRWAnimationValues, ShortConstructorsAreLinearAndLongOnesKeepTheirEase) {
    struct Case {
        const char* what;
        std::shared_ptr<QRWAnimation> animation;
        Tween::Ease ease;
        float duration;
    };
    const Case cases[] = {
        {"base", std::make_shared<QRWAnimation>(), Tween::Ease::Linear, 0},
        {"open, short", std::make_shared<QRWOpenAnimation>(QRWOpenAnimationType::ZoomIn, 0.3f), Tween::Ease::Linear,
         0.3f},
        {"open, eased",
         std::make_shared<QRWOpenAnimation>(QRWOpenAnimationType::SlideFromTop, 0.4f, Tween::Ease::OutElastic),
         Tween::Ease::OutElastic, 0.4f},
        {"close, short", std::make_shared<QRWCloseAnimation>(QRWCloseAnimationType::SlideToRight, 0.2f),
         Tween::Ease::Linear, 0.2f},
        {"close, eased",
         std::make_shared<QRWCloseAnimation>(QRWCloseAnimationType::ZoomOut, 0.6f, Tween::Ease::OutQuad),
         Tween::Ease::OutQuad, 0.6f},
        {"static", std::make_shared<QRWStaticAnimation>(QRWStaticAnimationType::Shake, 0.1f), Tween::Ease::Linear,
         0.1f},
        {"wait", std::make_shared<QRWWaitAnimation>(0.5f), Tween::Ease::Linear, 0.5f},
    };
    // The label of the row is added to both checks, since the loop alone would not tell which
    // animation failed.
    for (const Case& c : cases) {
        EXPECT_EQ(c.animation->AnimEaseType(), c.ease) << c.what;
        EXPECT_FLOAT_EQ(c.animation->Duration(), c.duration) << c.what;
    }
    // The tables hold base pointers, which do not show the type given to an open or close
    // animation, so those getters are checked on concrete objects.
    const QRWOpenAnimation open(QRWOpenAnimationType::SlideFromBottom, 1);
    EXPECT_EQ(open.OpenAnimationType(), QRWOpenAnimationType::SlideFromBottom);
    const QRWCloseAnimation close(QRWCloseAnimationType::SlideToTop, 1);
    EXPECT_EQ(close.CloseAnimationType(), QRWCloseAnimationType::SlideToTop);
    // Pins the numeric values, so moving these enumerators, or inserting another before them
    // without explicit values, is noticed here.
    EXPECT_EQ(static_cast<int>(QRWOpenAnimationType::ZoomIn), 4);
    EXPECT_EQ(static_cast<int>(QRWCloseAnimationType::SlideToBottom), 2);
}

TEST_F(QRWAnimationTest, OnlyAWaitAddsToASequenceAndItAddsItsDuration) {
    auto element = Plain(Leaf("e"));
    struct Case {
        const char* what;
        std::shared_ptr<QRWAnimation> animation;
        float duration;
    };
    const Case cases[] = {
        {"wait", std::make_shared<QRWWaitAnimation>(0.5f), 0.5f},
        {"base", std::make_shared<QRWAnimation>(), 0},
        {"open", std::make_shared<QRWOpenAnimation>(QRWOpenAnimationType::SlideFromLeft, 0.5f), 0},
        {"close", std::make_shared<QRWCloseAnimation>(QRWCloseAnimationType::SlideToLeft, 0.5f), 0},
        {"static", std::make_shared<QRWStaticAnimation>(QRWStaticAnimationType::Shake, 0.5f), 0},
    };
    for (const Case& c : cases) {
        // A fresh sequence per row: with a shared one the 0.5 of the wait would still be in the
        // total when the rows expecting 0 are checked.
        Tween::SequencePtr sequence = Tween::Tweens::MakeSequence();
        c.animation->AddToSequence(*element, *sequence);
        // Open, close and static all have a duration of 0.5 themselves, so 0 here shows that it
        // was not added.
        EXPECT_FLOAT_EQ(sequence->Duration(), c.duration) << c.what;
    }
}

TEST_F(QRWAnimationTest, AnimateElementLogsOncePerCallChangesNothingAndNeverCallsBack) {
    auto element = Plain(Leaf("e", 10, 20, 30, 40));
    const std::vector<std::shared_ptr<QRWAnimation>> animations{
        std::make_shared<QRWOpenAnimation>(QRWOpenAnimationType::SlideFromLeft, 0.5f),
        std::make_shared<QRWWaitAnimation>(0.5f)};
    int ended = 0;
    const QRWAnimationEnd onEnd = [&ended](QRWElement&) { ++ended; };
    // One call for each form of the method: a single animation or a list, with or without an end
    // callback.
    const std::function<void()> calls[] = {
        [&] { element->AnimateElement(animations[0]); },
        [&] { element->AnimateElement(animations[1], onEnd); },
        [&] { element->AnimateElement(animations); },
        [&] { element->AnimateElement(animations, onEnd); },
    };
    int expected = 0;
    for (const auto& call : calls) {
        call();
        // The list forms pass two animations and still add one entry, so the message is counted
        // per call and the total after all four is 4.
        EXPECT_EQ(logger->Count(kNotPlayed), ++expected);
    }
    // Code that continues its work in the end callback would therefore never get there.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(element->X, 10);
    EXPECT_EQ(element->Y, 20);
    EXPECT_EQ(element->Width, 30);
    EXPECT_FLOAT_EQ(element->Opacity(), 1);
    EXPECT_FALSE(element->IsAnimating());
    // No tween is left running, so the unchanged values above are final and not just the start of
    // a movement.
    EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u);
}

}  // namespace
