#pragma once
// The base of every syntax-tree node. Every name, overload and conversion is bound when the
// node is built; running the tree only walks it.
//
// A node runs in one of two ways:
//  - Eval gives its value; `context` is the type the consumer expects (or null). Only a
//    script function used as a delegate needs it; the nodes that know the expected type
//    (assignment, host calls, event subscription) pass it, the others pass theirs on or null.
//  - As a statement: Execute runs it to its end at once (how the top level and every
//    ordinary call run, allocating nothing per statement); GetEnumerator gives a step-wise
//    runner whose step answers true while the run is suspended at a yield return (how the
//    body of a routine runs). The FlowControl record says how a statement ended.
//
// Typed forms, for consumers that want a plain value: EvalInt gives an int without an Any
// when the value is one (a node whose value is bound to be an int overrides it), EvalCondition
// gives the boolean conversion of the value, and EvalDropped evaluates for the effects only
// (a node may skip making the value). Each evaluates the node exactly as Eval does.
//
// While a script function runs with a debug stack frame (see FunctionDefinition),
// currentStackFrame is that frame and every executed statement writes its line into it.
//
// Export writes the tree back as source-like text (see ExportWriter).

#include <cstdint>
#include <memory>
#include <string>

#include "core/IStackFrame.h"
#include "core/util/Any.h"
#include "framework/script/runtime/FlowControl.h"

namespace QuorScript {

class ExpressionEnumerator;
class ExportWriter;
class ParsingContext;

class Expression {
public:
    explicit Expression(int line, ParsingContext* context = nullptr) : _line(line), _parsingContext(context) {}
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression();

    // The source line the node was read from (0 for nodes made without a token).
    int Line() const { return _line; }
    ParsingContext* parsingContext() const { return _parsingContext; }
    // Sets the line, and the context when one is given.
    void SetDebugInfo(int line, ParsingContext* context);

    // The node's class name without namespace ("MethodCallExpression").
    virtual std::string ClassName() const { return "Expression"; }
    // The node's text in error messages: "QuorScript." and the class name, unless the node
    // has a text of its own.
    virtual std::string ToString() const;
    // Whether the node is the null literal (the binder scores it as fitting any reference type).
    virtual bool IsNullLiteral() const { return false; }
    // Statements that run step-wise (lists, ifs, loops) are code blocks: a list writes no ";"
    // after them.
    virtual bool IsCodeBlock() const { return false; }

    virtual bool CanBeRead() const { return true; }
    virtual bool CanBeAffected() const { return false; }
    virtual bool EveryPathReturn() const { return false; }
    virtual Framework::Any Eval(const Framework::TypeInfo* context);
    // Eval(context): true with `out` when the value is an int, else false with the value.
    virtual bool EvalInt(const Framework::TypeInfo* context, std::int32_t& out, Framework::Any& value);
    // The boolean conversion of Eval(nullptr) (absent is false).
    virtual bool EvalCondition();
    // Eval(nullptr), the value dropped.
    virtual void EvalDropped();
    // Writes the line into the debug frame, when there is one, then ExecuteVirtual.
    void Execute(FlowControl& flowControl) {
        NoteLine();
        ExecuteVirtual(flowControl);
    }
    // A fresh step-wise runner over the node, sharing `flowControl` (which must outlive it).
    virtual std::unique_ptr<ExpressionEnumerator> GetEnumerator(FlowControl& flowControl);
    // Stores a value into the place the node denotes.
    virtual void Affect(const Framework::Any& value);
    // The static type of the value, fixed when the node is built; null for no value.
    virtual const Framework::TypeInfo* GetEvalType() const { return nullptr; }

    void Export(ExportWriter& writer, int indent) const { ExportImpl(writer, indent); }
    // Appends `indent` tab characters.
    static void AddIndent(std::string& text, int indent);

    // The debug frame of the script function now running on this thread, or null. Set it
    // through SetCurrentStackFrame.
    static thread_local std::shared_ptr<Varnok::Core::IStackFrame> currentStackFrame;
    // Whether the running function has a debug frame (its statements write their lines).
    static bool HasDebugFrame() { return _debugFrame != nullptr; }
    static void SetCurrentStackFrame(std::shared_ptr<Varnok::Core::IStackFrame> frame) {
        _debugFrame = frame.get();
        currentStackFrame = std::move(frame);
    }

protected:
    // Writes the line into the debug frame, when there is one.
    void NoteLine() const {
        if (Varnok::Core::IStackFrame* frame = _debugFrame) frame->SetFrameOriginLine(_line);
    }
    // Runs EvalDropped.
    virtual void ExecuteVirtual(FlowControl& flowControl);
    // "***TODO-" and the class name "***".
    virtual void ExportImpl(ExportWriter& writer, int indent) const;

private:
    int _line;
    ParsingContext* _parsingContext;
    // currentStackFrame's frame, constant-initialised so that each statement reads it without
    // a thread-local init call.
    static inline constinit thread_local Varnok::Core::IStackFrame* _debugFrame = nullptr;
};

}  // namespace QuorScript
