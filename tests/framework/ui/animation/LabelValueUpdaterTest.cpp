// Counting labels: the steps with the shortened last one, the tick sound on whole parts, the
// jumps and the end punch, both number patterns, Cancel, Complete, steps that could never
// reach the end, and the component's destruction.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/animation/LabelValueUpdater.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/ui/animation/AnimationFixture.h"

using namespace AnimationTesting;
using namespace Framework::QuorWin;
using Framework::UI::LabelValueUpdater;
using Strings = std::vector<std::string>;

namespace {

class LabelValueUpdaterTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        auto m = std::make_shared<QRWLabelModel>();
        m->Id = "score", m->Width = 300, m->Height = 40, m->Text = "";
        label = std::dynamic_pointer_cast<QRWLabel>(Child(m));
        updater = Engine::GameObject::Create("counter")->AddComponent<LabelValueUpdater>();
    }
    // The texts the label shows frame by frame (each frame 0.25 s), changes only.
    Strings Run(int frames) {
        Strings seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
        }
        return seen;
    }
    // Punches (tweens with the label's scene object as id) on the timeline now.
    std::size_t Punches() const {
        std::size_t n = 0;
        for (const auto& tween : Tween::Tweens::PlayingTweens()) n += tween->Id() == label->SceneObject() ? 1 : 0;
        return n;
    }

    std::shared_ptr<QRWLabel> label;
    LabelValueUpdater* updater = nullptr;
};

TEST_F(LabelValueUpdaterTest, ItCountsInStepsShortensTheLastOneAndPunchesTheEnd) {
    updater->AssignData(0, 10, 0.5f, 3, label.get(), 0.25f, false, "x", " pts");
    EXPECT_EQ(label->Text(), "");
    Steps(2);  // 0.5 s: the interval and the delay have not both passed
    EXPECT_EQ(label->Text(), "");
    std::size_t jumps = 0;
    Strings seen;
    for (int i = 0; i < 8; ++i) {
        Step();
        if (seen.empty() || seen.back() != label->Text()) {
            seen.push_back(label->Text());
            jumps += Punches();
        }
    }
    EXPECT_EQ(seen, (Strings{"x3 pts", "x6 pts", "x9 pts", "x10 pts"}));
    EXPECT_EQ(PlaysOf(LabelValueUpdater::tickSound), 3u);
    // Three jumps of the position, then the punch of the scale at the end.
    EXPECT_EQ(jumps, 4u);
    Steps(3);
    EXPECT_EQ(label->SceneObject()->transform()->localScale(), Engine::Vector3::one());
    EXPECT_FLOAT_EQ(updater->currentValue, 10);
    EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u);
}

TEST_F(LabelValueUpdaterTest, HalfStepsTickOnlyOnWholePartsAndJumpOnEveryStep) {
    updater->AssignData(0, 3, 0.25f, 0.5f, label.get(), 0, true, "", "");
    std::size_t jumps = 0;
    Strings seen;
    for (int i = 0; i < 8; ++i) {
        Step();
        if (seen.empty() || seen.back() != label->Text()) jumps += Punches();
        seen.push_back(label->Text());
        if (i == 1) {
            EXPECT_EQ(PlaysOf(LabelValueUpdater::tickSound), 1u);  // at 1.00
        }
    }
    EXPECT_EQ(seen, (Strings{"0.50", "1.00", "1.50", "2.00", "2.50", "3.00", "3.00", "3.00"}));
    // At 1.00 and 2.00; 3.00 is the end, which gets its punch instead.
    EXPECT_EQ(PlaysOf(LabelValueUpdater::tickSound), 2u);
    EXPECT_EQ(jumps, 6u);  // five jumps and the end punch
}

TEST_F(LabelValueUpdaterTest, WholeNumbersAreGroupedAndRounded) {
    updater->AssignData(1234567.8f, 1234567.8f, 0.25f, 1, label.get(), 0, false, "", "");
    Step();
    EXPECT_EQ(label->Text(), "1,234,568");
}

TEST_F(LabelValueUpdaterTest, CancelStopsWhereItIsAndCompleteJumpsToTheEnd) {
    updater->AssignData(0, 100, 0.25f, 10, label.get(), 0, false, "", "");
    Steps(2);
    EXPECT_EQ(label->Text(), "20");
    updater->Cancel();
    EXPECT_EQ(Punches(), 0u);
    EXPECT_EQ(Run(4), (Strings{"20"}));

    updater->AssignData(0, 100, 0.25f, 10, label.get(), 0, false, "", "");
    Steps(3);
    updater->Complete();
    EXPECT_EQ(label->Text(), "100");
    EXPECT_EQ(Punches(), 0u);  // the end punch completed at once
    EXPECT_EQ(label->SceneObject()->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(Run(4), (Strings{"100"}));
    EXPECT_EQ(PlaysOf(LabelValueUpdater::tickSound), 5u);
}

TEST_F(LabelValueUpdaterTest, AStepThatCannotReachTheEndIsRefusedAndTheEndValueShown) {
    struct Case {
        float start, end, step;
    };
    for (const Case c : {Case{0, 10, 0}, Case{0, 10, -1}, Case{10, 0, 2}}) {
        const int errors = logger->Count("cannot count");
        updater->AssignData(c.start, c.end, 0.25f, c.step, label.get(), 0, false, "", "");
        EXPECT_EQ(logger->Count("cannot count"), errors + 1) << c.step;
        EXPECT_EQ(label->Text(), c.end == 10 ? "10" : "0") << c.step;
        EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u) << c.step;  // nothing scheduled
    }
    // Equal start and end take any step.
    updater->AssignData(5, 5, 0.25f, 0, label.get(), 0, false, "", "");
    Step();
    EXPECT_EQ(label->Text(), "5");
    EXPECT_EQ(logger->Count("cannot count"), 3);
}

TEST_F(LabelValueUpdaterTest, DestroyingTheComponentStopsTheCountAndItsPunches) {
    updater->AssignData(0, 100, 0.25f, 10, label.get(), 0, false, "", "");
    Steps(2);
    EXPECT_EQ(Punches(), 1u);
    Engine::Object::Destroy(updater->gameObject());
    Step();  // the object goes at the end of the frame
    EXPECT_EQ(Punches(), 0u);
    const std::string shown = label->Text();
    EXPECT_EQ(Run(4), (Strings{shown}));
    // A missing label is skipped.
    auto* other = Engine::GameObject::Create("other")->AddComponent<LabelValueUpdater>();
    other->AssignData(0, 5, 0.25f, 1, nullptr, 0, false, "", "");
    other->UpdateLabel();
    EXPECT_FLOAT_EQ(other->currentValue, 0);
}

}  // namespace
