#pragma once
// A match frame over test data for the level, room and mover tests: a database with the
// match's asset classes and the given JSON, a frame with the given systems (the full list
// by default) whose map is the asset identified by "Map", the layer and timer assets of
// the data stored in the global record as the clock's set-up would, and a recorder of the
// frame's events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/EventBase.h"
#include "platform/sim/FrameContext.h"
#include "sim/state/Frame.h"
#include "sim/systems/SystemSetup.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/TimersData.h"

namespace Match::Testing {

class MatchFrameFixture {
public:
    // Loads the data (an asset file's text); the test fails on a load error.
    void Load(std::string_view json) {
        RegisterMatchAssetClasses(db);
        const Lockstep::AssetLoadResult loaded = db.LoadText(json, "test.json");
        ASSERT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front());
        context->Assets = &db;
    }

    // A frame of a match with that configuration (its map: the asset "Map") and systems.
    Frame& Start(RuntimeConfig config = {}, Frame::SystemList list = {}) {
        if (const Lockstep::Asset* map = db.Find("Map")) {
            config.Map.Guid = map->Guid();
        }
        systems = list.empty() ? SystemSetup::CreateSystems(config, nullptr) : std::move(list);
        frame = std::make_unique<Frame>(context, systems, Lockstep::SessionConfig{}, std::make_shared<const RuntimeConfig>(config),
                                        nullptr, FP::One / 60, 60);
        if (const auto* layers = db.Find<LayerData>("LayerData")) {
            frame->Global()->layerData(layers);
        }
        if (const auto* timers = db.Find<TimersData>("Timers")) {
            frame->Global()->timersData(timers);
        }
        return *frame;
    }

    // The frame's events of type E, oldest first.
    template <class E>
    std::vector<const E*> EventsOf() const {
        std::vector<const E*> found;
        for (Lockstep::EventBase* e = frame->EventsHead(); e != nullptr; e = e->Tail()) {
            if (const auto* typed = dynamic_cast<const E*>(e)) {
                found.insert(found.begin(), typed);
            }
        }
        return found;
    }

    // The live entities of a walk, oldest first.
    template <class K>
    static std::vector<K*> All(EntityIterator<K> it) {
        std::vector<K*> records;
        while (it.Next()) {
            records.insert(records.begin(), it.Current);
        }
        return records;
    }

    Lockstep::AssetDatabase db;
    std::shared_ptr<Lockstep::FrameContext> context = std::make_shared<Lockstep::FrameContext>();
    Frame::SystemList systems;
    std::unique_ptr<Frame> frame;
};

}  // namespace Match::Testing
