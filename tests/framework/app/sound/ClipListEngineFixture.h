#pragma once
// A clip-list engine on its own object with a listener at the origin, a pooled-source
// template and clips of a given length, on a manual clock with a recording logger.

#include <memory>
#include <string>
#include <vector>

#include "framework/app/PlayingSoundClipList.h"
#include "framework/app/SoundManager.h"
#include "framework/app/sound/AudioClipList.h"
#include "framework/app/sound/SoundManagerEngine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioListener.h"
#include "tests/framework/app/SoundHandleFixture.h"

namespace SoundTesting {

class ClipListEngineTest : public SoundHandleTest {
protected:
    void SetUp() override {
        SoundHandleTest::SetUp();
        listener = Engine::GameObject::Create("ears")->AddComponent<Engine::AudioListener>();
        sourceTemplate = Engine::GameObject::CreateTemplate("Pooled source");
        sourceTemplate->AddComponent<Engine::AudioSource>();
    }
    void TearDown() override {
        Framework::SoundManager::SetMainCameraFollower(nullptr);
        SoundHandleTest::TearDown();
    }

    // A list of that name with `clips` clips of `length` seconds.
    static Framework::AudioClipList List(const std::string& name, int clips = 1, float length = 1) {
        Framework::AudioClipList list;
        list.name = name;
        for (int i = 0; i < clips; ++i)
            list.list.emplace_back(Clip(name + " " + std::to_string(i), length));
        return list;
    }
    Framework::SoundManagerEngine* MakeEngine(std::vector<Framework::AudioClipList> bank, int pool = 4) {
        return Engine::GameObject::Create("Sounds")->AddComponent<Framework::SoundManagerEngine>(std::move(bank),
                                                                                                  sourceTemplate, pool);
    }
    // The source of a clip-list handle; nullptr for none.
    static Engine::AudioSource* SourceOf(const std::shared_ptr<Framework::PlayingSound>& sound) {
        auto* clipList = dynamic_cast<Framework::PlayingSoundClipList*>(sound.get());
        return clipList != nullptr ? clipList->source() : nullptr;
    }
    // The index of the clip the source plays in the list; -1 for none.
    static int ClipIndex(const Framework::AudioClipList& list, const Engine::AudioSource* source) {
        for (std::size_t i = 0; i < list.list.size(); ++i)
            if (source != nullptr && list.list[i].Get() == source->clip()) return static_cast<int>(i);
        return -1;
    }

    Engine::AudioListener* listener = nullptr;
    Engine::GameObject* sourceTemplate = nullptr;
};

}  // namespace SoundTesting
