#include "framework/script/runtime/FlowControlExpression.h"

#include "framework/script/runtime/ExportWriter.h"

namespace QuorScript {

void FlowControlExpression::ExportImpl(ExportWriter& writer, int) const {
    switch (_value) {
        case FlowControlType::Break: writer.text += "break"; break;
        case FlowControlType::Continue: writer.text += "continue"; break;
        case FlowControlType::Return: writer.text += "return"; break;
        case FlowControlType::Run: break;
    }
}

}  // namespace QuorScript
