// The audio source as recorded: clip, volume and priority within their ranges, playing, and
// copies that start stopped.

#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace {
class AudioSourceTest : public EngineTests::EngineTest {};
}  // namespace

TEST_F(AudioSourceTest, RecordsClipVolumePriorityAndPlayingWithinTheirRanges) {
    auto* source = Make<AudioSource>("speaker");
    EXPECT_EQ(source->priority(), 128);
    EXPECT_EQ(source->volume(), 1.0f);
    auto* clip = AssetObject::Create<AudioClip>(std::vector<std::uint8_t>{1, 2});
    source->SetClip(clip);
    const struct {
        int priority;
        int expected;
    } priorities[] = {{96, 96}, {-5, 0}, {300, 256}};
    for (const auto& c : priorities) {
        source->SetPriority(c.priority);
        EXPECT_EQ(source->priority(), c.expected) << c.priority;
    }
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(0.25f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 1);

    auto* copy = Object::Instantiate(source->gameObject())->GetComponent<AudioSource>();
    EXPECT_EQ(copy->clip(), clip);
    EXPECT_EQ(copy->volume(), 0.25f);
    EXPECT_EQ(copy->priority(), 256);
    EXPECT_FALSE(copy->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}
