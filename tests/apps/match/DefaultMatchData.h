#pragma once
// The default data of the source tree, loaded once for all the tests of the program (the
// match only reads it).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/match/MatchData.h"
#include "apps/match/MatchPlay.h"
#include "platform/sim/EventDelivery.h"
#include "platform/sim/GameBase.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/TickSimulation.h"
#include "sim/state/MatchSimulation.h"
#include "sim/state/Frame.h"
#include "tests/core/TempFolder.h"

namespace MatchApp::Testing {

inline const MatchData& DefaultMatchData() {
    static const std::unique_ptr<MatchData> data = [] {
        std::string error;
        std::unique_ptr<MatchData> loaded = MatchData::Load(std::string(CELLBLOCK_SOURCE_DIR) + "/data", error);
        if (loaded == nullptr) {
            ADD_FAILURE() << error;
        }
        return loaded;
    }();
    if (data == nullptr) {
        throw std::runtime_error("the default data does not load");
    }
    return *data;
}

// One change to a file of the default data: its first `From` becomes `To`.
struct DataEdit {
    std::string File;
    std::string From;
    std::string To;
};

// A copy of the default data in "data" of the folder, with the edits made; its path.
inline std::filesystem::path EditedDefaultData(const CoreTests::TempFolder& folder, const std::vector<DataEdit>& edits) {
    const std::filesystem::path copy = std::filesystem::path(folder.Path()) / "data";
    std::filesystem::copy(std::string(CELLBLOCK_SOURCE_DIR) + "/data", copy, std::filesystem::copy_options::recursive);
    for (const DataEdit& edit : edits) {
        std::ostringstream text;
        text << std::ifstream(copy / edit.File).rdbuf();
        std::string content = text.str();
        const size_t at = content.find(edit.From);
        if (at == std::string::npos) {
            ADD_FAILURE() << edit.File << " holds no " << edit.From;
            continue;
        }
        content.replace(at, edit.From.size(), edit.To);
        std::ofstream(copy / edit.File, std::ios::trunc) << content;
    }
    return copy;
}

// A short match: the options of the program with a tick limit.
inline MatchOptions ShortMatch(int32_t seed, int32_t ticks, int32_t players = 6, int32_t humans = 1) {
    MatchOptions options;
    options.Seed = seed;
    options.Ticks = ticks;
    options.Players = players;
    options.Humans = humans;
    return options;
}

// The first frame of a match of those options on the default data (every system's OnInit
// has run: the level is set up, the bots are made), verified, with its events delivered.
class FirstFrame {
public:
    explicit FirstFrame(const MatchOptions& options)
        : _setup(CreateSimulation(DefaultMatchData(), options)),
          _base(_setup.CreateFrame(std::make_shared<Lockstep::EventDelivery>(_setup.EventTypeCount))) {
        frame = &dynamic_cast<Match::Frame&>(*_base);
        frame->SetVerified(true);
        _setup.Systems->Init(*frame);
        Deliver();
    }
    ~FirstFrame() {
        frame->Reset();
        frame->Free();
    }
    FirstFrame(const FirstFrame&) = delete;
    FirstFrame& operator=(const FirstFrame&) = delete;

    // Simulates the next tick with this input for player slot 0 (and that slot's record,
    // when given), then delivers its events.
    void Step(const Match::Input& input, const std::vector<uint8_t>* payload = nullptr) {
        const std::vector<uint8_t> bytes = Match::MatchSimulation::EncodeInput(input);
        const Lockstep::TickInput tick{bytes, Lockstep::InputFlags::Repeatable, payload};
        Lockstep::SimulateTick(_setup, *frame, frame->Number() + 1, true, std::span<const Lockstep::TickInput>(&tick, 1));
        frame->DeliverEvents(_game);
    }

    // Delivers the events raised on the frame since the last delivery, then resets it.
    void Deliver() {
        frame->DeliverEvents(_game);
        frame->Reset();
    }

    Match::Frame* frame = nullptr;

private:
    Lockstep::SimulationSetup _setup;
    std::unique_ptr<Lockstep::FrameBase> _base;
    Lockstep::GameBase _game;
};

}  // namespace MatchApp::Testing
