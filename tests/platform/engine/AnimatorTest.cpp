// Animators as recorded: parameters by name and hash, triggers, layer weights, cross-fades,
// state behaviours called at each moment of their state, and what copies take along.

#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ILogHandler.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

class AnimatorTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = Make<Animator>("model");
        // One parameter of each type. The order matters, since a test below expects "Shoot" at
        // index 1.
        animator->AddParameter("Speed", AnimatorControllerParameterType::Float);
        animator->AddParameter("Shoot", AnimatorControllerParameterType::Trigger);
        animator->AddParameter("Hidden", AnimatorControllerParameterType::Bool);
        animator->AddParameter("Kills", AnimatorControllerParameterType::Int);
    }
    Animator* animator = nullptr;
};

// Notes every callback as "<moment>:<layer or machine hash>".
class Recorder final : public StateMachineBehaviour {
public:
    // The list belongs to the test and is only pointed to, so it has to outlive every callback
    // made to this recorder and its clones.
    explicit Recorder(std::vector<std::string>* notes) : notes(notes) {}
    std::vector<std::string>* notes;
    void Note(const char* what, int value) { notes->push_back(std::string(what) + ":" + std::to_string(value)); }
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int layer) override { Note("enter", layer); }
    void OnStateUpdate(Animator*, const AnimatorStateInfo&, int layer) override { Note("update", layer); }
    void OnStateExit(Animator*, const AnimatorStateInfo&, int layer) override { Note("exit", layer); }
    void OnStateMove(Animator*, const AnimatorStateInfo&, int layer) override { Note("move", layer); }
    void OnStateIK(Animator*, const AnimatorStateInfo&, int layer) override { Note("ik", layer); }
    // The machine callbacks get a hash where the others get a layer. The comparison turns it into
    // 1 for "Run" and 0 for anything else, which gives "machineEnter:1" without writing a hash
    // into the test.
    void OnStateMachineEnter(Animator*, int hash) override { Note("machineEnter", hash == Animator::StringToHash("Run")); }
    void OnStateMachineExit(Animator*, int hash) override { Note("machineExit", hash == Animator::StringToHash("Run")); }
    // The clone writes to the same list as its source, so one list shows what either of them
    // heard.
    std::unique_ptr<StateMachineBehaviour> Clone() const override { return std::make_unique<Recorder>(notes); }
};

// Counts warnings and keeps the text of the latest one; other log types and exceptions are
// dropped.
class CountingLog final : public ILogHandler {
public:
    int warnings = 0;
    std::string last;
    void LogFormat(LogType type, const Object*, std::string_view format,
                   std::span<const Base::FormatArg> args) override {
        // The comma ties both actions to the if. The text is built right away because args is a
        // span over values that belong to the caller.
        if (type == LogType::Warning) ++warnings, last = Base::Format(format, args);
    }
    void LogException(const std::exception&, const Object*) override {}
};

}  // namespace

TEST_F(AnimatorTest, ParametersAreReachedByNameAndByTheirHash) {
    const auto& params = animator->parameters();
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[1].name, "Shoot");
    EXPECT_EQ(params[1].nameHash, Animator::StringToHash("Shoot"));
    EXPECT_NE(Animator::StringToHash("Shoot"), Animator::StringToHash("Speed"));

    // Each value is set one way and read the other, by name and then by hash or the reverse, so
    // both must lead to the same parameter.
    animator->SetFloat("Speed", 2.5f);
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 2.5f);
    animator->SetBool(Animator::StringToHash("Hidden"), true);
    EXPECT_TRUE(animator->GetBool("Hidden"));
    animator->SetInteger("Kills", 3);
    EXPECT_EQ(animator->GetInteger("Kills"), 3);

    animator->SetTrigger("Shoot");
    // Setting a trigger that is already set still counts, and the hash reaches the same counter as
    // the name, so the total is 2.
    animator->SetTrigger(params[1].nameHash);
    EXPECT_EQ(animator->TriggerCount("Shoot"), 2);
    EXPECT_TRUE(animator->IsTriggerSet(params[1].nameHash));
    animator->ResetTrigger("Shoot");
    EXPECT_FALSE(animator->IsTriggerSet(params[1].nameHash));
    // ResetTrigger clears only the flag; the count of how often the trigger was set stays at 2.
    EXPECT_EQ(animator->TriggerCount("Shoot"), 2);

    // The second "Speed" is ignored although it asks for another type, so the count stays at 4.
    animator->AddParameter("Speed", AnimatorControllerParameterType::Bool);  // a known name stays
    EXPECT_EQ(animator->parameterCount(), 4);
}

TEST_F(AnimatorTest, AParameterTheControllerLacksDoesNothingAndWarnsOncePerName) {
    CountingLog log;
    ILogHandler* previous = Debug::logHandler();
    // The handler is a local object, so the previous one is put back before the checks, where a
    // failing ASSERT could otherwise leave a pointer to a dead object.
    Debug::SetLogHandler(&log);
    animator->SetTrigger("Reload");
    animator->SetTrigger("Reload");
    animator->SetBool("Speed", true);  // a float, not a bool
    const float speed = animator->GetFloat("Speed");
    Debug::SetLogHandler(previous);

    EXPECT_EQ(animator->TriggerCount(Animator::StringToHash("Reload")), 0);
    EXPECT_EQ(speed, 0.0f);
    // One warning for "Reload", though it was set twice, and one for "Speed", where a parameter of
    // the wrong type is treated as missing. Reading "Speed" as a float is right and adds none.
    EXPECT_EQ(log.warnings, 2);
    EXPECT_EQ(log.last, "Parameter 'Speed' does not exist.");
}

TEST_F(AnimatorTest, LayerWeightsAndCrossFadesAreRecorded) {
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    animator->SetLayerCount(3);
    // Layer 0 starts at full weight and added layers at 0. With three layers the valid indices are
    // 0 to 2, so the write to 3 below is dropped and reading it gives 0.
    EXPECT_EQ(animator->GetLayerWeight(2), 0.0f);
    animator->SetLayerWeight(2, 0.75f);
    animator->SetLayerWeight(3, 1.0f);  // out of range
    EXPECT_EQ(animator->GetLayerWeight(2), 0.75f);
    EXPECT_EQ(animator->GetLayerWeight(3), 0.0f);

    // The numbers all differ, so a duration, layer or offset stored in the wrong field would show.
    animator->CrossFade("Idle", 0.2f, 1, 0.5f);
    ASSERT_EQ(animator->crossFades().size(), 1u);
    EXPECT_EQ(animator->crossFades()[0].stateName, "Idle");
    EXPECT_EQ(animator->crossFades()[0].normalizedTransitionDuration, 0.2f);
    EXPECT_EQ(animator->crossFades()[0].layer, 1);
    EXPECT_EQ(animator->crossFades()[0].normalizedTimeOffset, 0.5f);
}

TEST_F(AnimatorTest, StateBehavioursHearEachMomentOfTheirOwnStateAndCopiesGetTheirOwn) {
    std::vector<std::string> notes;
    // What follows the state name is handed to the Recorder's constructor.
    animator->AddStateBehaviour<Recorder>("Run", &notes);
    const struct {
        AnimatorStateEvent moment;
        const char* note;
    } cases[] = {
        {AnimatorStateEvent::Enter, "enter:2"},         {AnimatorStateEvent::Update, "update:2"},
        {AnimatorStateEvent::Exit, "exit:2"},           {AnimatorStateEvent::Move, "move:2"},
        {AnimatorStateEvent::IK, "ik:2"},               {AnimatorStateEvent::MachineEnter, "machineEnter:1"},
        {AnimatorStateEvent::MachineExit, "machineExit:1"},
    };
    for (const auto& c : cases) {
        notes.clear();
        // The list is compared whole, so a note caused by "Walk" would be a second entry and fail.
        // The layer, 2, appears in the notes of the state moments, while the machine moments show
        // 1 for the matching hash.
        animator->NotifyState(c.moment, "Run", 2);
        animator->NotifyState(c.moment, "Walk", 2);  // another state's behaviours only
        EXPECT_EQ(notes, std::vector<std::string>{c.note});
    }

    animator->SetFloat("Speed", 4);
    auto* copy = Object::Instantiate(animator->gameObject())->GetComponent<Animator>();
    // The copy has a behaviour of its own, made from the original's, and keeps the parameter
    // values.
    ASSERT_NE(copy->GetBehaviour<Recorder>(), nullptr);
    EXPECT_NE(copy->GetBehaviour<Recorder>(), animator->GetBehaviour<Recorder>());
    EXPECT_EQ(copy->GetFloat("Speed"), 4.0f);
    notes.clear();
    copy->NotifyState(AnimatorStateEvent::Enter, "Run", 0);
    // Both recorders share this list, so a single entry proves that only the copy's was called;
    // the 0 is the layer just passed.
    EXPECT_EQ(notes, std::vector<std::string>{"enter:0"});
}

namespace {

TEST_F(AnimatorTest, HandBonesAreFoundByNameInTheAnimatorsOwnHierarchy) {
    GameObject* model = GameObject::Create("model");
    // This local hides the fixture's animator, which plays no part in this test.
    auto* animator = model->AddComponent<Animator>();
    GameObject* arm = GameObject::Create("arm");
    arm->SetParent(model);
    GameObject* hand = GameObject::Create("B_prop_R");
    hand->SetParent(arm);
    GameObject::Create("B_prop_L");  // outside the model
    animator->SetBoneName(HumanBodyBones::RightHand, "B_prop_R");
    animator->SetBoneName(HumanBodyBones::LeftHand, "B_prop_L");
    // The hand sits two levels down, below the arm, so the search must go deeper than direct
    // children. "B_prop_L" exists in the scene but not under the model, so the left hand gives
    // null.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), hand->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);

    GameObject* copy = Object::Instantiate(model);
    Transform* copied = copy->GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::RightHand);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, hand->transform()) << "a copy finds its own bone";
    // Up from the copied hand comes the copied arm and then the copied model, which proves that
    // the bone was found inside the copy's own tree.
    EXPECT_EQ(copied->parent()->parent(), copy->transform());
}

}  // namespace
