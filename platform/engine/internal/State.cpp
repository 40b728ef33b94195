/*
 * Builds the runtime's one shared state on first use, gathers what the machine reports about
 * itself, and starts or resets the clocks. The first call of State() runs Facts::Defaults through
 * a member initializer, then starts the clock and seeds the random numbers. Later calls return the
 * same object.
 */
#include "platform/engine/internal/State.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/Thread.h"

namespace Engine::Internal {

RuntimeState& State() {
    static RuntimeState* state = [] {
        auto* s = new RuntimeState();  // lives for the whole process: objects may outlive main
        // Works on s directly: calling State() in here would enter this initializer again before
        // it has finished.
        StartClock(s->clocks, nullptr);
        SeedRandom(s->random, 0);
        // The thread that first uses the runtime is its main thread until frames are pumped
        // elsewhere (RunFrame and Reset mark their thread).
        Base::MainThread::Set();
        return s;
    }();
    return *state;
}

namespace {

// The machine's id (/etc/machine-id, 32 hexadecimal digits), else the host name.
std::string MachineIdentifier(const std::string& hostName) {
    std::ifstream file("/etc/machine-id");
    std::string id;
    if (file && std::getline(file, id)) {
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (!id.empty()) return id;
    }
    return hostName;
}

}  // namespace

Facts Facts::Defaults() {
    Facts facts;
    std::error_code error;
    // A directory that cannot be read is reported through the error code instead of thrown, and
    // the path becomes ".".
    std::filesystem::path cwd = std::filesystem::current_path(error);
    facts.dataPath = error ? std::string(".") : cwd.string();
    facts.streamingAssetsPath = facts.dataPath + "/data";

    char host[256] = {};
    // The array starts zeroed and its last byte is kept from gethostname, so a name cut short
    // still ends in a zero.
    facts.deviceName = gethostname(host, sizeof host - 1) == 0 && host[0] != '\0' ? host : "unknown";
    struct utsname system {};
    facts.deviceModel = uname(&system) == 0 ? std::string(system.sysname) + " " + system.machine : "unknown";
    facts.operatingSystem = uname(&system) == 0 ? std::string(system.sysname) + " " + system.release : "unknown";
    facts.deviceUniqueIdentifier = MachineIdentifier(facts.deviceName);
    facts.graphicsDeviceName = "llvmpipe";
    facts.processorType = uname(&system) == 0 ? std::string(system.machine) : "unknown";
    // hardware_concurrency may return 0 when the count is not known.
    facts.processorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return facts;
}

void StartClock(Clocks& clocks, std::shared_ptr<IClock> clock) {
    clocks.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
    // One reading serves both, so the first frame is measured from the very moment real time
    // starts.
    clocks.startNow = clocks.lastFrameNow = clocks.clock->Now();
}

void ResetClocks(std::shared_ptr<IClock> clock) {
    Clocks& clocks = State().clocks;
    clocks = Clocks{};
    StartClock(clocks, std::move(clock));
}

}  // namespace Engine::Internal
