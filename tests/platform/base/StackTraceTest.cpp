#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/CountdownLatch.h"
#include "platform/base/Exception.h"
#include "platform/base/StackTrace.h"
#include "platform/base/ThreadPool.h"

using namespace Base;

namespace {

std::vector<std::string> ParamTypes(const StackFrame& f) {
    std::vector<std::string> out;
    for (const StackFrameParam& p : f.params) out.push_back(p.typeShortName);
    return out;
}

struct Parsed {
    const char* symbol;
    const char* ns;
    const char* type;
    const char* fullType;
    const char* method;
    std::vector<std::string> generics;
    std::vector<std::string> params;
};

}  // namespace

TEST(StackFrameParsing, DemangledNamesGiveNamespaceTypeMethodAndParameters) {
    StackTrace::RegisterNamespace("Probe::Ns");
    const std::vector<Parsed> cases = {
        {"Framework::SystemUpdater::Update()", "Framework", "SystemUpdater", "Framework.SystemUpdater", "Update", {}, {}},
        {"Varnok::Core::Logger::Log(int, std::__cxx11::basic_string<char, std::char_traits<char>, "
         "std::allocator<char> > const&)",
         "Varnok.Core", "Logger", "Varnok.Core.Logger", "Log", {}, {"int", "string"}},
        {"Probe::Ns::Outer::Inner::Go(int, char const*)", "Probe.Ns", "Inner", "Probe.Ns.Outer+Inner", "Go", {},
         {"int", "char const*"}},
        {"void Game::Box<int>::Put<float, Game::Item>(float, Game::Item&&) const", "Game", "Box<int>",
         "Game.Box<int>", "Put", {"float", "Item"}, {"float", "Item"}},
        {"std::vector<int, std::allocator<int> > Game::Maker::Make<int>(unsigned long)", "Game", "Maker",
         "Game.Maker", "Make", {"int"}, {"unsigned long"}},
        {"Game::Vec::operator<(Game::Vec const&) const", "Game", "Vec", "Game.Vec", "operator<", {}, {"Vec"}},
        {"Game::Vec::operator()() const", "Game", "Vec", "Game.Vec", "operator()", {}, {}},
        {"Game::Vec::operator new(unsigned long)", "Game", "Vec", "Game.Vec", "operator new", {}, {"unsigned long"}},
        {"Base::ArgumentException::ArgumentException(std::__cxx11::basic_string<char, std::char_traits<char>, "
         "std::allocator<char> >)",
         "Base", "ArgumentException", "Base.ArgumentException", "ArgumentException", {}, {"string"}},
        {"Game::Hud::Draw(std::basic_string_view<char, std::char_traits<char> >) [clone .cold]", "Game", "Hud",
         "Game.Hud", "Draw", {}, {"string_view"}},
        {"Game::Hud::Name[abi:cxx11]() const", "Game", "Hud", "Game.Hud", "Name", {}, {}},
        {"(anonymous namespace)::Helper(int)", "(anonymous namespace)", "", "", "Helper", {}, {"int"}},
        {"main", "", "", "", "main", {}, {}},
    };
    for (const Parsed& c : cases) {
        const StackFrame f = StackTrace::ParseSymbol(c.symbol);
        EXPECT_EQ(f.typeNamespace, c.ns) << c.symbol;
        EXPECT_EQ(f.typeName, c.type) << c.symbol;
        EXPECT_EQ(f.typeFullName, c.fullType) << c.symbol;
        EXPECT_EQ(f.methodName, c.method) << c.symbol;
        EXPECT_EQ(f.genericArguments, c.generics) << c.symbol;
        EXPECT_EQ(ParamTypes(f), c.params) << c.symbol;
        EXPECT_TRUE(f.file.empty());
        EXPECT_EQ(f.line, 0);
    }
}

namespace Probe {

struct Site {
    __attribute__((noinline)) static std::vector<StackFrame> Here(int skip) {
        std::vector<StackFrame> frames = StackTrace::CaptureCurrent(skip);
        asm volatile("" ::: "memory");  // keeps the call from becoming a tail call
        return frames;
    }
    __attribute__((noinline)) static std::vector<StackFrame> Outer() {
        std::vector<StackFrame> frames = Here(1);
        asm volatile("" ::: "memory");
        return frames;
    }
    __attribute__((noinline)) static StackFrame Callee() {
        StackFrame frame = StackTrace::CallerFrame();
        asm volatile("" ::: "memory");
        return frame;
    }
    __attribute__((noinline)) static StackFrame Caller() {
        StackFrame frame = Callee();
        asm volatile("" ::: "memory");
        return frame;
    }
    __attribute__((noinline)) static InvalidOperationException Make() {
        InvalidOperationException e("made here");
        asm volatile("" ::: "memory");
        return e;
    }
};

}  // namespace Probe

TEST(StackTraceCapture, FirstFrameIsTheCaller) {
    const std::vector<StackFrame> frames = Probe::Site::Here(0);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].methodName, "Here");
    EXPECT_EQ(frames[0].typeName, "Site");
    EXPECT_EQ(frames[0].typeFullName, "Probe.Site");
    EXPECT_EQ(ParamTypes(frames[0]), std::vector<std::string>{"int"});
    EXPECT_NE(frames[0].methodId, 0);
    // With debug information the file and line are known; without, they stay empty.
    if (!frames[0].file.empty()) {
        EXPECT_TRUE(frames[0].file.ends_with("StackTraceTest.cpp")) << frames[0].file;
        EXPECT_GT(frames[0].line, 0);
    }
    ASSERT_GT(frames.size(), 1u);
    EXPECT_EQ(frames[1].methodName, "TestBody");
}

TEST(StackTraceCapture, SkipDropsFramesFromTheCallerOutward) {
    const std::vector<StackFrame> frames = Probe::Site::Outer();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].methodName, "Outer");
}

TEST(StackTraceCapture, MethodIdsAreStablePerMethod) {
    const int first = Probe::Site::Here(0)[0].methodId;
    EXPECT_EQ(Probe::Site::Here(0)[0].methodId, first);
    EXPECT_NE(Probe::Site::Outer()[0].methodId, first);
}

TEST(StackTraceCapture, CallerFrameIsTheCallersCaller) {
    EXPECT_EQ(Probe::Site::Caller().methodName, "Caller");
}

TEST(StackTraceCapture, ExceptionTraceStartsWhereItWasMade) {
    const InvalidOperationException e = Probe::Site::Make();
    ASSERT_FALSE(e.Trace().empty());
    EXPECT_EQ(e.Trace()[0].methodName, "Make");
    EXPECT_EQ(e.Trace()[0].typeFullName, "Probe.Site");
}

TEST(StackTraceCapture, ProviderReplacesTheNativeFrames) {
    auto frame = [](const char* method) {
        StackFrame f;
        f.methodName = method;
        f.typeName = "Fake";
        return f;
    };
    StackTrace::SetProvider([&] { return std::vector<StackFrame>{frame("A"), frame("B"), frame("C")}; });
    const std::vector<StackFrame> skipped = StackTrace::CaptureCurrent(1);
    const StackFrame caller = StackTrace::CallerFrame();
    const InvalidOperationException e("injected");
    StackTrace::ResetProvider();

    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].methodName, "B");
    EXPECT_EQ(caller.methodName, "B");
    ASSERT_EQ(e.Trace().size(), 2u);  // the exception drops its own constructor's frame
    EXPECT_EQ(e.Trace()[0].methodName, "B");
    EXPECT_EQ(Probe::Site::Here(0)[0].methodName, "Here");
}

TEST(StackTraceCapture, WorksFromManyThreadsAtOnce) {
    constexpr int kJobs = 8;
    CountdownLatch done(kJobs);
    std::vector<std::string> first(kJobs);
    for (int i = 0; i < kJobs; ++i) {
        ThreadPool::Queue([&, i] {
            first[static_cast<std::size_t>(i)] = Probe::Site::Here(0)[0].methodName;
            done.CountDown();
        });
    }
    ASSERT_TRUE(done.WaitFor(20000));
    EXPECT_EQ(first, std::vector<std::string>(kJobs, "Here"));
}
