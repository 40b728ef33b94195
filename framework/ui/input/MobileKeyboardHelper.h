#pragma once
// Opens the on-screen keyboard for one text entry at a time and reports how it ended: the
// text when confirmed, nothing when cancelled, the text when the keyboard lost focus. The
// keyboard is polled once per frame; a request while one is open is ignored. Main thread
// only; the update loop must exist.

#include <functional>
#include <string>

namespace Framework::UI {

class MobileKeyboardHelper {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using Callback = std::function<void()>;

    static void Open(TextCallback Submitted, Callback Canceled, TextCallback LostFocus, const std::string& defaultText);
    static bool isOpen() { return _isOpen; }

private:
    static inline bool _isOpen = false;
};

}  // namespace Framework::UI
