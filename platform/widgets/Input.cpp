/*
 * Edits an input's value and tells its listeners. Setting, typing and changing the limit all pass
 * the value through Limited, so it never exceeds the limit in force, and only the user's edits
 * raise change.
 */
#include "platform/widgets/Input.h"

#include "platform/base/Utf16.h"

namespace Widgets {

namespace {

// The text cut to `limit` characters (0: uncut).
std::string Limited(std::string text, int limit) {
    if (limit <= 0 || Base::Utf16::Length(text) <= static_cast<std::size_t>(limit)) return text;
    return Base::Utf16::Prefix(text, static_cast<std::size_t>(limit));
}

}  // namespace

void Input::SetValue(std::string value) {
    _value = Limited(std::move(value), _characterLimit);
}

void Input::SetCharacterLimit(int value) {
    _characterLimit = value < 0 ? 0 : value;
    _value = Limited(std::move(_value), _characterLimit);
}

void Input::Type(std::string_view text) {
    const std::string before = _value;
    _value = Limited(_value + std::string(text), _characterLimit);
    // Compares the cut result, not the typed text: with a limit of 3, typing "d" after "abc" gives
    // "abc" again and raises nothing. A line break typed at the limit is dropped the same way.
    if (_value != before) Raise(onChange);
}

void Input::Backspace() {
    const std::size_t length = Base::Utf16::Length(_value);
    // The length is unsigned, so subtracting 1 from 0 would wrap to a huge value.
    if (length == 0) return;
    _value = Base::Utf16::Prefix(_value, length - 1);
    Raise(onChange);
}

void Input::PressReturn() {
    if (_onReturnKey == ReturnKeyBehaviour::NewLine)
        Type("\n");
    else
        Submit();
}

void Input::Submit() {
    Raise(onSubmit);
}

void Input::Raise(const std::vector<Notice>& notices) {
    // A handler added during the run waits for the next raise, and one removed still runs this
    // time.
    const std::vector<Notice> copy = notices;
    for (const Notice& notice : copy)
        if (notice) notice();
}

std::unique_ptr<Engine::Component> Input::Clone() const {
    auto copy = std::make_unique<Input>();
    copy->_value = _value;
    copy->_defaultText = _defaultText;
    copy->_characterLimit = _characterLimit;
    copy->_activeTextColor = _activeTextColor;
    copy->_caretColor = _caretColor;
    copy->_selectionColor = _selectionColor;
    copy->_inputType = _inputType;
    copy->_keyboardType = _keyboardType;
    copy->_validation = _validation;
    copy->_onReturnKey = _onReturnKey;
    return copy;
}

}  // namespace Widgets
