// The bot state-machine debug link: a bot's view finds its machine's data and root id; a
// human's view has none and says so; without a runner nothing is read.

#include "game/views/HFSMDebugComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "game/views/EntityViewSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/EntityViews.h"
#include "sim/state/Frame.h"
#include "tests/core/util/LogCapture.h"
#include "tests/game/views/ViewedMatch.h"

namespace {

// The engine runtime and the entity views are state shared by the whole process, so both are
// cleared on the way in and on the way out.
class HFSMDebugComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Lockstep::EntityViews::Clear();
        // Registered before a match is built, since the match's entities get their views through
        // this setup.
        Game::EntityViewSetup::Register();
    }
    void TearDown() override {
        Lockstep::EntityViews::Clear();
        Engine::Runtime::Reset();
    }
};

// Matches the logged text letter for letter, its spelling included; a changed message would make
// the count zero.
int NoAgentReports(const UtilTest::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.lines) count += line.text.find("has no HFSM Agent. It canot be debugged") != std::string::npos;
    return count;
}

}  // namespace

TEST_F(HFSMDebugComponentTest, ABotsViewOffersItsMachineAndAHumansViewHasNone) {
    ViewsTesting::ViewedMatch match(3, 8, 1, true);
    match.RunTo(120);
    Game::HFSMDebugComponent* bot = nullptr;
    Game::HFSMDebugComponent* human = nullptr;
    auto& frame = const_cast<Match::Frame&>(match.Frame());
    for (int32_t i = 0; i < Match::KindTraits<Match::Actor>::Capacity; ++i) {
        const Match::Actor* actor = frame.Entities()->Actor(i);
        // The loop walks the whole actor pool by slot, so unused slots have to be skipped.
        if (!actor->_entity.Has(Match::EntityFlags::Active)) continue;
        const Match::EntityRef ref = actor->_entity.EntityRef();
        Engine::GameObject* view =
            Lockstep::EntityViews::ViewOf({ref._index, ref._version, static_cast<int32_t>(ref._type)});
        ASSERT_NE(view, nullptr);
        // A reference to one of the two pointers: the assignment below fills `human` or `bot`, and
        // the null check keeps the first actor of either kind.
        auto*& slot = actor->Fields.controllerType == Match::CONTROLLER_TYPE::PLAYER ? human : bot;
        if (slot == nullptr) slot = view->AddComponent<Game::HFSMDebugComponent>();
    }
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(human, nullptr);
    // Opened before the step that starts the components, so it holds what their start reports.
    UtilTest::LogCapture log;
    match.Step();  // their first update starts them
    EXPECT_TRUE(bot->Data()._Root.IsValid());
    EXPECT_FALSE(bot->HFSMGuid().empty());
    EXPECT_EQ(bot->EntityRef(), bot->gameObject()->GetComponent<Lockstep::EntityLink>()->EntityRef());
    EXPECT_EQ(human->HFSMGuid(), "");
    // The single report is the human's; a bot with a machine adds none.
    EXPECT_EQ(NoAgentReports(log), 1);
}

TEST_F(HFSMDebugComponentTest, WithoutARunnerNothingIsRead) {
    UtilTest::LogCapture log;
    auto* component = Engine::GameObject::Create("Lonely")->AddComponent<Game::HFSMDebugComponent>();
    // Called by hand because no frame runs here.
    component->Start();
    EXPECT_EQ(component->EntityRef(), Lockstep::EntityId::None());
    EXPECT_EQ(component->HFSMGuid(), "");
    EXPECT_EQ(NoAgentReports(log), 0);
}
