/*
 * Extends the label record with the settings of an editable text, each starting from the default
 * given here.
 */
#pragma once
// The layout record of a text input, with its own fields as layout files hold them.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

// Through QRWLabelModel this is also a container record, so SetFileOrigin reaches it and its
// children count in its bounds.
class QRWEditTextModel : public QRWLabelModel {
public:
    QRWEditTextModel() = default;

    // For these optional texts, absent and empty are different states.
    std::optional<std::string> PlaceHolder;
    std::optional<std::string> PlaceHolderColor;
    std::optional<std::string> EditionColor;
    std::optional<std::string> CaretColor;
    std::optional<std::string> SelectionColor;
    // The enum defaults in this record are all the members numbered 0.
    QRWInputType InputType = QRWInputType::Standard;
    QRWKeyboardType KeyboardType = QRWKeyboardType::Default;
    QRWValidationType ValidationType = QRWValidationType::None;
    std::int32_t MaxCharacters = 0;
    QRWReturnKeyBehaviour ReturnKeyBehaviour = QRWReturnKeyBehaviour::Default;

    static void Reflect(TypeBuilder<QRWEditTextModel>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWEditTextModel)
