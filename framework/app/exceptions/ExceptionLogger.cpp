/*
 * Queues reported errors and shows them one at a time in a popup that waits for the user's answer.
 * AddErrorInfo filters and queues them, the Display coroutine on the host moves the front of the
 * queue into _visibleError and draws it, and Answer records the choice and frees that place for
 * the next one. _lock guards the queue, the history, the visible error and the flags, because
 * errors may arrive from other threads; drawing is done outside the lock.
 */
#include "framework/app/exceptions/ExceptionLogger.h"

#include <algorithm>
#include <regex>
#include <span>
#include <utility>

#include "core/Log.h"
#include "core/util/Base64.h"
#include "framework/ui/input/Finger.h"
#include "platform/base/Exception.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Framework {

namespace {

const char* TypeName(LogSeverity type) {
    switch (type) {
        case LogSeverity::Error: return "Error";
        case LogSeverity::Assert: return "Assert";
        case LogSeverity::Warning: return "Warning";
        case LogSeverity::Log: return "Log";
        case LogSeverity::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators.
    return "Error";
}

// "> " and the first lines of the trace, joined with "\n> ".
std::string QuotedLines(const std::string& stacktrace, int lines) {
    std::string out = "> ";
    std::size_t start = 0;
    // A trace of three lines a, b, c with a limit of 2 gives "> a" and "> b". A shorter trace ends
    // the loop early, and an empty one gives just "> ".
    for (int line = 0; line < lines; ++line) {
        const std::size_t end = stacktrace.find('\n', start);
        if (line > 0) out += "\n> ";
        out.append(stacktrace, start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

ExceptionLogger::ErrorInfo::ErrorInfo(LogSeverity type, const std::string& message, const std::string& stacktrace)
    : type(type), message(RemoveColorTags(message)), stacktrace(stacktrace) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(stacktrace.data());
    // The id comes from the whole trace and not from the message, so two errors with the same
    // trace and different texts count as the same error.
    errorID = Base64::Encode(std::span<const std::uint8_t>(bytes, stacktrace.size()));
}

std::string ExceptionLogger::RemoveColorTags(const std::string& message) {
    // Turns "<color=red>Hi</color>" into "Hi": the first alternative matches the opening tag and,
    // since [^c]* also accepts the slash, the closing one. Being static, the pattern is compiled
    // once.
    static const std::regex tags(R"(<[^c]*color[^>]*>|<.*\/color.*>)");
    return std::regex_replace(message, tags, "");
}

ExceptionLogger::ExceptionLogger(Engine::Behaviour* host) : _mainThread(std::this_thread::get_id()) {
    Engine::GameObject* popup = Engine::Object::Instantiate(ExceptionLoggerUI::Template());
    // Keeps the popup across scene changes, which is why the destructor has to destroy it.
    Engine::Object::DontDestroyOnLoad(popup);
    ExceptionLoggerUI* ui = popup->GetComponentInChildren<ExceptionLoggerUI>(true);
    ui->Start();
    popup->SetHideFlags(ui->defaultHideFlags);
    // The popup is hidden by switching off its camera; Show turns the camera on and
    // CloseCurrentError turns it off again.
    if (ui->renderCam != nullptr) ui->renderCam->SetEnabled(false);
    _ui = Engine::Handle<ExceptionLoggerUI>(ui);
    const std::pair<Engine::UI::Button*, void (ExceptionLogger::*)()> buttons[] = {
        {ui->fixButton, &ExceptionLogger::OnFix},
        {ui->shareButton, &ExceptionLogger::OnShare},
        {ui->whitelistButton, &ExceptionLogger::OnWhitelist},
        {ui->closeButton, &ExceptionLogger::OnClose},
    };
    // Each handler holds its own copy of the member pointer, since the table is gone by the time a
    // button is clicked.
    for (const auto& [button, action] : buttons)
        if (button != nullptr) button->AddClickHandler([this, action = action] { (this->*action)(); });
    // Without a host no Display runs, so errors are queued but not shown. _ui has to be set by
    // now, because Display ends as soon as it finds none.
    if (host != nullptr) {
        _host = Engine::Handle<Engine::Behaviour>(host);
        _routine = host->StartCoroutine(Display());
    }
}

ExceptionLogger::~ExceptionLogger() {
    // Display works on this object's members, so it must not run on after them.
    if (Engine::Behaviour* host = _host.Get(); host != nullptr && _routine.IsRunning()) host->StopCoroutine(_routine);
    if (ExceptionLoggerUI* ui = _ui.Get()) Engine::Object::Destroy(ui->gameObject());
}

void ExceptionLogger::Log(LogSeverity level, const std::string& message, const Engine::Object*, const std::string* stacktrace) {
    // Assert, Warning and Log entries are dropped here.
    if (level != LogSeverity::Error && level != LogSeverity::Exception) return;
    AddErrorInfo(level, message, stacktrace != nullptr ? *stacktrace : std::string());
}

void ExceptionLogger::LogException(const std::exception& exception, const Engine::Object*) {
    std::string stacktrace;
    // Only a Base::Exception carries a trace; other exceptions are queued with an empty one. Log::
    // names the logging type despite the member function Log, because lookup before :: ignores
    // functions.
    if (const auto* own = dynamic_cast<const Base::Exception*>(&exception)) stacktrace = Log::GetImprovedStackTrace(&own->Trace());
    AddErrorInfo(LogSeverity::Exception, exception.what(), stacktrace);
}

bool ExceptionLogger::ShouldDisplay(const ErrorInfo& error) const {
    // Takes no lock itself, so the caller must hold _lock. An id answered with close or share is
    // held back; with another answer, or none yet, it may be queued again.
    const auto earlier = _runtimeHistory.find(error.errorID);
    if (earlier == _runtimeHistory.end()) return true;
    return earlier->second->anwser != UserAnswer::close && earlier->second->anwser != UserAnswer::share;
}

void ExceptionLogger::AddErrorInfo(LogSeverity type, const std::string& message, const std::string& stacktrace) {
    // Built before locking, so the tag removal and the encoding do not hold up other threads.
    auto error = std::make_shared<ErrorInfo>(type, message, stacktrace);
    {
        std::lock_guard guard(_lock);
        if (!ShouldDisplay(*error)) return;
        _runtimeHistory[error->errorID] = error;
        _errorList.push_back(std::move(error));
        // Other threads must not touch the UI, so they only set a flag, which Display picks up in
        // its next pass. On the main thread RefreshCounter runs after this block, because it takes
        // _lock itself.
        if (!OnMainThread()) {
            _counterDirty = true;
            return;
        }
    }
    RefreshCounter();
}

void ExceptionLogger::RefreshCounter() {
    ExceptionLoggerUI* ui = _ui.Get();
    if (ui == nullptr) return;
    int count = 0;
    {
        std::lock_guard guard(_lock);
        // Counts the error on screen as well: one shown and two waiting give 3. The container
        // appears only from 2 upwards.
        count = (_visibleError ? 1 : 0) + static_cast<int>(_errorList.size());
    }
    if (ui->errorCountContainer != nullptr) ui->errorCountContainer->SetActive(count > 1);
    if (ui->errorCountText != nullptr) ui->errorCountText->SetText(std::to_string(count));
}

void ExceptionLogger::Show(const ErrorInfo& error) {
    ExceptionLoggerUI* ui = _ui.Get();
    if (ui->renderCam != nullptr) ui->renderCam->SetEnabled(true);
    if (ui->titleText != nullptr) ui->titleText->SetText(TypeName(error.type));
    if (ui->messageText != nullptr) ui->messageText->SetText(error.message);
    if (ui->stacktraceText != nullptr) ui->stacktraceText->SetText(QuotedLines(error.stacktrace, StacktraceLines));
    // The content is resized to the new message before scrolling, so that position 1, the top,
    // refers to the new height.
    if (ui->messageContentSizeFitter != nullptr) ui->messageContentSizeFitter->SetLayoutVertical();
    if (ui->messageScroll != nullptr) ui->messageScroll->SetVerticalNormalizedPosition(1);
    if (UI::Finger* finger = UI::Finger::Instance()) finger->LockControl(InputLockId);
}

Engine::Routine ExceptionLogger::Display() {
    while (true) {
        std::shared_ptr<ErrorInfo> next;
        bool refresh = false;
        {
            std::lock_guard guard(_lock);
            if (!_enabled || _ui.Get() == nullptr) co_return;
            // The next error waits until CloseCurrentError empties _visibleError. Moving one from
            // the queue to the screen leaves the counter's sum unchanged, so no refresh is needed
            // for it.
            if (!_errorList.empty() && !_visibleError) {
                next = _errorList.front();
                _errorList.erase(_errorList.begin());
                _visibleError = next;
            }
            refresh = std::exchange(_counterDirty, false);
        }
        if (next) Show(*next);
        if (refresh) RefreshCounter();
        // Suspends only after the block above has released _lock; other threads can add errors
        // between frames.
        co_await Engine::NextFrame{};
    }
}

void ExceptionLogger::Answer(UserAnswer answer) {
    std::shared_ptr<ErrorInfo> error;
    {
        std::lock_guard guard(_lock);
        error = _visibleError;
        // A click while no error is on screen has no effect.
        if (!error) return;
        error->anwser = answer;
        // The id's latest occurrence carries the answer too, so a share or close holds for
        // the id even when a later occurrence was queued behind the one on screen.
        if (const auto latest = _runtimeHistory.find(error->errorID); latest != _runtimeHistory.end())
            latest->second->anwser = answer;
        // Removes waiting repeats of this error, so the same popup does not come back straight
        // after the answer.
        if (answer == UserAnswer::fix || answer == UserAnswer::share)
            std::erase_if(_errorList, [&](const auto& waiting) { return waiting->errorID == error->errorID; });
        // Close ends the display as a whole: Display sees the flag in its next pass and returns.
        if (answer == UserAnswer::close) _enabled = false;
    }
    // Copies the full trace, not the shortened one on screen. The local pointer keeps the error
    // valid independently of _visibleError.
    if (answer == UserAnswer::share) Engine::Clipboard::SetText(error->message + "\n\n" + error->stacktrace);
    CloseCurrentError();
}

void ExceptionLogger::CloseCurrentError() {
    {
        std::lock_guard guard(_lock);
        // Cleared before RefreshCounter, so the counter no longer includes the closed error.
        _visibleError.reset();
    }
    if (UI::Finger* finger = UI::Finger::Instance()) finger->UnlockControl(InputLockId);
    RefreshCounter();
    if (ExceptionLoggerUI* ui = _ui.Get(); ui != nullptr && ui->renderCam != nullptr) ui->renderCam->SetEnabled(false);
}

bool ExceptionLogger::enabled() const {
    std::lock_guard guard(_lock);
    return _enabled;
}

std::shared_ptr<const ExceptionLogger::ErrorInfo> ExceptionLogger::visibleError() const {
    std::lock_guard guard(_lock);
    // The shared pointer keeps the error alive for the caller even after the popup is closed.
    return _visibleError;
}

int ExceptionLogger::waitingCount() const {
    std::lock_guard guard(_lock);
    // Leaves out the error on screen, unlike the popup's counter.
    return static_cast<int>(_errorList.size());
}

}  // namespace Framework
