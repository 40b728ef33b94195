#pragma once
// A stand-in for the match frame as the bot toolkit sees it: bots with a machine and a
// blackboard component, the frame's blackboard store, and a log of what the test nodes did.
// The test nodes (registered by RegisterTestNodes):
//   "LogAction"      logs its Label
//   "CountAction"    logs its Label and adds 1 to the bot's blackboard int "Steps"
//   "EventAction"    logs its Label and triggers "Event" on the bot's own machine
//   "JumpAction"     logs its Label; NextAction gives "Jump"
//   "FlagDecision"   logs "ask <Flag>" and answers the frame's flag of that name

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/AIAction.h"
#include "platform/sim/AIAssetClasses.h"
#include "platform/sim/AIBlackboardComponent.h"
#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/HFSMAgent.h"
#include "platform/sim/HFSMDecision.h"
#include "platform/sim/HFSMManager.h"

namespace Lockstep::Testing {

class FakeAIFrame : public FrameBase {
public:
    struct Bot {
        EntityId Entity;
        HFSMAgent Agent;
        AIBlackboardComponent Board;
    };

    explicit FakeAIFrame(const AssetDatabase& assets) : FrameBase(MakeContext(assets)) {}

    Bot& AddBot() {
        Bots.push_back(Bot{EntityId{static_cast<int32_t>(Bots.size()), 2, 2}, {}, {}});
        return Bots.back();
    }
    Bot* FindBot(EntityId e) {
        for (Bot& bot : Bots) {
            if (bot.Entity == e) {
                return &bot;
            }
        }
        return nullptr;
    }
    // The log since the last call, which empties it.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    void CopyFrom(const FrameBase& other) override {
        FrameBase::CopyFrom(other);
        const auto& source = dynamic_cast<const FakeAIFrame&>(other);
        Bots = source.Bots;
        Blackboards.CopyFrom(source.Blackboards);
    }
    uint64_t CalculateChecksum() const override { return 0; }
    std::vector<uint8_t> Serialize() const override { return Blackboards.GetBytes(); }
    bool Deserialize(std::span<const uint8_t> bytes) override {
        std::string error;
        return Blackboards.SetBytes(bytes, Assets(), error);
    }
    std::string DumpFrame() const override { return {}; }

    std::deque<Bot> Bots;
    AIBlackboardStore Blackboards;
    std::map<std::string, bool, std::less<>> Flags;
    std::vector<std::string> Log;

private:
    static std::shared_ptr<FrameContext> MakeContext(const AssetDatabase& assets) {
        auto context = std::make_shared<FrameContext>();
        context->Assets = &assets;
        return context;
    }
};

inline FakeAIFrame& AsFake(FrameBase& f) { return dynamic_cast<FakeAIFrame&>(f); }

class LogAction : public AIAction {
public:
    void Update(FrameBase& f, EntityId e, AIContext& c) const override {
        (void)e;
        (void)c;
        AsFake(f).Log.push_back(Label);
    }
};

class CountAction : public AIAction {
public:
    void Update(FrameBase& f, EntityId e, AIContext& c) const override {
        (void)c;
        FakeAIFrame& frame = AsFake(f);
        frame.Log.push_back(Label);
        frame.Blackboards.Set(e, "Steps", frame.Blackboards.GetInt(e, "Steps") + 1);
    }
};

class EventAction : public AIAction {
public:
    std::string Event;

    void Update(FrameBase& f, EntityId e, AIContext& c) const override {
        FakeAIFrame& frame = AsFake(f);
        frame.Log.push_back(Label);
        HFSMManager::TriggerEvent(f, &frame.FindBot(e)->Agent.Data, e, Event, c);
    }
};

class JumpAction : public AIAction {
public:
    int32_t Jump = NEXT_ACTION_DEFAULT;

    void Update(FrameBase& f, EntityId e, AIContext& c) const override {
        (void)e;
        (void)c;
        AsFake(f).Log.push_back(Label);
    }
    int32_t NextAction(FrameBase& f, EntityId e, AIContext& c) const override {
        (void)f;
        (void)e;
        (void)c;
        return Jump;
    }
};

class FlagDecision : public HFSMDecision {
public:
    std::string Flag;

    bool Decide(FrameBase& f, HFSMData* fsm, EntityId e, AIContext& c) const override {
        (void)fsm;
        (void)e;
        (void)c;
        FakeAIFrame& frame = AsFake(f);
        frame.Log.push_back("ask " + Flag);
        const auto it = frame.Flags.find(Flag);
        return it != frame.Flags.end() && it->second;
    }
};

// The toolkit's classes and the test nodes.
inline void RegisterTestNodes(AssetDatabase& db) {
    RegisterAIAssetClasses(db);
    db.RegisterClass<LogAction>("LogAction").Inherits<AIAction>();
    db.RegisterClass<CountAction>("CountAction").Inherits<AIAction>();
    db.RegisterClass<EventAction>("EventAction").Inherits<AIAction>().Required("Event", &EventAction::Event);
    db.RegisterClass<JumpAction>("JumpAction").Inherits<AIAction>().Required("Jump", &JumpAction::Jump);
    db.RegisterClass<FlagDecision>("FlagDecision").Inherits<HFSMDecision>().Required("Flag", &FlagDecision::Flag);
}

inline std::string BotDataFolder() { return std::string(CELLBLOCK_SOURCE_DIR) + "/tests/platform/sim/botdata"; }

}  // namespace Lockstep::Testing
