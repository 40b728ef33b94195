#pragma once
// A live window element, built from a layout record. So far it holds what element scripts
// need: whether the element has been destroyed, and its compiled script program (or none),
// which every element built from the same record shares. Calls into the script come with
// the script programs.

#include <memory>

#include "framework/data/TypeInstance.h"

namespace QuorScript {
class QuorScriptBaseProgram;
}

namespace Framework::QuorWin {

class QRWElement {
public:
    QRWElement() = default;
    QRWElement(const QRWElement&) = delete;
    QRWElement& operator=(const QRWElement&) = delete;
    virtual ~QRWElement() = default;

    // Set when the element has been destroyed; a destroyed element calls no script.
    bool isDestroyed = false;
    // The element's compiled script; nullptr when it has none.
    std::shared_ptr<QuorScript::QuorScriptBaseProgram> script;

    static void Reflect(TypeBuilder<QRWElement>& t);
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWElement)
