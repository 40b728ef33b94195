#pragma once
// A fresh runtime on a manual clock with a recording logger, for the sound handles and
// fades: sources on their own objects, clips of a given length, frames of a given length.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/app/PlayInfo.h"
#include "framework/app/PlayingSoundDefault.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/core/LogFixture.h"

namespace SoundTesting {

class SoundHandleTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
    }

    void Frame(double seconds = 0.25) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    static Engine::AudioSource* Source(const std::string& name = "speaker") {
        return Engine::GameObject::Create(name)->AddComponent<Engine::AudioSource>();
    }
    static Engine::AudioClip* Clip(const std::string& name, float length) {
        return Engine::AssetObject::Create<Engine::AudioClip>(name, length);
    }
    // A default handle (without an engine) playing a clip of that length.
    static std::shared_ptr<Framework::PlayingSoundDefault> Playing(float length, const Framework::PlayInfo& info) {
        auto sound = std::make_shared<Framework::PlayingSoundDefault>(nullptr);
        sound->Initialize(Source(), Clip("clip", length), info, nullptr);
        return sound;
    }
    int LoggedWith(const std::string& text) const { return logger->Count(text); }

    std::shared_ptr<LogTests::RecordingLogger> logger;
};

}  // namespace SoundTesting
