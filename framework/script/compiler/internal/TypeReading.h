#pragma once
// ParseType with the array lengths read by the given reader, whatever reader is installed
// (array allocations read their lengths this way).

#include <memory>
#include <vector>

#include "framework/script/compiler/QuorScriptCompiler.h"

namespace QuorScript::Internal {

const Framework::TypeInfo* ParseTypeWithDimensions(const std::vector<Token>& tokens, int& index,
                                                   std::vector<std::unique_ptr<Expression>>& dimensionExpressions,
                                                   ParsingContext* context,
                                                   const QuorScriptCompiler::DimensionReader& reader);

// ParseType's reading with the reader given for the lengths.
const Framework::TypeInfo* ParseTypeReference(const std::vector<Token>& tokens, int& index,
                                              std::vector<std::unique_ptr<Expression>>& dimensionExpressions,
                                              ParsingContext* context, bool allowVoid, bool onlyTypeReference,
                                              const QuorScriptCompiler::DimensionReader& reader);

}  // namespace QuorScript::Internal
