// Application facts: defaults, settings, the persistent folder and the random source.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/base/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

class Facts : public EngineTest {};

TEST_F(Facts, DefaultsDescribeAHeadlessLinuxPlayer) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // The data path is the folder the process runs in, so the expected value is asked for here and
    // not written out.
    EXPECT_EQ(Application::dataPath(), std::filesystem::current_path().string());
    EXPECT_EQ(Application::streamingAssetsPath(), Application::dataPath() + "/data");
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

TEST_F(Facts, TheDeviceIdentifierIsASettingWithANonEmptyDefault) {
    // The test knows only that the default isn't empty, so it keeps the value to compare with
    // after the reset.
    const std::string initial = SystemInfo::deviceUniqueIdentifier();
    EXPECT_FALSE(initial.empty());
    SystemInfo::SetDeviceUniqueIdentifier("device-7");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "device-7");
    Runtime::Reset();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), initial);
}

TEST_F(Facts, TheAdvertisingIdentifierIsAnsweredAtTheNextFrameWithTheAnswerSetThen) {
    std::vector<std::string> answers;
    auto record = [&](const std::string& id, bool tracking, const std::string& error) {
        answers.push_back(id + "/" + (tracking ? "on" : "off") + "/" + error);
    };
    // A null callback is refused and not queued, which is why the count below is 2 and not 3.
    EXPECT_FALSE(Application::RequestAdvertisingIdentifierAsync(nullptr));
    EXPECT_TRUE(Application::RequestAdvertisingIdentifierAsync(record));
    EXPECT_TRUE(Application::RequestAdvertisingIdentifierAsync(record));
    EXPECT_EQ(Application::PendingAdvertisingIdentifierRequests(), 2);
    // Set after both requests were made, yet both receive it: the answer is read when the frame
    // runs, not when the request is made. Until then no callback has been called.
    Application::SetAdvertisingIdentifierAnswer("ad-1", true, "");
    EXPECT_TRUE(answers.empty());
    Runtime::RunFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"ad-1/on/", "ad-1/on/"}));
    Application::SetAdvertisingIdentifierAnswer("", false, "no service");
    Application::RequestAdvertisingIdentifierAsync(record);
    Runtime::RunFrame();
    EXPECT_EQ(answers.back(), "/off/no service");
    // A reset drops what is still waiting.
    Application::RequestAdvertisingIdentifierAsync(record);
    Runtime::Reset();
    EXPECT_EQ(Application::PendingAdvertisingIdentifierRequests(), 0);
    Runtime::RunFrame();
    // Two answers from the first frame and one from the second; the request dropped by the reset
    // adds none.
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(Facts, SettingsHoldUntilReset) {
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetIsEditor(true);
    Application::SetIsPlaying(false);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetPersistentDataPath("/tmp/somewhere");
    SystemInfo::SetDeviceName("unknown device");
    SystemInfo::SetDeviceModel("Pixel");
    Screen::SetSize(1024, 768);
    Application::SetTargetFrameRate(60);
    Application::SetBackgroundLoadingPriority(ThreadPriority::High);
    Application::SetStackTraceLogType(LogType::Warning, StackTraceLogType::None);
    Application::SetJavaBridgeDebug(true);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isEditor());
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/somewhere");
    EXPECT_EQ(SystemInfo::deviceName(), "unknown device");
    EXPECT_EQ(SystemInfo::deviceModel(), "Pixel");
    EXPECT_EQ(Screen::width(), 1024);
    EXPECT_EQ(Screen::currentResolution().width, 1024);
    EXPECT_EQ(Screen::currentResolution().height, 768);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
    EXPECT_EQ(Application::GetStackTraceLogType(LogType::Warning), StackTraceLogType::None);
    // The setting is kept per log type, so changing it for warnings leaves errors at the default.
    EXPECT_EQ(Application::GetStackTraceLogType(LogType::Error), StackTraceLogType::ScriptOnly);
    EXPECT_TRUE(Application::javaBridgeDebug());
    // A negative size is refused with an exception, not clamped.
    EXPECT_THROW(Screen::SetSize(-1, 10), Base::ArgumentOutOfRangeException);
    Runtime::Reset();
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
    EXPECT_EQ(Application::GetStackTraceLogType(LogType::Warning), StackTraceLogType::ScriptOnly);
    EXPECT_FALSE(Application::javaBridgeDebug());
}

// Sets an environment variable for the scope of a test, then puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string before Apply runs, since the pointer from getenv may
    // not survive a change to the environment. Passing no value removes the variable for the
    // scope.
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Apply(value);
    }
    // If the variable didn't exist before, _old is empty and Apply removes it again, so it isn't
    // left behind as an empty string.
    ~ScopedEnv() { Apply(_old); }

private:
    // Sets the variable, replacing any present value, or removes it when there is none.
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(_name, value->c_str(), 1);
        else
            unsetenv(_name);
    }
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(Facts, PersistentDataPathDefaultsUnderTheUsersDataFolder) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto temp = std::filesystem::temp_directory_path() / ("cellblock-engine-facts-" + std::to_string(::getpid()));
    {
        ScopedEnv xdg("XDG_DATA_HOME", (temp / "xdg").string());
        ScopedEnv home("HOME", (temp / "home").string());
        // The reset returns the path to its default, so it has to come after both variables are
        // set. XDG_DATA_HOME wins over HOME here, as the first expected path shows.
        Runtime::Reset();
        EXPECT_EQ(Application::persistentDataPath(), (temp / "xdg" / "cellblock").string());
        // The folder itself must exist by now, not just its name.
        EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "cellblock"));
    }
    {
        // A relative XDG_DATA_HOME doesn't count, so the path falls back to .local/share under
        // HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        ScopedEnv home("HOME", (temp / "home").string());
        Runtime::Reset();
        EXPECT_EQ(Application::persistentDataPath(), (temp / "home" / ".local" / "share" / "cellblock").string());
    }
    // Runs after the block has restored the environment, so the default no longer points into the
    // temporary folder that is deleted next.
    Runtime::Reset();
    std::filesystem::remove_all(temp);
}

class EngineRandom : public EngineTest {};

TEST_F(EngineRandom, SameSeedGivesTheSameNumbers) {
    // Twenty numbers out of a thousand make it practically impossible for two different seeds to
    // give the same list by chance.
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST_F(EngineRandom, RangesStayWithinTheirBounds) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // The upper bound is left out for whole numbers, so -2 to 3 can give only the five values
        // from -2 to 2. 500 draws are plenty to meet each, which the set below checks.
        const int v = Random::Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        seen.insert(v);
        const float f = Random::Range(1.5f, 2.0f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LT(f, 2.0f);
        const float unit = Random::value();
        EXPECT_GE(unit, 0.0f);
        // The unit value may reach 1 itself, unlike the float range above, which has to stay below
        // its upper bound.
        EXPECT_LE(unit, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(7, 7), 7);
    // An empty or reversed range gives its first bound instead of failing.
    EXPECT_EQ(Random::Range(7, 3), 7);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    // The widest range there is: its width, 4294967295, doesn't fit in an int, so a plain int
    // subtraction inside Range would overflow.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(EngineRandom, UnitDiscPointsStayInsideTheDiscAndReachEveryQuadrant) {
    Random::InitState(5);
    std::set<int> quadrants;
    for (int i = 0; i < 400; ++i) {
        const Engine::Vector2 p = Random::insideUnitCircle();
        EXPECT_LE(p.sqrMagnitude(), 1.0f);
        // Numbers the quadrants 0 to 3: a negative x adds 1 and a negative y adds 2. The point
        // (-0.5, 0.5) gives 1 and (-0.5, -0.5) gives 3.
        quadrants.insert((p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0));
    }
    EXPECT_EQ(quadrants, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(EngineRandom, BelongsToTheMainThread) {
    bool refused = false;
    std::thread worker([&] {
        // Caught inside the thread because an exception that leaves a thread's function ends the
        // whole process. The flag is read only after the join.
        try {
            Random::Range(0, 10);
        } catch (const Base::InvalidOperationException&) {
            refused = true;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}

// A plain TEST without the fixture, so it resets the runtime itself. Any draw between the reset
// and the loop would shift the list.
TEST(DeterminismEngineRandom, SeedZeroGivesAFixedSequence) {
    Runtime::Reset();  // seeds with 0
    std::vector<int> values;
    for (int i = 0; i < 6; ++i) values.push_back(Random::Range(0, 1000000));
    // Fixed numbers catch what comparing two runs can't: a change to the generator, or to how it
    // maps onto a range, would alter both runs alike but not this list.
    EXPECT_EQ(values, (std::vector<int>{870254, 601693, 669797, 765157, 361658, 378397}));
}

}  // namespace
}  // namespace EngineTests
