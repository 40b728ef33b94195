/*
 * Opens the system keyboard and watches it through a small object that polls its status frame by
 * frame until the entry ends. The matching callback then runs, the others are dropped, and a last
 * closing callback clears the open flag so that the next request is accepted.
 */
#include "framework/ui/input/MobileKeyboardHelper.h"

#include <memory>

#include "framework/script/ScriptUtils.h"
#include "platform/engine/TouchScreenKeyboard.h"

namespace Framework::UI {

namespace {

using Engine::TouchScreenKeyboard;

// One opened keyboard, kept alive by its own scheduled polls.
class KeyboardInput : public std::enable_shared_from_this<KeyboardInput> {
public:
    KeyboardInput(MobileKeyboardHelper::TextCallback submitted, MobileKeyboardHelper::Callback canceled,
                  MobileKeyboardHelper::TextCallback lostFocus, MobileKeyboardHelper::Callback closed)
        : Submitted(std::move(submitted)),
          Canceled(std::move(canceled)),
          LostFocus(std::move(lostFocus)),
          Closed(std::move(closed)) {}

    void Start(const std::string& defaultText) {
        TouchScreenKeyboard::SetHideInput(false);
        keyboard = TouchScreenKeyboard::Open(defaultText, Engine::TouchScreenKeyboardType::Default, false, false);
        Schedule();
    }

private:
    void Schedule() {
        // The callback owns a share of this object, which must therefore already be held by a
        // shared_ptr when Start is called.
        QuorScript::ScriptUtils::CallNextFrame([self = shared_from_this()] { self->Poll(); });
    }

    void Poll() {
        switch (keyboard->status()) {
            case TouchScreenKeyboard::Status::LostFocus:
                if (LostFocus) LostFocus(keyboard->text());
                break;
            case TouchScreenKeyboard::Status::Canceled:
                if (Canceled) Canceled();
                break;
            case TouchScreenKeyboard::Status::Done:
                if (Submitted) Submitted(keyboard->text());
                break;
            // Any other status means the entry is still going on, so one more poll is scheduled
            // and the callbacks are kept.
            default:
                Schedule();
                return;
        }
        Stop();
    }

    void Stop() {
        Submitted = nullptr;
        LostFocus = nullptr;
        Canceled = nullptr;
        // Runs after the caller's callback, so the helper still counts as open inside that
        // callback and an Open made from there is ignored.
        if (Closed) Closed();
    }

    std::shared_ptr<TouchScreenKeyboard> keyboard;
    MobileKeyboardHelper::TextCallback Submitted;
    MobileKeyboardHelper::Callback Canceled;
    MobileKeyboardHelper::TextCallback LostFocus;
    MobileKeyboardHelper::Callback Closed;
};

}  // namespace

void MobileKeyboardHelper::Open(TextCallback Submitted, Callback Canceled, TextCallback LostFocus,
                                const std::string& defaultText) {
    // None of the callbacks of an ignored request is ever called.
    if (_isOpen) return;
    auto input = std::make_shared<KeyboardInput>(std::move(Submitted), std::move(Canceled), std::move(LostFocus),
                                                 [] { _isOpen = false; });
    input->Start(defaultText);
    _isOpen = true;
}

}  // namespace Framework::UI
