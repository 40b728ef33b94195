// The sound manager: the first registered engine that knows an id plays it, in each form.

#include "framework/app/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "framework/app/PlayingSoundClipList.h"
#include "tests/framework/app/RecordingSoundEngine.h"

namespace SoundManagerTest {

using Framework::SoundManager;
using SoundTesting::RecordingSoundEngine;

TEST(SoundManagerTest, TheFirstEngineThatKnowsTheIdPlaysIt) {
    auto first = RecordingSoundEngine::Register({"sm.both", "sm.first"});
    auto second = RecordingSoundEngine::Register({"sm.both", "sm.second"});
    SoundManager* sounds = SoundManager::Instance();

    auto handle = sounds->Play("sm.both");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->owner, first.get());
    EXPECT_EQ(sounds->Play("sm.second")->owner, second.get());
    EXPECT_EQ(first->plays.size(), 1u);
    EXPECT_EQ(second->plays.size(), 1u);

    EXPECT_EQ(sounds->Play(""), nullptr);  // no engine is even asked
    EXPECT_EQ(sounds->Play("sm.nobody"), nullptr);
    EXPECT_EQ(first->plays.size() + second->plays.size(), 2u);
}

TEST(SoundManagerTest, EachFormPassesItsInstancesEmitterPositionAndDelay) {
    Engine::Runtime::Reset();
    auto engine = RecordingSoundEngine::Register({"sm.forms"});
    Engine::Transform* emitter = Engine::GameObject::Create("emitter")->transform();
    SoundManager* sounds = SoundManager::Instance();
    sounds->Play("sm.forms", 0.5f);
    sounds->Play("sm.forms", false, 0.25f);
    sounds->Play("sm.forms", Engine::Vector3(1, 2, 3));
    sounds->Play("sm.forms", emitter);
    sounds->Play("sm.forms", false, Engine::Vector3(4, 5, 6), 2.0f);
    sounds->Play("sm.forms", false, emitter, 3.0f);

    struct Expected {
        bool multiple;
        Engine::Transform* emitter;
        bool atPosition;
        float x;
        float delay;
    };
    const Expected expected[] = {{true, nullptr, false, 0, 0.5f}, {false, nullptr, false, 0, 0.25f},
                                 {true, nullptr, true, 1, 0},     {true, emitter, false, 0, 0},
                                 {false, nullptr, true, 4, 2.0f}, {false, emitter, false, 0, 3.0f}};
    ASSERT_EQ(engine->plays.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& play = engine->plays[i];
        EXPECT_EQ(play.multipleInstances, expected[i].multiple) << i;
        EXPECT_EQ(play.emitter, expected[i].emitter) << i;
        EXPECT_EQ(play.atPosition, expected[i].atPosition) << i;
        EXPECT_EQ(play.pos.x, expected[i].x) << i;
        EXPECT_EQ(play.delay, expected[i].delay) << i;
    }
    Engine::Runtime::Reset();
}

TEST(SoundManagerTest, APriorityBelowTheEngineCountInsertsOtherwiseAppends) {
    const int base = static_cast<int>(SoundManager::interfaces().size());
    auto a = RecordingSoundEngine::Register({});
    auto b = RecordingSoundEngine::Register({});
    auto inserted = std::make_shared<RecordingSoundEngine>(std::set<std::string>{});
    SoundManager::AddSoundInterface(inserted, base + 1);  // before b
    auto appended = std::make_shared<RecordingSoundEngine>(std::set<std::string>{});
    SoundManager::AddSoundInterface(appended, base + 10);
    const auto& engines = SoundManager::interfaces();
    ASSERT_EQ(engines.size(), static_cast<std::size_t>(base + 4));
    EXPECT_EQ(engines[base], a);
    EXPECT_EQ(engines[base + 1], inserted);
    EXPECT_EQ(engines[base + 2], b);
    EXPECT_EQ(engines[base + 3], appended);
}

TEST(SoundManagerTest, AClipListSoundHandsOutTheSourceThatPlaysItUntilItsObjectGoes) {
    Engine::Runtime::Reset();
    auto engine = RecordingSoundEngine::Register({"sm.clips", "sm.plain"});
    engine->clipListIds = {"sm.clips"};
    Engine::Transform* emitter = Engine::GameObject::Create("emitter")->transform();

    auto played = SoundManager::Instance()->Play("sm.clips", emitter);
    auto* clipList = dynamic_cast<Framework::PlayingSoundClipList*>(played.get());
    ASSERT_NE(clipList, nullptr);
    Engine::AudioSource* source = clipList->source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    source->SetPriority(source->priority() - 32);
    EXPECT_EQ(clipList->source()->priority(), 96);
    EXPECT_EQ(dynamic_cast<Framework::PlayingSoundClipList*>(SoundManager::Instance()->Play("sm.plain").get()),
              nullptr);

    Engine::Object::Destroy(source->gameObject());
    Engine::Runtime::RunFrame();
    EXPECT_EQ(clipList->source(), nullptr);
    Engine::Runtime::Reset();
}

}  // namespace SoundManagerTest
