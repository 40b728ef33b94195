#pragma once
// A fresh log, engine runtime and update loop for each test of the script services, with the
// program types and a probe class described for scripts, programs and elements made from
// text.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/host/HostModule.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"
#include "platform/base/Thread.h"
#include "tests/core/UpdateLoopFixture.h"

namespace HostTests {

using ScriptUtils = QuorScript::Host::ScriptUtils;

// What scripts tell the tests: notes in order, and how many script runs were inside Enter ..
// Leave at once (at most). Any thread.
class Probe {
public:
    static void Note(const std::string& text) {
        std::lock_guard guard(Lock());
        Notes().push_back(text);
    }
    static std::vector<std::string> Taken() {
        std::lock_guard guard(Lock());
        return Notes();
    }
    static void Enter() {
        const int now = ++Inside();
        int seen = MostInside().load();
        while (now > seen && !MostInside().compare_exchange_weak(seen, now)) {
        }
        Base::SleepMs(2);  // room for another run to come in, were runs not kept apart
    }
    static void Leave() {
        --Inside();
        ++Runs();
    }
    // Forgets the notes and counts of earlier tests in this process.
    static void Reset() {
        std::lock_guard guard(Lock());
        Notes().clear();
        Inside() = 0;
        MostInside() = 0;
        Runs() = 0;
    }
    // Whether the calling thread is the main one.
    static bool OnMainThread() { return Base::MainThread::IsCurrent(); }

    static std::atomic<int>& Inside() {
        static std::atomic<int> n{0};
        return n;
    }
    static std::atomic<int>& MostInside() {
        static std::atomic<int> n{0};
        return n;
    }
    static std::atomic<int>& Runs() {
        static std::atomic<int> n{0};
        return n;
    }

    static void Reflect(Framework::TypeBuilder<Probe>& t) {
        t.Name("HostTests", "Probe")
            .Static()
            .StaticMethod("Note", &Probe::Note, {"text"})
            .StaticMethod("Enter", &Probe::Enter)
            .StaticMethod("Leave", &Probe::Leave)
            .StaticMethod("OnMainThread", &Probe::OnMainThread);
    }

private:
    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& Notes() {
        static std::vector<std::string> notes;
        return notes;
    }
};

class HostTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Probe::Reset();
        QuorScript::RegisterProgramModule();
        QuorScript::Host::RegisterHostModule();
        // Once per process, like the modules above, so every test sees the probe type.
        static std::once_flag once;
        std::call_once(once, [] { Framework::AddType<Probe>(Framework::TypeRegistry::Instance().AddModule("HostTests")); });
    }
    static std::shared_ptr<QuorScript::QuorScriptProgram> Program(const std::string& text) {
        return std::make_shared<QuorScript::QuorScriptProgram>(text);
    }
    // A bare element running `text` as its script.
    static std::shared_ptr<Framework::QuorWin::QRWElement> Element(const std::string& text) {
        return ElementWith(Program(text));
    }
    // A bare element with the script, the element class's events registered first as the
    // window manager does at start (a script is bound to its element's class).
    static std::shared_ptr<Framework::QuorWin::QRWElement> ElementWith(
        std::shared_ptr<QuorScript::QuorScriptBaseProgram> script) {
        using Framework::TypeOf;
        Framework::QuorWin::RegisterToolkitModule();
        Framework::QuorWin::EventMethodDispatcher::RegisterEvents(TypeOf<Framework::QuorWin::QRWElement>(),
                                                                  TypeOf<Framework::QuorWin::QRWElementModel>(),
                                                                  TypeOf<Framework::QuorWin::QRWContainer>());
        auto element = std::make_shared<Framework::QuorWin::QRWElement>();
        element->SetScript(std::move(script));
        return element;
    }
    static std::vector<std::string> Notes() { return Probe::Taken(); }
};

}  // namespace HostTests
