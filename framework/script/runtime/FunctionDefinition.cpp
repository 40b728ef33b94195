#include "framework/script/runtime/FunctionDefinition.h"

#include <array>

#include "core/CoreLog.h"
#include "framework/script/runtime/ExportWriter.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/FunctionDefinitionEnumerator.h"
#include "framework/script/runtime/InterpreterLock.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RunTimeException.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/CallDepth.h"
#include "framework/script/runtime/internal/TypedCode.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Varnok::Core::CoreLog;

namespace {

// The debug frame of one call: pushed when the log service wants annotations, popped however
// the call ends, leaving the caller's frame current.
class DebugFrame {
public:
    explicit DebugFrame(const FunctionDefinition& function) {
        if (!FunctionDefinition::DebugFramesWanted()) return;
        _pushed = true;
        Expression::SetCurrentStackFrame(CoreLog::PushCustomStackFrame());
        if (Varnok::Core::IStackFrame* frame = Expression::currentStackFrame.get()) {
            const ParsingContext* context = function.parsingContext();
            frame->SetFrameMethodSignature(function.signature())
                .SetFrameOrigin(context && context->codeContext ? *context->codeContext : std::string());
        }
    }
    ~DebugFrame() {
        if (_pushed) Expression::SetCurrentStackFrame(CoreLog::PopStackFrameCustomizer());
    }
    DebugFrame(const DebugFrame&) = delete;
    DebugFrame& operator=(const DebugFrame&) = delete;

private:
    bool _pushed = false;
};

}  // namespace

FunctionDefinition::FunctionDefinition(VariableDefinition* returnVariable, std::string identifier,
                                       std::vector<VariableDefinition*> parameters,
                                       std::unique_ptr<StatementList> statements)
    : _identifier(std::move(identifier)),
      _statements(std::move(statements)),
      _returnVar(returnVariable),
      _parameters(std::move(parameters)) {
    if (_returnVar) AddLocal(_returnVar);
    for (VariableDefinition* p : _parameters) {
        p->usage = VariableDefinition::Usage::Argument;
        AddLocal(p);
    }
}

FunctionDefinition::~FunctionDefinition() = default;

bool FunctionDefinition::DebugFramesWanted() {
    return CoreLog::logHandler() && !CoreLog::isMasterBuild() && CoreLog::useStackFrameCustomizers();
}

const Internal::TypedCode* FunctionDefinition::TypedBody() {
    if (!_typedBodyBuilt) {
        _typedBodyBuilt = true;
        _typedBody = Internal::TypedCode::BuildFunction(*this);
    }
    return _typedBody.get();
}

void FunctionDefinition::AddLocal(VariableDefinition* variable) {
    _typedBodyBuilt = false;
    _typedBody.reset();
    if (!variable || variable->frameIndex() >= 0) return;
    variable->SetFrameIndex(static_cast<int>(_frame.size()));
    _frame.push_back(variable);
}

void FunctionDefinition::SetStatements(std::unique_ptr<StatementList> statements) {
    _typedBodyBuilt = false;
    _typedBody.reset();
    _statements = std::move(statements);
}

const TypeInfo* FunctionDefinition::returnType() const { return _returnVar ? _returnVar->varType() : nullptr; }

ParsingContext* FunctionDefinition::parsingContext() const {
    return _statements ? _statements->parsingContext() : nullptr;
}

bool FunctionDefinition::IsRoutine() const {
    return _returnVar && _returnVar->usage == VariableDefinition::Usage::YieldReturn;
}

std::string FunctionDefinition::signature() const {
    std::string text = Internal::FriendlyName(returnType()) + " " + _identifier + "(";
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (i) text += ", ";
        text += Internal::FriendlyName(_parameters[i]->varType());
    }
    return text + ")";
}

void FunctionDefinition::FillFrame(Any* slots) const {
    for (std::size_t i = 0; i < _frame.size(); ++i) slots[i] = _frame[i]->DefaultValue();
}

Any FunctionDefinition::CallFunction(std::span<const Any> parameters) {
    InterpreterLock lock;
    if (parameters.size() != _parameters.size())
        throw RunTimeException("When calling \"" + signature() + "\": invalid arguments count, " +
                               std::to_string(parameters.size()) + " used, " + std::to_string(_parameters.size()) +
                               " expected");
    auto failedArgument = [&](std::size_t i, const std::exception& e) {
        return RunTimeException("Error in " + _identifier + " at parameters " + std::to_string(i) + ": " + e.what());
    };
    auto storeArguments = [&] {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            try {
                _parameters[i]->SetValue(parameters[i]);
            } catch (const std::exception& e) {
                throw failedArgument(i, e);
            }
        }
    };
    if (const Internal::TypedCode* body = IsRoutine() || DebugFramesWanted() ? nullptr : TypedBody()) {
        // The arguments as the stores of step 2 convert them, then the compiled body.
        std::array<Internal::TypedCode::Cell, Internal::TypedCode::kMaxArguments> cells{};
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            try {
                const Any value = _parameters[i]->ConvertForStore(parameters[i]);
                cells[i] = Internal::TypedCode::CellOf(value);
            } catch (const std::exception& e) {
                throw failedArgument(i, e);
            }
        }
        Internal::CallDepth depth([this] { return signature(); });
        Internal::TypedCode::Cell result{};
        if (body->RunFunction(cells.data(), result)) return _returnVar ? Internal::TypedCode::ValueOf(_returnVar->varType(), result) : Any();
    }
    if (IsRoutine()) {
        std::vector<Any> frame(_frame.size());
        FillFrame(frame.data());
        {
            ScriptFrame::Enter enter(frame.data());
            storeArguments();
        }
        return Any::Shared(std::static_pointer_cast<ExpressionEnumerator>(
            std::make_shared<FunctionDefinitionEnumerator>(this, std::move(frame))));
    }
    Internal::CallDepth depth([this] { return signature(); });
    ScriptFrame::Slice slots(_frame.size());
    FillFrame(slots.data());
    ScriptFrame::Enter enter(slots.data());
    storeArguments();
    {
        DebugFrame debug(*this);
        FlowControl flow;
        if (_statements) _statements->Execute(flow);
    }
    return _returnVar ? slots.data()[0] : Any();
}

Any FunctionDefinition::CallFunctionAutoCast(std::span<const Any> parameters) {
    InterpreterLock lock;
    if (parameters.size() > _parameters.size()) throw Base::IndexOutOfRangeException();
    Internal::CallDepth depth([this] { return signature(); });
    ScriptFrame::Slice slots(_frame.size());
    FillFrame(slots.data());
    ScriptFrame::Enter enter(slots.data());
    for (std::size_t i = 0; i < parameters.size(); ++i) _parameters[i]->SetValueAutoCast(parameters[i]);
    FlowControl flow;
    if (_statements) _statements->Execute(flow);
    return _returnVar ? slots.data()[0] : Any();
}

Any FunctionDefinition::GetDelegateInstance(const TypeInfo* delegateType) {
    for (const auto& [type, made] : _delegates) {
        if (type == delegateType) return made;
    }
    Any made = delegateType->CreateDelegate([this](std::span<const Any> args) { return CallFunctionAutoCast(args); });
    _delegates.emplace_back(delegateType, made);
    return made;
}

void FunctionDefinition::Export(ExportWriter& writer, int indent) const {
    Expression::AddIndent(writer.text, indent);
    const TypeInfo* type = returnType();
    writer.text += "public static ";
    writer.text += !type || Internal::IsVoid(type) ? std::string("void") : Internal::FriendlyName(type);
    writer.text += " " + _identifier + "(";
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (i) writer.text += ", ";
        _parameters[i]->Export(writer, indent, false, true);
    }
    writer.text += ")\n";
    Expression::AddIndent(writer.text, indent);
    writer.text += "{\n";
    if (_statements) _statements->Export(writer, indent);
    Expression::AddIndent(writer.text, indent);
    writer.text += "}\n\n";
}

}  // namespace QuorScript
