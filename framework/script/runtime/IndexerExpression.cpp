/*
 * Reads and writes target[indices]. The constructor decides once between an array and an "Item"
 * property, and the other methods branch on that choice. Eval and Affect both evaluate the target
 * first and then the indices from left to right, before they touch the element, so side effects in
 * the operands come in the same order for reads and writes.
 */
#include "framework/script/runtime/IndexerExpression.h"

#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/TypeConversion.h"
#include "framework/script/runtime/internal/ArgumentValues.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;

IndexerExpression::IndexerExpression(std::unique_ptr<Expression> varRef,
                                     std::vector<std::unique_ptr<Expression>> indices, const Token& token,
                                     ParsingContext* parsingContext)
    : Expression(token.line, parsingContext), _varReference(std::move(varRef)), _indices(std::move(indices)) {
    const auto fail = [&](const std::string& message) { Internal::ThrowCompileError(token, parsingContext, message); };
    const TypeInfo* t = _varReference->GetEvalType();
    if (t && t->IsArray()) {
        _isArray = true;
        // The count must equal the rank, and each index must be readable and convertible; a
        // negative CanConvert result means there is no conversion.
        bool ok = static_cast<int>(_indices.size()) == t->GetArrayRank();
        for (const auto& index : _indices) {
            ok = ok && index->CanBeRead() && TypeConversion::CanConvert(index->GetEvalType(), TypeOf<std::int64_t>()) >= 0;
        }
        if (!ok) fail("Incorrect array dimentions");
        return;
    }
    // Static types alone choose the property, so the choice never changes at run time. A target
    // without a type skips the search and ends in the same error.
    std::vector<const TypeInfo*> types;
    for (const auto& index : _indices) types.push_back(index->GetEvalType());
    if (t) _indexProperty = MethodResolution::GetIndexedPropertyMatch(t, "Item", types);
    if (!_indexProperty) fail("No valid indexer found");
}

// An array element can be both read and written; a property may offer only one of the two, so the
// accessors are asked. The compound and step operators rely on this answer to reject read-only
// targets.
bool IndexerExpression::CanBeRead() const { return _isArray || _indexProperty->CanRead(); }

bool IndexerExpression::CanBeAffected() const { return _isArray || _indexProperty->CanWrite(); }

// For an int array this is int, the element type, not the array's own type.
const TypeInfo* IndexerExpression::GetEvalType() const {
    return _isArray ? _varReference->GetEvalType()->GetElementType() : _indexProperty->PropertyType();
}

// Checks what static types cannot: the array may be absent at run time, and so may the index,
// which RequireValue handles before the conversion.
std::size_t IndexerExpression::Position(const Any& array, const Any* indices) const {
    if (!array.HasValue() || !array.Type()->IsArray()) throw Base::NullReferenceException();
    const std::int64_t i = Framework::TypeHelper::ChangeType(Internal::RequireValue(indices[0]), TypeOf<std::int64_t>())
                               .As<std::int64_t>();
    // Tested while still signed: cast to size_t, -1 would turn into a huge position.
    if (i < 0) throw Base::IndexOutOfRangeException();
    return static_cast<std::size_t>(i);
}

Any IndexerExpression::Eval(const TypeInfo* context) {
    Any target = _varReference->Eval(context);
    Internal::ArgumentValues indices(_indices.size());
    // Evaluated without an expected type, as the conversion happens later in Position or in the
    // property call.
    for (std::size_t i = 0; i < _indices.size(); ++i) indices[i] = _indices[i]->Eval(nullptr);
    if (_isArray) {
        const std::size_t at = Position(target, indices.data());
        return target.Type()->Ops().getItem(target, target.Data(), at);
    }
    return _indexProperty->GetValue(target, indices.span());
}

// Evaluates the target and indices afresh and keeps nothing from an earlier Eval of this node.
void IndexerExpression::Affect(const Any& value) {
    Any target = _varReference->Eval(nullptr);
    Internal::ArgumentValues indices(_indices.size());
    for (std::size_t i = 0; i < _indices.size(); ++i) indices[i] = _indices[i]->Eval(nullptr);
    if (_isArray) {
        const std::size_t at = Position(target, indices.data());
        target.Type()->Ops().setItem(target.Data(), at, value);
        return;
    }
    _indexProperty->SetValue(target, value, indices.span());
}

// Writes the source form, for example "a[i, 2]" for two indices.
void IndexerExpression::ExportImpl(ExportWriter& writer, int indent) const {
    _varReference->Export(writer, indent);
    writer.text += "[";
    for (std::size_t i = 0; i < _indices.size(); ++i) {
        if (i) writer.text += ", ";
        _indices[i]->Export(writer, indent);
    }
    writer.text += "]";
}

}  // namespace QuorScript
