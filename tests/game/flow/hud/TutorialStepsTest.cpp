// The tutorial's steps file: a step left mostly out keeps the step defaults and reads its
// names; a missing or repeated id, an unknown type, a negative delay, a name list that is not
// one and a misspelt member are refused.

#include "game/flow/hud/TutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/LockstepData.h"
#include "game/common/ClientData.h"
#include "tests/core/LogFixture.h"

namespace {

class TutorialStepsTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        Game::RegisterLockstepDataReaders();
    }
    static bool Register(const std::string& steps) {
        return Game::ClientData::RegisterText(R"({"$class": "TutorialSteps", "steps": [)" + steps + "]}",
                                              Game::TutorialSteps::ResourcePath, "TutorialSteps.json");
    }
};

TEST_F(TutorialStepsTest, AStepReadsWithItsDefaultsAndNames) {
    ASSERT_TRUE(Register(R"({"id": "A", "tutoType": "INPUT_MONITORING", "axisOrInputs": ["Fire"],
                             "target": "Pad/Button", "onComplete": ["B", "C"]}, {"id": "B", "locking": false})"));
    const Game::TutorialSteps* read = Game::TutorialSteps::Instance();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->steps.size(), 2u);
    const Game::TutorialStep& a = read->steps[0];
    EXPECT_EQ(a.data.tutoType, Game::TUTO_TYPE::INPUT_MONITORING);
    EXPECT_EQ(a.data.axisOrInputs, std::vector<std::string>{"Fire"});
    EXPECT_EQ(a.target, "Pad/Button");
    EXPECT_EQ(a.onComplete, (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(a.data.active);
    EXPECT_TRUE(a.data.locking);
    EXPECT_EQ(a.data.delay, 1);
    EXPECT_FALSE(read->steps[1].data.locking);
}

TEST_F(TutorialStepsTest, BadStepsAreRefused) {
    const char* bad[] = {
        R"({"text": "no id"})",
        R"({"id": "A"}, {"id": "A"})",
        R"({"id": "A", "tutoType": "SWIPE"})",
        R"({"id": "A", "delay": -1})",
        R"({"id": "A", "axisOrInputs": "Fire"})",
        R"({"id": "A", "axisOrInputs": [1]})",
        R"({"id": "A", "lockng": false})",
    };
    for (const char* steps : bad) EXPECT_FALSE(Register(steps)) << steps;
}

}  // namespace
