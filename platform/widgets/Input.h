#pragma once
// The kit's text input: the value being edited, the text shown while it is empty (default
// text), the character limit (0 for none), the label widget that shows the text, the colours
// of the text while the input is active, of the caret and of the selection, and the input,
// keyboard and validation types and what the return key does. The kit keeps the settings
// for its callers; the stand-in shows nothing, lays out no caret and applies no validation.
//
// Setting the value from code raises nothing. What the user does (Type, PressReturn) edits
// the value within the character limit and raises the notices: change after the value
// changed, submit when the input is submitted. The return key submits, except with NewLine,
// where it adds a line break (a change). Each notice list is run in order on a copy, so a
// handler may add or clear handlers.
//
// A copy (made when a template is instantiated) keeps the settings and the value; the label
// and the notices are not copied (a copy points at no label and notifies nobody).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/KitSettings.h"
#include "platform/widgets/Label.h"

namespace Widgets {

class Input final : public Engine::Behaviour {
public:
    using Notice = std::function<void()>;

    const std::string& value() const { return _value; }
    // Cut to the character limit; raises nothing.
    void SetValue(std::string value);
    const std::string& defaultText() const { return _defaultText; }
    void SetDefaultText(std::string value) { _defaultText = std::move(value); }
    // Characters, not bytes; never below 0 (0: no limit). A shorter limit cuts the value.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int value);

    Label* label() const { return _label.Get(); }
    void SetLabel(Label* value) { _label = Engine::MakeHandle(value); }

    const Engine::Color& activeTextColor() const { return _activeTextColor; }
    void SetActiveTextColor(const Engine::Color& value) { _activeTextColor = value; }
    const Engine::Color& caretColor() const { return _caretColor; }
    void SetCaretColor(const Engine::Color& value) { _caretColor = value; }
    const Engine::Color& selectionColor() const { return _selectionColor; }
    void SetSelectionColor(const Engine::Color& value) { _selectionColor = value; }

    InputType inputType() const { return _inputType; }
    void SetInputType(InputType value) { _inputType = value; }
    KeyboardType keyboardType() const { return _keyboardType; }
    void SetKeyboardType(KeyboardType value) { _keyboardType = value; }
    InputValidation validation() const { return _validation; }
    void SetValidation(InputValidation value) { _validation = value; }
    ReturnKeyBehaviour onReturnKey() const { return _onReturnKey; }
    void SetOnReturnKey(ReturnKeyBehaviour value) { _onReturnKey = value; }

    std::vector<Notice> onChange;
    std::vector<Notice> onSubmit;

    // ---- What the user does -----------------------------------------------------------------
    // Appends the text, as much of it as the character limit leaves room for (whole
    // characters); change when anything was added.
    void Type(std::string_view text);
    // Removes the last character; change when there was one.
    void Backspace();
    // NewLine: a line break is typed; otherwise the input is submitted.
    void PressReturn();
    // Raises submit.
    void Submit();

    std::unique_ptr<Engine::Component> Clone() const override;

private:
    static void Raise(const std::vector<Notice>& notices);

    std::string _value;
    std::string _defaultText;
    int _characterLimit = 0;
    Engine::Handle<Label> _label;
    Engine::Color _activeTextColor = Engine::Color::white();
    Engine::Color _caretColor = {0.8f, 0.8f, 0.8f, 1};
    Engine::Color _selectionColor = {1, 0.87f, 0.55f, 0.5f};
    InputType _inputType = InputType::Standard;
    KeyboardType _keyboardType = KeyboardType::Default;
    InputValidation _validation = InputValidation::None;
    ReturnKeyBehaviour _onReturnKey = ReturnKeyBehaviour::Default;
};

}  // namespace Widgets
