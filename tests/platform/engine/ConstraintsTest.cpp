// Parent and look-at constraints as recorded: weighted sources that forget a destroyed
// source's object, and copies that take the sources along.

#include <gtest/gtest.h>

#include "platform/engine/ConstraintSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {
// Checks the list of weighted sources that the constraints carry, through edits, the destruction
// of a source and copying. The tests look at the recorded data only; none checks that a constraint
// moves its object.
class ConstraintsTest : public EngineTests::EngineTest {};
}  // namespace

TEST_F(ConstraintsTest, SourcesAreReplacedAddedAndRemovedAndADestroyedSourceReadsNull) {
    auto* constraint = Make<ParentConstraint>("weapon");
    Transform* hand = GameObject::Create("B_prop_R")->transform();
    Transform* other = GameObject::Create("other")->transform();
    constraint->AddSource({other, 0.5f});
    // Replaces the whole list, so the source added before is gone and the count is 1.
    constraint->SetSources({{hand, 1.0f}});
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->sources()[0].sourceTransform(), hand);
    EXPECT_EQ(constraint->sources()[0].weight, 1.0f);
    // Returns the index of the new source. Removing index 0 then moves it down to 0, and removing
    // index 5 changes nothing.
    EXPECT_EQ(constraint->AddSource({other, 0.25f}), 1);
    constraint->RemoveSource(0);
    constraint->RemoveSource(5);  // out of range
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->sources()[0].sourceTransform(), other);

    Object::Destroy(other->gameObject());
    // After the frame the entry is still in the list, but its transform reads as null.
    Step();
    EXPECT_EQ(constraint->sources()[0].sourceTransform(), nullptr);
}

TEST_F(ConstraintsTest, ACopyKeepsTheSourcesWeightAndActivity) {
    auto* lookAt = Make<LookAtConstraint>("weapon");
    Transform* hand = GameObject::Create("B_prop_L")->transform();
    lookAt->SetSources({{hand, 0.5f}});
    lookAt->SetWeight(0.3f);
    lookAt->SetConstraintActive(false);
    auto* copy = Object::Instantiate(lookAt->gameObject())->GetComponent<LookAtConstraint>();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->sourceCount(), 1);
    // The source is a separate object that was not copied, so both constraints point to the same
    // one.
    EXPECT_EQ(copy->sources()[0].sourceTransform(), hand);
    EXPECT_EQ(copy->weight(), 0.3f);
    EXPECT_FALSE(copy->constraintActive());
    EXPECT_EQ(copy->gameObject()->GetComponent<ParentConstraint>(), nullptr);
}
