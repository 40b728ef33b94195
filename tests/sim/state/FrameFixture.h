#pragma once
// Frames for the tests: a match frame with a context, the given systems and configuration,
// a tick of 1/60 s, and a log sink that keeps what was logged.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/Log.h"
#include "sim/state/Frame.h"

namespace Match::Testing {

inline std::unique_ptr<Frame> MakeFrame(Frame::SystemList systems = {}, RuntimeConfig config = {},
                                        std::shared_ptr<Lockstep::FrameContext> context = nullptr, int32_t players = 4) {
    if (context == nullptr) {
        context = std::make_shared<Lockstep::FrameContext>();
    }
    Lockstep::SessionConfig session;
    session.PlayerCount = players;
    return std::make_unique<Frame>(std::move(context), std::move(systems), session,
                                   std::make_shared<const RuntimeConfig>(std::move(config)), nullptr, FP::One / 60, 60);
}

// A player's payload as the package delivers it: the record's bytes, then the actor number
// as 4 little-endian bytes.
inline std::vector<uint8_t> PlayerPayload(const RuntimePlayer& player, int32_t actorId) {
    std::vector<uint8_t> bytes = RuntimePlayer::ToByteArray(player);
    const auto bits = static_cast<uint32_t>(actorId);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<uint8_t>(bits >> shift));
    }
    return bytes;
}

// Collects what the simulation logs while it lives.
class LogCapture {
public:
    LogCapture() {
        Lockstep::Log::SetSink([this](Lockstep::LogLevel level, std::string_view message) {
            (level == Lockstep::LogLevel::Error ? Errors : Warnings).emplace_back(message);
        });
    }
    ~LogCapture() { Lockstep::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
};

}  // namespace Match::Testing
