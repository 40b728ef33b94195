// The log front's stack traces, stack-frame annotations and exception logging.

#include <algorithm>
#include <new>

#include "core/EngineLogger.h"
#include "core/Log.h"
#include "core/internal/ExceptionFacts.h"
#include "core/internal/FrameLine.h"
#include "core/internal/LogState.h"
#include "core/internal/TypeName.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace Framework {

using Internal::LogState;

namespace {

// Counts positions from the newest annotation, not from where a search starts: with index 2 only
// positions 2, 3 and 4 are looked at.
constexpr int kAnnotationsSearched = 5;

// The caller must hold traceLock, which guards both lists. Full names are compared in dotted form,
// the form ExcludeCallingTypeFromStacktraces stores. Prefixes are plain text, so "App.Log" also
// rules out "App.Logging.X".
bool IsCallingTypeAllowedLocked(const LogState& s, std::string_view typeFullName) {
    const std::string name = Internal::DottedTypeName(typeFullName);
    for (const std::string& excluded : s.excludedCallingTypes) {
        if (name == excluded) return false;
    }
    for (const std::string& prefix : s.excludedCallingTypesString) {
        if (name.starts_with(prefix)) return false;
    }
    return true;
}

bool IsLibraryGlue(const Base::StackFrame& frame) {
    const std::string& ns = frame.typeNamespace;
    // The dot keeps a namespace such as "stdx" from counting as the standard library.
    return ns == "std" || ns.starts_with("std.") || ns.starts_with("__gnu_cxx");
}

// How many frames at the innermost end of a capture belong to the message path rather than
// to the code that logged. The path is made of the logging machinery (excluded types), with
// library glue and file-local helpers (free functions, often without any namespace when
// read from debug information) between its calls. The path ends at the last machinery
// frame before the first frame of a method of an allowed type.
std::size_t MessagePathLength(const LogState& s, const std::vector<Base::StackFrame>& frames) {
    std::size_t length = 0;
    // Glue and free functions neither extend the path nor end it. For excluded, glue, excluded,
    // helper, allowed method, the length goes to 1, then 3, and the walk stops at the fifth frame:
    // 3 is returned and the helper stays in the trace. With no excluded frame the result is 0.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Base::StackFrame& frame = frames[i];
        if (frame.HasMethod() && !IsCallingTypeAllowedLocked(s, frame.typeFullName)) {
            length = i + 1;
        } else if (frame.HasMethod() && !frame.typeName.empty() && !IsLibraryGlue(frame)) {
            break;
        }
    }
    return length;
}

// Whether two frames run the same method.
bool SameMethod(const Base::StackFrame& a, const Base::StackFrame& b) {
    // Ids decide only when both frames have one; otherwise the names must agree. HasMethod keeps
    // two frames without a method from matching on their empty names.
    if (a.methodId != 0 && b.methodId != 0) return a.methodId == b.methodId;
    return a.HasMethod() && a.methodName == b.methodName && a.typeFullName == b.typeFullName;
}

// Appends one frame line, with what the annotation (may be null) adds to it.
void AppendFrame(StringFast& buffer, const Base::StackFrame& method, std::string_view fileName, int lineNumber,
                 const Log::StackFrameCustomizer* annotation, std::string_view cutPrefix) {
    if (annotation == nullptr) {
        Internal::AppendFrameLine(buffer, method, fileName, lineNumber, nullptr, cutPrefix);
        return;
    }
    const Internal::FrameAnnotation view{annotation->argName(), annotation->argValue()};
    Internal::AppendFrameLine(buffer, method, fileName, lineNumber, &view, cutPrefix);
}

}  // namespace

// ---- Annotations ------------------------------------------------------------------------

Log::StackFrameCustomizer::StackFrameCustomizer(std::string argName, std::string argValue)
    : _argName(std::move(argName)), _argValue(std::move(argValue)) {}

std::string Log::StackFrameCustomizer::ToString() const {
    std::lock_guard guard(_lock);
    return _frameMethod.typeFullName + ":" + _frameMethod.methodName + " (" + _argName.value_or("") + " = " +
           _argValue + ")";
}

std::string Log::StackFrameCustomizer::GetStackFrameString() const {
    std::lock_guard guard(_lock);
    return Base::Format("{0} (at <color={3}>{1}:{2}</color>)",
                        {Base::FormatArg(_signature), Base::FormatArg(_origin), Base::FormatArg(_line),
                         Base::FormatArg(color)});
}

// Returns the object so that setters can be chained. Each setter locks on its own, so a reader on
// another thread may see the new signature with the old origin.
Log::StackFrameCustomizer& Log::StackFrameCustomizer::SetFrameMethodSignature(std::string signature) {
    std::lock_guard guard(_lock);
    _signature = std::move(signature);
    return *this;
}

Log::StackFrameCustomizer& Log::StackFrameCustomizer::SetFrameOrigin(std::string origin) {
    std::lock_guard guard(_lock);
    _origin = std::move(origin);
    return *this;
}

Log::StackFrameCustomizer& Log::StackFrameCustomizer::SetFrameOriginLine(int line) {
    std::lock_guard guard(_lock);
    _line = line;
    return *this;
}

Base::StackFrame Log::StackFrameCustomizer::frameMethod() const {
    std::lock_guard guard(_lock);
    return _frameMethod;
}

void Log::StackFrameCustomizer::SetFrameMethod(Base::StackFrame method) {
    std::lock_guard guard(_lock);
    _frameMethod = std::move(method);
}

// The getters return copies made under the lock, so a result stays valid while another thread
// changes the annotation.
std::optional<std::string> Log::StackFrameCustomizer::argName() const {
    std::lock_guard guard(_lock);
    return _argName;
}

std::string Log::StackFrameCustomizer::argValue() const {
    std::lock_guard guard(_lock);
    return _argValue;
}

std::string Log::StackFrameCustomizer::signature() const {
    std::lock_guard guard(_lock);
    return _signature;
}

std::string Log::StackFrameCustomizer::origin() const {
    std::lock_guard guard(_lock);
    return _origin;
}

int Log::StackFrameCustomizer::line() const {
    std::lock_guard guard(_lock);
    return _line;
}

// The annotated frame is the caller's when none is given, so these stay real calls.
__attribute__((noinline)) std::shared_ptr<Log::StackFrameCustomizer> Log::PushStackFrameCustomizer(
    std::shared_ptr<StackFrameCustomizer> annotation, const Base::StackFrame* frame) {
    LogState& s = State();
    // Until EndOfFrameRoutine has started nothing would clear the list, so nothing is pushed and
    // the caller gets nullptr. This test comes before the null check: a null annotation throws
    // only while annotations are in use.
    if (!s.stackTraceFlushing || !s.useStackFrameCustomizers) return nullptr;
    if (annotation == nullptr) throw Base::ArgumentNullException("annotation");
    // The frame is set before the annotation joins the list, so a trace built on another thread
    // never finds it there without its method.
    annotation->SetFrameMethod(frame != nullptr ? *frame : Base::StackTrace::CallerFrame());
    std::lock_guard guard(s.traceLock);
    s.stackFrameCustomizerList.push_back(annotation);
    return annotation;
}

__attribute__((noinline)) std::shared_ptr<Log::StackFrameCustomizer> Log::PushCustomStackFrame(
    const Base::StackFrame* frame) {
    LogState& s = State();
    if (!s.stackTraceFlushing || !s.useStackFrameCustomizers) return nullptr;
    if (frame != nullptr) return PushStackFrameCustomizer(std::make_shared<StackFrameCustomizer>(), frame);
    // The caller's frame has to be taken here. If null were passed on, PushStackFrameCustomizer
    // would take this function as the caller and annotate the wrong frame.
    const Base::StackFrame caller = Base::StackTrace::CallerFrame();
    return PushStackFrameCustomizer(std::make_shared<StackFrameCustomizer>(), &caller);
}

std::shared_ptr<Log::StackFrameCustomizer> Log::PopStackFrameCustomizer() {
    LogState& s = State();
    if (!s.stackTraceFlushing || !s.useStackFrameCustomizers) return nullptr;
    std::lock_guard guard(s.traceLock);
    // Popping an empty list does nothing. The result is the annotation now on top, not the removed
    // one: with A then B pushed, a pop removes B and returns A.
    if (!s.stackFrameCustomizerList.empty()) s.stackFrameCustomizerList.pop_back();
    return s.stackFrameCustomizerList.empty() ? nullptr : s.stackFrameCustomizerList.back();
}

// The index is a cursor kept by the caller across frames. A match at position 1 sets it to 2, so
// that annotation is not used again and position 0, passed over, is not tried again; recursive
// calls thus pair with their annotations in order. A miss leaves the index as it was, and a
// negative one starts at 0.
std::shared_ptr<Log::StackFrameCustomizer> Log::GetFrameCustomizer(
    std::span<const std::shared_ptr<StackFrameCustomizer>> annotations, const Base::StackFrame& method, int& index) {
    const int limit = std::min(static_cast<int>(annotations.size()), kAnnotationsSearched);
    for (int i = std::max(index, 0); i < limit; ++i) {
        const std::shared_ptr<StackFrameCustomizer>& annotation = annotations[static_cast<std::size_t>(i)];
        if (annotation != nullptr && SameMethod(annotation->frameMethod(), method)) {
            index = i + 1;
            return annotation;
        }
    }
    return nullptr;
}

// Once per frame, at its end: annotations left behind (by a call that ended in an error)
// do not outlive the frame.
Engine::Routine Log::EndOfFrameRoutine() {
    LogState& s = State();
    s.stackTraceFlushing = true;
    while (true) {
        co_await Engine::EndOfFrame{};
        {
            // The inner scope releases the lock before the routine suspends again; held across the
            // wait, it would block every trace and push until the next frame's end.
            std::lock_guard guard(s.traceLock);
            s.stackFrameCustomizerList.clear();
        }
        s.stackTraceFlushing = true;
    }
}

// ---- Traces -----------------------------------------------------------------------------

bool Log::IsCallingTypeAllowed(std::string_view typeFullName) {
    LogState& s = State();
    std::lock_guard guard(s.traceLock);
    return IsCallingTypeAllowedLocked(s, typeFullName);
}

void Log::ExcludeCallingTypeFromStacktraces(std::string typeFullName) {
    LogState& s = State();
    std::lock_guard guard(s.traceLock);
    // Stored in dotted form because the check compares dotted names; a raw name with other
    // separators would never match. Adding a type twice only lengthens the search.
    s.excludedCallingTypes.push_back(Internal::DottedTypeName(typeFullName));
}

void Log::SkipFramesOnNextStackTrace(int count) {
    LogState& s = State();
    std::lock_guard guard(s.traceLock);
    // Replaces an earlier count rather than adding to it. The count lasts until
    // GetImprovedStackTrace_List next runs, which sets it to 0 even when it was handed finished
    // traces and skipped nothing.
    s.skipFrameAdd = count;
}

Log::Frames Log::CurrentPosition() {
    LogState& s = State();
    Frames frames = Base::StackTrace::CaptureCurrent(0);
    std::lock_guard guard(s.traceLock);
    // Drops the message path plus the requested extra frames, capped at the size so that the erase
    // stays in range. With 20 frames, a path of 4 and a skip of 2, the first 6 go; a skip of 30
    // leaves an empty trace. A negative skip counts as 0.
    const std::size_t first =
        std::min(frames.size(), MessagePathLength(s, frames) + static_cast<std::size_t>(std::max(s.skipFrameAdd, 0)));
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(first));
    return frames;
}

void Log::FormatStackFrame(StringFast& buffer, const Base::StackFrame& method, std::string_view fileName,
                           int lineNumber, const StackFrameCustomizer* annotation) {
    AppendFrame(buffer, method, fileName, lineNumber, annotation, appDataPath());
}

std::string Log::GetImprovedStackTrace(const Frames* st) {
    // Null asks for the current position, through the empty list. A trace that is present but has
    // no frames is different: it becomes a list of one and yields only the closing text.
    if (st == nullptr) return GetImprovedStackTrace_List({});
    return GetImprovedStackTrace_List(std::vector<Frames>{*st});
}

std::string Log::GetImprovedStackTrace_List(const std::vector<Frames>& list) {
    ProfileScope profile("GetImprovedStackTrace");
    LogState& s = State();
    std::vector<Frames> current;
    const std::vector<Frames>* traces = &list;
    if (list.empty()) {
        // CurrentPosition takes traceLock itself and reads skipFrameAdd, so it must run before the
        // lock is taken and the count reset below.
        current.push_back(CurrentPosition());
        traces = &current;
    }
    const std::string prefix = appDataPath();
    const bool useAnnotations = s.useStackFrameCustomizers;
    const bool flushing = s.stackTraceFlushing;

    // Held until the text has been copied out, because stRet is one buffer shared by all callers.
    std::unique_lock guard(s.traceLock);
    s.skipFrameAdd = 0;
    std::vector<std::shared_ptr<StackFrameCustomizer>> annotations;
    // Reversed to put the newest annotation first, since frames run from the innermost outwards.
    // The index below runs on through all traces, so an annotation used in one is not repeated in
    // the next.
    if (useAnnotations) annotations.assign(s.stackFrameCustomizerList.rbegin(), s.stackFrameCustomizerList.rend());
    int index = 0;

    StringFast& sb = s.stRet;
    sb.Clear();
    for (const Frames& trace : *traces) {
        for (const Base::StackFrame& frame : trace) {
            // Tested before each frame, so the last one may overshoot: with a limit of 1000, a
            // line of 50 added at 990 gives 1040, and the next frame stops the loop. Later traces
            // then stop at their first frame.
            if (sb.Length() >= stackTraceCharLimit) break;
            std::shared_ptr<StackFrameCustomizer> annotation;
            if (useAnnotations && flushing) {
                annotation = GetFrameCustomizer(annotations, frame, index);
                // An annotation with a signature or origin gets a line of its own above the frame.
                // This happens before the type test, so the line appears even when the frame
                // itself is left out as excluded.
                if (annotation != nullptr && (!annotation->signature().empty() || !annotation->origin().empty())) {
                    sb.Add(annotation->GetStackFrameString()).Add("\n");
                }
            }
            if (frame.HasMethod() && IsCallingTypeAllowedLocked(s, frame.typeFullName)) {
                AppendFrame(sb, frame, frame.file, frame.line, annotation.get(), prefix);
            }
        }
    }
    if (sb.Length() > stackTraceCharLimit) sb.Add("[...] stacktrace too long\n");
    // Added even when no frame was written, so the result is never empty.
    sb.Add("`\n\n");

    const int length = sb.Length();
    try {
        return sb.ToString();
    } catch (const std::bad_alloc&) {
        // The copy may fail for want of memory. The lock is released before the console is called,
        // so that a handler needing a trace can get one. The text goes in as an argument, which
        // keeps it from being read as a format.
        guard.unlock();
        const std::string limit = std::to_string(stackTraceCharLimit);
        if (Engine::ILogHandler* console = engineDefaultLogHandler()) {
            const Base::FormatArg args[] = {Base::FormatArg("Out of memory with a StringFast.Lenght=" +
                                                            std::to_string(length) + "\ncurrent limit is " + limit)};
            console->LogFormat(Engine::LogType::Error, nullptr, "{0}", args);
        }
        return "[STACKTRACE]: Out of memory with a StringBuild.Lenght = " + std::to_string(length) +
               "\ncurrent limit is " + limit;
    }
}

// ---- Exceptions -------------------------------------------------------------------------

void Log::Exception(const std::exception& e) { LogExceptionRecursive(e, "", nullptr); }

void Log::Exception(const std::exception& e, std::string_view introMessage, std::span<const Base::FormatArg> args) {
    ExceptionCategory("", e, introMessage, args);
}

void Log::ExceptionCategory(std::string_view category, const std::exception& e, std::string_view introMessage,
                            std::span<const Base::FormatArg> args) {
    if (introMessage.empty()) {
        Exception(e);
        return;
    }
    // The category serves only to format the intro. If that gives nothing, the exception is still
    // logged, with just the line break in front.
    const std::optional<std::string> intro = FormatMessage(category, introMessage, args);
    LogExceptionRecursive(e, intro.value_or("") + "\n", nullptr);
}

void Log::LogException(const std::exception& exception, const Engine::Object* context) {
    (void)context;
    Exception(exception);
}

// Logs a chain from the inside out: if A wraps B and B wraps C, the order is C, B, A, each with
// the same intro and its own traces. A reflective wrapper W around B is folded instead: the list
// becomes B's traces followed by W's, and one message is logged, for B.
void Log::LogExceptionRecursive(const std::exception& e, const std::string& intro, std::vector<Frames>* list) {
    std::vector<Frames> own;
    if (list == nullptr) list = &own;
    const std::exception* current = &e;
    while (true) {
        std::vector<Frames> earlier = Internal::EarlierTraces(*current);
        if (!earlier.empty()) {
            // Each pass puts at least one trace at the front, so the list is never empty when it
            // is formatted below; an empty one would print the logging call's position instead of
            // the exception's.
            list->insert(list->begin(), earlier.begin(), earlier.end());
        } else {
            list->insert(list->begin(), Internal::OwnTrace(*current));
        }
        const std::exception* inner = Internal::InnerException(*current);
        if (inner == nullptr) break;
        // The wrapper of a reflective call is never logged: its traces stay behind those of
        // the exception it wraps.
        if (Internal::IsReflectionInvocationWrapper(*current)) {
            current = inner;
            continue;
        }
        // A fresh list keeps the inner exception's traces out of this one's. The recursive call
        // has already dealt with everything deeper, so the loop ends here.
        LogExceptionRecursive(*inner, intro, nullptr);
        break;
    }

    const std::string trace = GetImprovedStackTrace_List(*list);
    const std::string message =
        Base::Format("{0} {1}: {2}", {Base::FormatArg(intro), Base::FormatArg(Internal::ExceptionShortTypeName(*current)),
                                       Base::FormatArg(current->what())});
    State().ForEachLogger([&](Logger& logger) {
        // The engine console reports exceptions in its own form.
        if (auto* engineLogger = dynamic_cast<EngineLogger*>(&logger)) {
            engineLogger->LogException(*current, nullptr);
        } else {
            // Sent as Error, so a logger's level filter applies to it as to any other error,
            // whereas the Exception level would pass every enabled logger.
            logger.Log(LogSeverity::Error, message, nullptr, &trace);
        }
    });
}

// Builds text without logging it. The recursion comes first, so the innermost exception stands at
// the top and a line of 71 equals signs separates it from the one that wraps it.
std::string Log::FormatInnerException(const std::exception& e) {
    std::string text;
    if (const std::exception* inner = Internal::InnerException(e)) {
        text = FormatInnerException(*inner);
        text += std::string(71, '=');
        text += '\n';
    }
    text += e.what();
    text += "\n\n";
    const Frames own = Internal::OwnTrace(e);
    // The address is never null, so an exception with no recorded frames does not get the current
    // position as its trace.
    text += GetImprovedStackTrace(&own);
    return text;
}

}  // namespace Framework
