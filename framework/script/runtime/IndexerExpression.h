#pragma once
// target[indices]. On an array the indices (as many as its rank, each of a type that converts
// to a 64-bit integer: else "Incorrect array dimentions") give the element; on another type
// the "Item" indexer that best fits the indices' static types ("No valid indexer found").

#include <memory>
#include <vector>

#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

class IndexerExpression : public Expression {
public:
    IndexerExpression(std::unique_ptr<Expression> varRef, std::vector<std::unique_ptr<Expression>> indices,
                      const Token& token, ParsingContext* parsingContext);

    std::string ClassName() const override { return "IndexerExpression"; }
    bool CanBeRead() const override;
    bool CanBeAffected() const override;
    Framework::Any Eval(const Framework::TypeInfo* context) override;
    void Affect(const Framework::Any& value) override;
    const Framework::TypeInfo* GetEvalType() const override;
    // Whether the target is an array (else a host indexer).
    bool isArray() const { return _isArray; }
    Expression* target() const { return _varReference.get(); }
    const std::vector<std::unique_ptr<Expression>>& indices() const { return _indices; }

protected:
    void ExportImpl(ExportWriter& writer, int indent) const override;

private:
    // The array (checked) and the position the indices give.
    std::size_t Position(const Framework::Any& array, const Framework::Any* indices) const;

    std::unique_ptr<Expression> _varReference;
    std::vector<std::unique_ptr<Expression>> _indices;
    bool _isArray = false;
    const Framework::PropertyInfo* _indexProperty = nullptr;
};

}  // namespace QuorScript
