/*
 * Tracks declared variables by address, so two with the same name count separately; Clear drops
 * text and record together, or the next export would lack declarations.
 */
#include "framework/script/runtime/ExportWriter.h"

#include <algorithm>

namespace QuorScript {

bool ExportWriter::MarkWritten(const VariableDefinition* variable) {
    if (IsWritten(variable)) return false;
    _written.push_back(variable);
    return true;
}

bool ExportWriter::IsWritten(const VariableDefinition* variable) const {
    return std::find(_written.begin(), _written.end(), variable) != _written.end();
}

void ExportWriter::Clear() {
    text.clear();
    _written.clear();
}

}  // namespace QuorScript
