// Clip animations keep their clips' lengths and record what they play; haptic pulses are counted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {

class AnimationTest : public EngineTests::EngineTest {};

TEST_F(AnimationTest, ClipsKeepTheirLengthsAndTheFirstIsTheDefault) {
    auto* animation = GameObject::Create("Revenge")->AddComponent<Animation>();
    EXPECT_EQ(animation->clip(), "");
    EXPECT_EQ(animation->clipLength(), 0.0f);
    // With no clips the name is empty, the length is 0 and Play answers false instead of throwing.
    EXPECT_FALSE(animation->Play()) << "no clip to play";
    animation->AddClip("Appear", 1.5f);
    animation->AddClip("Earned", 0.75f);
    // Adding a known name replaces its length and keeps its place: there are still two clips,
    // "Appear" is still the default, and its length goes from 1.5 to 2.
    animation->AddClip("Appear", 2.0f);
    EXPECT_EQ(animation->clips().size(), 2u);
    EXPECT_EQ(animation->clip(), "Appear");
    EXPECT_EQ(animation->clipLength(), 2.0f);
    EXPECT_EQ(animation->ClipLength("Earned"), 0.75f);
    EXPECT_EQ(animation->ClipLength("Missing"), 0.0f);
    animation->SetClip("Earned");
    EXPECT_EQ(animation->clipLength(), 0.75f);
}

TEST_F(AnimationTest, PlaysAndStopsAreRecordedInOrderAndAClipItLacksPlaysNothing) {
    auto* animation = GameObject::Create("Earned")->AddComponent<Animation>();
    animation->AddClip("Pop", 0.5f);
    animation->AddClip("Fade", 1);
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->Play("Fade"));
    EXPECT_FALSE(animation->Play("Missing"));
    animation->Stop();
    EXPECT_TRUE(animation->Play("Pop"));
    // A Play without a name is noted under the default clip's name, and a refused one as an empty
    // string. Stop leaves no entry, so the five calls above give four.
    EXPECT_EQ(animation->plays(), (std::vector<std::string>{"Pop", "Fade", "", "Pop"}));
    EXPECT_EQ(animation->PlayCount("Pop"), 2);

    // A copy takes the clips and the default along: "Pop" was added first, so clipLength is 0.5.
    const auto* copy = Object::Instantiate(animation->gameObject())->GetComponent<Animation>();
    EXPECT_EQ(copy->clipLength(), 0.5f);
    EXPECT_EQ(copy->ClipLength("Fade"), 1.0f);
    EXPECT_TRUE(copy->plays().empty()) << "the record stays with the original";
}

TEST_F(AnimationTest, HapticPulsesAreCountedUntilTheRuntimeResets) {
    EXPECT_EQ(Haptics::pulseCount(), 0);
    Haptics::Pulse();
    Haptics::Pulse();
    EXPECT_EQ(Haptics::pulseCount(), 2);
    // The count belongs to no object, so without this reset pulses from one test would show up in
    // the next.
    Runtime::Reset();
    EXPECT_EQ(Haptics::pulseCount(), 0);
}

}  // namespace
