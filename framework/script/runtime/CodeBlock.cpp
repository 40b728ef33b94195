/*
 * Prints the braces and body shared by statements with a block; a null body still gives a pair of
 * braces.
 */
#include "framework/script/runtime/CodeBlock.h"

#include "framework/script/runtime/ExportWriter.h"

namespace QuorScript {

void CodeBlock::ExportBody(ExportWriter& writer, int indent) const {
    AddIndent(writer.text, indent);
    writer.text += "{\n";
    if (statements) statements->Export(writer, indent);
    AddIndent(writer.text, indent);
    writer.text += "}\n";
}

}  // namespace QuorScript
