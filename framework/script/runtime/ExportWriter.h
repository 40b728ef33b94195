#pragma once
// The text builder of an export: the text so far, and the variables already declared in it
// (a variable is declared at its first appearance only; a program's export starts afresh).

#include <string>
#include <vector>

namespace QuorScript {

class VariableDefinition;

class ExportWriter {
public:
    std::string text;

    // Records the variable; false when it was already written.
    bool MarkWritten(const VariableDefinition* variable);
    bool IsWritten(const VariableDefinition* variable) const;
    void Clear();

private:
    std::vector<const VariableDefinition*> _written;
};

}  // namespace QuorScript
