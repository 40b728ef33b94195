/*
 * Rethrows the error being handled, adding a node where a plain run-time error lacks one.
 */
#include "framework/script/runtime/internal/ErrorAtNode.h"

#include <typeinfo>

#include "framework/script/runtime/RunTimeException.h"

namespace QuorScript::Internal {

void RethrowAtNode(const Expression* node) {
    try {
        throw;
    } catch (const RunTimeException& e) {
        // The exact type is compared so that derived errors such as CallDepthExceeded keep their
        // type.
        if (node && !e.expression() && typeid(e) == typeid(RunTimeException)) throw RunTimeException(node, e.errorMessage());
        throw;
    }
}

}  // namespace QuorScript::Internal
