// The translation of a loop's tree into IntCode (see IntCode.h for what compiles).

#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/util/Registration.h"
#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/BorrowedExpression.h"
#include "framework/script/runtime/ConditionnalStatement.h"
#include "framework/script/runtime/FlowControlExpression.h"
#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "framework/script/runtime/MiniQuorBinaryExpression.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/TernaryExpression.h"
#include "framework/script/runtime/UnaryExpression.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/WhileStatement.h"
#include "framework/script/runtime/internal/IntCode.h"

namespace QuorScript::Internal {

namespace {

using Op = IntCode::Op;

// Exactly the class T (a derived node may run differently), seen through a borrowed node.
template <class T>
const T* As(const Expression* node) {
    while (node && typeid(*node) == typeid(BorrowedExpression)) node = static_cast<const BorrowedExpression*>(node)->target();
    return node && typeid(*node) == typeid(T) ? static_cast<const T*>(node) : nullptr;
}

bool IsInt(const Framework::TypeInfo* type) { return type == Framework::TypeOf<std::int32_t>(); }
bool IsBool(const Framework::TypeInfo* type) { return type == Framework::TypeOf<bool>(); }

// The operator an int overload of the operator class stands for, when it is one compiled here.
std::optional<Op> IntOperator(const Framework::MethodInfo* method) {
    const OperatorImplementations::Int32Entries entries = OperatorImplementations::FindInt32Entries(method);
    if (!entries.value && !entries.test) return std::nullopt;
    static constexpr std::pair<std::string_view, Op> kOps[] = {
        {"operator_plus", Op::Add},          {"operator_minus", Op::Sub},
        {"operator_mul", Op::Mul},           {"operator_div", Op::Div},
        {"operator_mod", Op::Mod},           {"operator_and", Op::And},
        {"operator_or", Op::Or},             {"operator_xor", Op::Xor},
        {"operator_inf", Op::JumpLess},      {"operator_infequal", Op::JumpLessEqual},
        {"operator_sup", Op::JumpGreater},   {"operator_supequal", Op::JumpGreaterEqual},
        {"operator_equal", Op::JumpEqual},   {"operator_diff", Op::JumpNotEqual},
    };
    for (const auto& [name, op] : kOps) {
        if (name == method->Name()) return op;
    }
    return std::nullopt;
}

Op Negated(Op jump) {
    switch (jump) {
        case Op::JumpLess: return Op::JumpGreaterEqual;
        case Op::JumpLessEqual: return Op::JumpGreater;
        case Op::JumpGreater: return Op::JumpLessEqual;
        case Op::JumpGreaterEqual: return Op::JumpLess;
        case Op::JumpEqual: return Op::JumpNotEqual;
        default: return Op::JumpEqual;
    }
}

bool IsComparison(Op op) { return op >= Op::JumpLess && op <= Op::JumpNotEqual; }

// Whether evaluating the node may store into a variable (unknown nodes may).
bool Stores(const Expression* node) {
    if (!node || As<TerminalExpression>(node) || As<ScriptVariableReference>(node)) return false;
    if (const auto* b = As<MiniQuorBinaryExpression>(node)) return Stores(b->left()) || Stores(b->right());
    if (const auto* u = As<UnaryExpression>(node)) return Stores(u->operand());
    if (const auto* t = As<TernaryExpression>(node))
        return Stores(t->condition()) || Stores(t->whenTrue()) || Stores(t->whenFalse());
    return true;
}

class Builder {
public:
    // Room for a typical loop, so that building one grows no list.
    explicit Builder(IntCode& out) : _out(out) {
        _code.reserve(32);
        _labels.reserve(16);
        _loops.reserve(4);
        _firstUse.reserve(8);
        _out.variables.reserve(8);
        _out.constants.reserve(8);
    }

    bool Loop(const Expression& loop) {
        if (!Statement(&loop)) return false;
        Emit({Op::End});
        return Finish();
    }

private:
    struct Operand {
        enum class Kind : std::uint8_t { Variable, Constant, Temporary };
        Kind kind = Kind::Temporary;
        std::size_t index = 0;
    };
    struct Pending {
        Op op;
        Operand dst{};
        Operand a{};
        Operand b{};
        std::int32_t target = 0;  // a label, or Step's amount
    };
    struct LoopLabels {
        int exit;
        int next;
    };
    // A variable's first use, in the order the code runs within one pass.
    enum class FirstUse : std::uint8_t { None, Read, Store, SureStore };

    // --- registers and labels -------------------------------------------------------------

    Operand Variable(VariableDefinition* v) {
        for (std::size_t i = 0; i < _out.variables.size(); ++i) {
            if (_out.variables[i].variable == v) return {Operand::Kind::Variable, i};
        }
        _out.variables.push_back({v, false});
        _firstUse.push_back(FirstUse::None);
        return {Operand::Kind::Variable, _out.variables.size() - 1};
    }
    void NoteRead(const Operand& v) {
        if (_firstUse[v.index] == FirstUse::None) _firstUse[v.index] = FirstUse::Read;
    }
    // After a store into v: the first store that surely runs before any read is marked.
    void NoteStore(const Operand& v) {
        if (_firstUse[v.index] != FirstUse::None) return;
        _firstUse[v.index] = _sure ? FirstUse::SureStore : FirstUse::Store;
        if (!_sure) return;
        _out.variables[v.index].storedFirst = true;
        Emit({Op::Mark, {}, v});
    }
    // Runs `build` with stores in it not sure to run.
    template <class F>
    bool Unsure(F&& build) {
        const bool sure = _sure;
        _sure = false;
        const bool built = build();
        _sure = sure;
        return built;
    }
    Operand Constant(std::int32_t value) {
        for (std::size_t i = 0; i < _out.constants.size(); ++i) {
            if (_out.constants[i] == value) return {Operand::Kind::Constant, i};
        }
        _out.constants.push_back(value);
        return {Operand::Kind::Constant, _out.constants.size() - 1};
    }
    // Temporaries are taken and given back in stack order: an expression's operands are given
    // back before its result is taken, which may reuse one (an instruction reads its operands
    // before it writes).
    Operand Temporary() {
        const Operand t{Operand::Kind::Temporary, _liveTemporaries++};
        if (_liveTemporaries > _out.temporaries) _out.temporaries = _liveTemporaries;
        return t;
    }
    int NewLabel() {
        _labels.push_back(-1);
        return static_cast<int>(_labels.size() - 1);
    }
    void Place(int label) { _labels[label] = static_cast<int>(_code.size()); }
    void Emit(const Pending& p) { _code.push_back(p); }
    void Jump(int label) { Emit({Op::Jump, {}, {}, {}, label}); }

    // --- statements -------------------------------------------------------------------------

    bool Statement(const Expression* node) {
        if (!node || As<NopExpression>(node)) return true;
        if (const auto* list = As<StatementList>(node)) {
            for (const auto& s : list->_statements()) {
                if (!Statement(s.get())) return false;
            }
            return true;
        }
        if (const auto* f = As<ForStatement>(node)) return For(*f);
        if (const auto* w = As<WhileStatement>(node)) return Unsure([&] { return While(*w); });
        if (const auto* c = As<ConditionnalStatement>(node)) return Unsure([&] { return If(*c); });
        if (const auto* flow = As<FlowControlExpression>(node)) {
            if (flow->value() == FlowControlType::Run) return true;
            if (_loops.empty() || flow->value() == FlowControlType::Return) return false;
            _left = true;
            Jump(flow->value() == FlowControlType::Break ? _loops.back().exit : _loops.back().next);
            return true;
        }
        return Effect(node);
    }

    // The loop compiled first is the whole code: its initialisation, and its body's own
    // statements up to the first break or continue, surely run before the rest of it.
    //
    // A loop's condition is compiled twice: before the body, as the first check, and after
    // it, jumping back to the body while it holds (one jump per iteration fewer). The first
    // copy is the one that comes first in the order the code runs, and notes the first uses.
    bool For(const ForStatement& f) {
        const bool outermost = _loops.empty();
        _sure = outermost;
        if (!Effect(f.initialization())) return false;
        _sure = false;
        const int body = NewLabel();
        const int next = NewLabel();
        const int exit = NewLabel();
        if (f.condition() && !Branch(f.condition(), false, exit)) return false;
        Place(body);
        if (!Body(f.statements.get(), exit, next, outermost)) return false;
        Place(next);
        if (!Effect(f.increment())) return false;
        if (f.condition()) {
            if (!Branch(f.condition(), true, body)) return false;
        } else {
            Jump(body);
        }
        Place(exit);
        return true;
    }

    bool While(const WhileStatement& w) {
        const bool outermost = _loops.empty();
        const int body = NewLabel();
        const int condition = NewLabel();
        const int exit = NewLabel();
        if (!w.doWhile() && !Branch(w.condition(), false, exit)) return false;
        Place(body);
        if (!Body(w.statements.get(), exit, condition, outermost)) return false;
        Place(condition);
        if (!Branch(w.condition(), true, body)) return false;
        Place(exit);
        return true;
    }

    bool Body(const StatementList* body, int exit, int next, bool outermost) {
        _loops.push_back({exit, next});
        bool built = true;
        if (body) {
            for (const auto& s : body->_statements()) {
                _sure = outermost && !_left;
                built = built && Statement(s.get());
            }
        }
        _sure = false;
        _loops.pop_back();
        return built;
    }

    bool If(const ConditionnalStatement& c) {
        const int otherwise = NewLabel();
        if (!Branch(c.condition(), false, otherwise) || !Statement(c.statements.get())) return false;
        if (!c.elseStatements()) {
            Place(otherwise);
            return true;
        }
        const int end = NewLabel();
        Jump(end);
        Place(otherwise);
        if (!Statement(c.elseStatements())) return false;
        Place(end);
        return true;
    }

    // A node run for its effects only (no node: nothing).
    bool Effect(const Expression* node) {
        if (!node) return true;
        if (const auto* step = As<IncDecExpression>(node)) {
            const std::optional<Operand> target = IntVariable(step->target());
            if (!target) return false;
            NoteRead(*target);
            Emit({Op::Step, *target, {}, {}, step->step()});
            return true;
        }
        const std::size_t live = _liveTemporaries;
        const bool built = Value(node).has_value();
        _liveTemporaries = live;
        return built;
    }

    // --- values -------------------------------------------------------------------------------

    // The register of an int script variable.
    std::optional<Operand> IntVariable(const Expression* node) {
        const auto* reference = As<ScriptVariableReference>(node);
        if (!reference || !IsInt(reference->variable()->varType())) return std::nullopt;
        return Variable(reference->variable());
    }

    // The int value of the node in a register; written into `into` where the node's last
    // instruction can write it there (it reads everything it needs first).
    std::optional<Operand> Value(const Expression* node, const Operand* into = nullptr) {
        std::optional<Operand> result = Compute(node, into);
        if (result && into && (result->kind != into->kind || result->index != into->index)) {
            Emit({Op::Move, *into, *result});
            result = *into;
        }
        return result;
    }

    std::optional<Operand> Compute(const Expression* node, const Operand* into) {
        if (!node || !IsInt(node->GetEvalType())) return std::nullopt;
        if (const auto* constant = As<TerminalExpression>(node)) {
            if (!IsInt(constant->value().Type())) return std::nullopt;
            return Constant(*static_cast<const std::int32_t*>(constant->value().Data()));
        }
        if (As<ScriptVariableReference>(node)) {
            const std::optional<Operand> v = IntVariable(node);
            if (v) NoteRead(*v);
            return v;
        }
        if (const auto* store = As<Affectation>(node)) {
            const std::optional<Operand> target = IntVariable(store->variable());
            if (!target || !Value(store->value(), &*target)) return std::nullopt;
            NoteStore(*target);
            return target;
        }
        if (const auto* step = As<IncDecExpression>(node)) {
            const std::optional<Operand> target = IntVariable(step->target());
            if (!target) return std::nullopt;
            NoteRead(*target);
            const Operand old = Temporary();
            Emit({Op::Move, old, *target});
            Emit({Op::Step, *target, {}, {}, step->step()});
            return old;
        }
        if (const auto* binary = As<MiniQuorBinaryExpression>(node)) {
            if (!binary->boundOperator()) return std::nullopt;
            const std::optional<Op> op = IntOperator(binary->boundOperator());
            if (!op || IsComparison(*op)) return std::nullopt;
            const std::size_t live = _liveTemporaries;
            Operand a;
            Operand b;
            if (!Operands(binary->left(), binary->right(), a, b)) return std::nullopt;
            _liveTemporaries = live;
            const Operand dst = into ? *into : Temporary();
            Emit({*op, dst, a, b});
            return dst;
        }
        if (const auto* unary = As<UnaryExpression>(node)) {
            if (!unary->boundOperator() || unary->boundOperator()->Name() != "operator_negate" ||
                !OperatorImplementations::FindDirectUnary(unary->boundOperator()))
                return std::nullopt;
            const std::size_t live = _liveTemporaries;
            const std::optional<Operand> a = Value(unary->operand());
            if (!a) return std::nullopt;
            _liveTemporaries = live;
            const Operand dst = into ? *into : Temporary();
            Emit({Op::Negate, dst, *a});
            return dst;
        }
        if (const auto* ternary = As<TernaryExpression>(node)) {
            if (!IsInt(ternary->whenTrue()->GetEvalType()) || !IsInt(ternary->whenFalse()->GetEvalType()))
                return std::nullopt;
            const int otherwise = NewLabel();
            const int end = NewLabel();
            if (!Branch(ternary->condition(), false, otherwise)) return std::nullopt;
            const Operand dst = into ? *into : Temporary();
            const bool built = Unsure([&] {
                if (!Value(ternary->whenTrue(), &dst)) return false;
                Jump(end);
                Place(otherwise);
                return Value(ternary->whenFalse(), &dst).has_value();
            });
            if (!built) return std::nullopt;
            Place(end);
            return dst;
        }
        return std::nullopt;
    }

    // Both operands, left to right. A variable read as the left operand is copied first when
    // the right one may store into a variable, so that it keeps the value it had when read.
    bool Operands(const Expression* left, const Expression* right, Operand& a, Operand& b) {
        std::optional<Operand> x = Value(left);
        if (!x) return false;
        if (x->kind == Operand::Kind::Variable && Stores(right)) {
            const Operand copy = Temporary();
            Emit({Op::Move, copy, *x});
            x = copy;
        }
        const std::optional<Operand> y = Value(right);
        if (!y) return false;
        a = *x;
        b = *y;
        return true;
    }

    // --- conditions ---------------------------------------------------------------------------

    // Jumps to `label` when the condition's value is `when`, else goes on.
    bool Branch(const Expression* node, bool when, int label) {
        if (!node || !IsBool(node->GetEvalType())) return false;
        if (const auto* constant = As<TerminalExpression>(node)) {
            if (!IsBool(constant->value().Type())) return false;
            if (*static_cast<const bool*>(constant->value().Data()) == when) Jump(label);
            return true;
        }
        if (const auto* unary = As<UnaryExpression>(node)) {
            if (!unary->boundOperator() || unary->boundOperator()->Name() != "operator_not" ||
                !OperatorImplementations::FindDirectUnary(unary->boundOperator()))
                return false;
            return Branch(unary->operand(), !when, label);
        }
        const auto* binary = As<MiniQuorBinaryExpression>(node);
        if (!binary) return false;
        if (!binary->shortcutOperator().empty()) {
            // a && b is false when a is; a || b is true when a is.
            const bool decidedBy = binary->shortcutOperator() == "||";
            if (when == decidedBy) {
                return Branch(binary->left(), when, label) &&
                       Unsure([&] { return Branch(binary->right(), when, label); });
            }
            const int skip = NewLabel();
            if (!Branch(binary->left(), decidedBy, skip) ||
                !Unsure([&] { return Branch(binary->right(), when, label); }))
                return false;
            Place(skip);
            return true;
        }
        if (!binary->boundOperator()) return false;
        const std::optional<Op> op = IntOperator(binary->boundOperator());
        if (!op || !IsComparison(*op)) return false;
        const std::size_t live = _liveTemporaries;
        Operand a;
        Operand b;
        if (!Operands(binary->left(), binary->right(), a, b)) return false;
        _liveTemporaries = live;
        Emit({when ? *op : Negated(*op), {}, a, b, label});
        return true;
    }

    // --- the result -----------------------------------------------------------------------------

    bool Finish() {
        const std::size_t variables = _out.variables.size();
        const std::size_t constants = _out.constants.size();
        if (variables + constants + _out.temporaries > IntCode::kMaxRegisters) return false;
        const auto reg = [&](const Operand& o) -> std::uint8_t {
            switch (o.kind) {
                case Operand::Kind::Variable: return static_cast<std::uint8_t>(o.index);
                case Operand::Kind::Constant: return static_cast<std::uint8_t>(variables + o.index);
                case Operand::Kind::Temporary: break;
            }
            return static_cast<std::uint8_t>(variables + constants + o.index);
        };
        _out.code.reserve(_code.size());
        for (const Pending& p : _code) {
            IntCode::Instruction in;
            in.op = p.op;
            in.dst = reg(p.dst);
            in.a = reg(p.a);
            in.b = reg(p.b);
            if (p.op == Op::Jump || IsComparison(p.op))
                in.target = _labels[p.target];
            else
                in.amount = p.target;
            _out.code.push_back(in);
        }
        FuseSteps();
        return true;
    }

    // A step of a variable followed by a comparison of it that nothing else jumps to (the
    // step of a for statement, then its condition) becomes one instruction.
    void FuseSteps() {
        std::vector<bool> reached(_out.code.size() + 1, false);
        for (const int position : _labels) {
            if (position >= 0) reached[static_cast<std::size_t>(position)] = true;
        }
        for (std::size_t i = 0; i + 1 < _out.code.size(); ++i) {
            IntCode::Instruction& step = _out.code[i];
            const IntCode::Instruction& jump = _out.code[i + 1];
            if (step.op != Op::Step || !IsComparison(jump.op) || jump.a != step.dst || reached[i + 1]) continue;
            const auto offset = static_cast<int>(jump.op) - static_cast<int>(Op::JumpLess);
            step.op = static_cast<Op>(static_cast<int>(Op::StepJumpLess) + offset);
            step.a = step.dst;
            step.b = jump.b;
            step.target = jump.target;
        }
    }

    IntCode& _out;
    std::vector<Pending> _code;
    std::vector<int> _labels;
    std::vector<LoopLabels> _loops;
    std::vector<FirstUse> _firstUse;  // by variable
    std::size_t _liveTemporaries = 0;
    // Whether what is compiled now surely runs, before anything after it, whenever the loop
    // runs; and whether a break or continue has been compiled.
    bool _sure = false;
    bool _left = false;
};

}  // namespace

std::unique_ptr<IntCode> IntCode::Build(const Expression& loop) {
    if (!As<ForStatement>(&loop) && !As<WhileStatement>(&loop)) return nullptr;
    auto code = std::make_unique<IntCode>();
    Builder builder(*code);
    if (!builder.Loop(loop)) return nullptr;
    return code;
}

}  // namespace QuorScript::Internal
