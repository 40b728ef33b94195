#pragma once
// The on-screen keyboard. There is no device keyboard: Open makes the one keyboard of the
// program visible with its text, and a program (or a test) types into it and ends it with
// SetText and SetStatus.

#include <memory>
#include <string>

namespace Engine {

enum class TouchScreenKeyboardType { Default = 0, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad };

class TouchScreenKeyboard {
public:
    enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    // Whether the keyboard hides its own input line (default false).
    static bool hideInput();
    static void SetHideInput(bool value);

    // Shows a keyboard with `text`; the keyboard shown before it is replaced.
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false);
    // The keyboard last opened, or nullptr.
    static std::shared_ptr<TouchScreenKeyboard> current();
    // Forgets the current keyboard and the hide-input switch. Runtime::Reset calls it.
    static void Reset();

    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    Status status() const { return _status; }
    void SetStatus(Status value) { _status = value; }
    TouchScreenKeyboardType type() const { return _type; }
    bool autocorrection() const { return _autocorrection; }
    bool multiline() const { return _multiline; }

private:
    std::string _text;
    Status _status = Status::Visible;
    TouchScreenKeyboardType _type = TouchScreenKeyboardType::Default;
    bool _autocorrection = true;
    bool _multiline = false;
};

}  // namespace Engine
