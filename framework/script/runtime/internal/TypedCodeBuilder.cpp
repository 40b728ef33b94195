// The translation of a loop's tree into TypedCode (see TypedCode.h for what compiles).

#include <cstring>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/util/Array.h"
#include "core/util/MemberInfo.h"
#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/BorrowedExpression.h"
#include "framework/script/runtime/CastExpression.h"
#include "framework/script/runtime/ConditionnalStatement.h"
#include "framework/script/runtime/FlowControlExpression.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/IncDecExpression.h"
#include "framework/script/runtime/IndexerExpression.h"
#include "framework/script/runtime/MiniQuorBinaryExpression.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/PropertyReference.h"
#include "framework/script/runtime/ReturnExpression.h"
#include "framework/script/runtime/ScriptFunctionReference.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/TernaryExpression.h"
#include "framework/script/runtime/UnaryExpression.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/WhileStatement.h"
#include "framework/script/runtime/internal/ScriptValues.h"
#include "framework/script/runtime/internal/TypedCode.h"

namespace QuorScript::Internal {

namespace {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using Op = TypedCode::Op;
using K = ValueKind;

// Exactly the class T (a derived node may run differently), seen through a borrowed node.
template <class T>
const T* As(const Expression* node) {
    while (node && typeid(*node) == typeid(BorrowedExpression)) node = static_cast<const BorrowedExpression*>(node)->target();
    return node && typeid(*node) == typeid(T) ? static_cast<const T*>(node) : nullptr;
}

// Per kind, in the order Bool, Int, Long, Float, Double; End where there is none.
using PerKind = std::array<Op, 5>;
Op Pick(const PerKind& ops, K kind) { return kind == K::Array ? Op::End : ops[static_cast<std::size_t>(kind)]; }

constexpr PerKind kMove{Op::MoveB, Op::MoveI, Op::MoveL, Op::MoveF, Op::MoveD};
constexpr PerKind kLoad{Op::LoadB, Op::LoadI, Op::LoadL, Op::LoadF, Op::LoadD};
constexpr PerKind kStore{Op::StoreB, Op::StoreI, Op::StoreL, Op::StoreF, Op::StoreD};
constexpr PerKind kStep{Op::End, Op::StepI, Op::StepL, Op::StepF, Op::StepD};
constexpr PerKind kNegate{Op::End, Op::NegI, Op::NegL, Op::NegF, Op::NegD};

// The entry of a table of (overload name, entry) pairs.
template <class Entry, std::size_t N>
std::optional<Entry> Lookup(const std::pair<std::string_view, Entry> (&table)[N], std::string_view name) {
    for (const auto& [n, entry] : table) {
        if (n == name) return entry;
    }
    return std::nullopt;
}

// The arithmetic and bit operators by overload name.
std::optional<PerKind> Arithmetic(std::string_view name) {
    static constexpr std::pair<std::string_view, PerKind> kOps[] = {
        {"operator_plus", {Op::End, Op::AddI, Op::AddL, Op::AddF, Op::AddD}},
        {"operator_minus", {Op::End, Op::SubI, Op::SubL, Op::SubF, Op::SubD}},
        {"operator_mul", {Op::End, Op::MulI, Op::MulL, Op::MulF, Op::MulD}},
        {"operator_div", {Op::End, Op::DivI, Op::DivL, Op::DivF, Op::DivD}},
        {"operator_mod", {Op::End, Op::ModI, Op::ModL, Op::ModF, Op::ModD}},
        {"operator_and", {Op::AndB, Op::AndI, Op::AndL, Op::End, Op::End}},
        {"operator_or", {Op::OrB, Op::OrI, Op::OrL, Op::End, Op::End}},
        {"operator_xor", {Op::XorB, Op::XorI, Op::XorL, Op::End, Op::End}},
    };
    return Lookup(kOps, name);
}

enum class Test : std::uint8_t { Lt, Le, Gt, Ge, Eq, Ne };

std::optional<Test> TestOf(std::string_view name) {
    static constexpr std::pair<std::string_view, Test> kTests[] = {
        {"operator_inf", Test::Lt},      {"operator_infequal", Test::Le}, {"operator_sup", Test::Gt},
        {"operator_supequal", Test::Ge}, {"operator_equal", Test::Eq},    {"operator_diff", Test::Ne},
    };
    return Lookup(kTests, name);
}

Test Complement(Test t) {
    switch (t) {
        case Test::Lt: return Test::Ge;
        case Test::Le: return Test::Gt;
        case Test::Gt: return Test::Le;
        case Test::Ge: return Test::Lt;
        case Test::Eq: return Test::Ne;
        case Test::Ne: break;
    }
    return Test::Eq;
}

Op SetOp(Test t, K kind) {
    static constexpr std::array<PerKind, 6> kSet{{
        {Op::End, Op::SetLtI, Op::SetLtL, Op::SetLtF, Op::SetLtD},
        {Op::End, Op::SetLeI, Op::SetLeL, Op::SetLeF, Op::SetLeD},
        {Op::End, Op::SetGtI, Op::SetGtL, Op::SetGtF, Op::SetGtD},
        {Op::End, Op::SetGeI, Op::SetGeL, Op::SetGeF, Op::SetGeD},
        {Op::SetEqB, Op::SetEqI, Op::SetEqL, Op::SetEqF, Op::SetEqD},
        {Op::SetNeB, Op::SetNeI, Op::SetNeL, Op::SetNeF, Op::SetNeD},
    }};
    return Pick(kSet[static_cast<std::size_t>(t)], kind);
}

// The jump taken when the test is `when`. The complement of an ordering is not its negation
// for reals (NaN), which have jumps of their own for that.
Op JumpOp(Test t, K kind, bool when) {
    static constexpr std::array<PerKind, 6> kJump{{
        {Op::End, Op::JumpLtI, Op::JumpLtL, Op::JumpLtF, Op::JumpLtD},
        {Op::End, Op::JumpLeI, Op::JumpLeL, Op::JumpLeF, Op::JumpLeD},
        {Op::End, Op::JumpGtI, Op::JumpGtL, Op::JumpGtF, Op::JumpGtD},
        {Op::End, Op::JumpGeI, Op::JumpGeL, Op::JumpGeF, Op::JumpGeD},
        {Op::JumpEqB, Op::JumpEqI, Op::JumpEqL, Op::JumpEqF, Op::JumpEqD},
        {Op::JumpNeB, Op::JumpNeI, Op::JumpNeL, Op::JumpNeF, Op::JumpNeD},
    }};
    static constexpr std::array<PerKind, 4> kJumpNot{{
        {Op::End, Op::End, Op::End, Op::JumpNotLtF, Op::JumpNotLtD},
        {Op::End, Op::End, Op::End, Op::JumpNotLeF, Op::JumpNotLeD},
        {Op::End, Op::End, Op::End, Op::JumpNotGtF, Op::JumpNotGtD},
        {Op::End, Op::End, Op::End, Op::JumpNotGeF, Op::JumpNotGeD},
    }};
    if (when) return Pick(kJump[static_cast<std::size_t>(t)], kind);
    const bool real = kind == K::Float || kind == K::Double;
    if (real && t != Test::Eq && t != Test::Ne) return Pick(kJumpNot[static_cast<std::size_t>(t)], kind);
    return Pick(kJump[static_cast<std::size_t>(Complement(t))], kind);
}

bool IsJump(Op op) {
    return op == Op::Jump || op == Op::JumpTrue || op == Op::JumpFalse ||
           (op >= Op::JumpLtI && op <= Op::StepJumpNeI);
}

bool IsIntComparisonJump(Op op) { return op >= Op::JumpLtI && op <= Op::JumpNeI; }

// How a value of one kind becomes one of another:
//  - Argument: as an operator's parameter takes a narrower number (a plain C++ conversion);
//  - Store: as a variable's store converts it (the primitive conversion: a long becomes a
//    float through a double);
//  - Cast: an explicit cast, the primitive conversion between any two kinds;
//  - Same: where the tree hands the unconverted value on (a ternary's branch, a store used as
//    a value), only conversions that give one result whichever way the consumer converts.
enum class Conversion : std::uint8_t { Argument, Store, Cast, Same };

Op ConversionOp(K from, K to, Conversion how) {
    if (from == K::Long && to == K::Float) {
        if (how == Conversion::Same) return Op::End;
        return how == Conversion::Argument ? Op::LToFArgument : Op::LToFStore;
    }
    struct Row {
        K from;
        K to;
        Op op;
        bool implicit;
    };
    static constexpr Row kRows[] = {
        {K::Int, K::Long, Op::IToL, true},     {K::Int, K::Float, Op::IToF, true},
        {K::Int, K::Double, Op::IToD, true},   {K::Long, K::Double, Op::LToD, true},
        {K::Float, K::Double, Op::FToD, true}, {K::Double, K::Float, Op::DToF, false},
        {K::Long, K::Int, Op::LToI, false},    {K::Float, K::Int, Op::FToI, false},
        {K::Double, K::Int, Op::DToI, false},  {K::Float, K::Long, Op::FToL, false},
        {K::Double, K::Long, Op::DToL, false}, {K::Bool, K::Int, Op::BToI, false},
        {K::Bool, K::Long, Op::BToL, false},   {K::Bool, K::Float, Op::BToF, false},
        {K::Bool, K::Double, Op::BToD, false}, {K::Int, K::Bool, Op::IToB, false},
        {K::Long, K::Bool, Op::LToB, false},   {K::Float, K::Bool, Op::FToB, false},
        {K::Double, K::Bool, Op::DToB, false},
    };
    for (const Row& row : kRows) {
        if (row.from == from && row.to == to) return row.implicit || how == Conversion::Cast ? row.op : Op::End;
    }
    return Op::End;
}

// A constant converted at build time by the conversion the instruction would run; absent when
// that conversion fails (the instruction then raises the error when it runs).
std::optional<Any> Fold(const Any& value, K to, Conversion how) {
    const TypeInfo* type = TypeOfKind(to);
    if (how == Conversion::Argument) {
        // The argument conversions differ from the primitive one only from long to float.
        if (value.Type() == TypeOf<std::int64_t>() && to == K::Float)
            return Any(static_cast<float>(*static_cast<const std::int64_t*>(value.Data())));
    }
    try {
        return Framework::TypeHelper::ChangeType(value, type);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The overload's name and operand kind when it is one of the operator class's own over two
// values of one primitive kind.
struct Overload {
    std::string_view name;
    K operand;
};
std::optional<Overload> BuiltInBinary(const Framework::MethodInfo* method) {
    if (!method || !OperatorImplementations::FindDirectBinary(method)) return std::nullopt;
    const auto params = method->GetParameters();
    const std::optional<K> a = KindOf(params[0].ParameterType());
    if (!a || params[1].ParameterType() != params[0].ParameterType()) return std::nullopt;
    return Overload{method->Name(), *a};
}
std::optional<Overload> BuiltInUnary(const Framework::MethodInfo* method) {
    if (!method || !OperatorImplementations::FindDirectUnary(method)) return std::nullopt;
    const std::optional<K> a = KindOf(method->GetParameters()[0].ParameterType());
    if (!a) return std::nullopt;
    return Overload{method->Name(), *a};
}

// The array variable a node reads, with its element kind.
struct ArrayVariable {
    VariableDefinition* variable;
    K element;
};
std::optional<ArrayVariable> ArrayVariableOf(const Expression* node) {
    const auto* reference = As<ScriptVariableReference>(node);
    if (!reference) return std::nullopt;
    const std::optional<K> element = ElementKindOf(reference->variable()->varType());
    if (!element) return std::nullopt;
    return ArrayVariable{reference->variable(), *element};
}

// An array element the tree reads and writes itself: an array variable with one index.
const IndexerExpression* ArrayElement(const Expression* node) {
    const auto* indexer = As<IndexerExpression>(node);
    if (!indexer || !indexer->isArray() || indexer->indices().size() != 1 || !ArrayVariableOf(indexer->target()))
        return nullptr;
    return indexer;
}

// The Length of an array variable.
const PropertyReference* ArrayLength(const Expression* node) {
    const auto* property = As<PropertyReference>(node);
    if (!property || !ArrayVariableOf(property->target())) return nullptr;
    const Framework::MemberInfo* member = property->member();
    if (!member || member->Name() != "Length" || KindOf(property->GetEvalType()) != K::Int) return nullptr;
    return property;
}

// Whether evaluating the node may store into a variable (unknown nodes may).
bool Stores(const Expression* node) {
    if (!node || As<TerminalExpression>(node) || As<ScriptVariableReference>(node)) return false;
    if (const auto* b = As<MiniQuorBinaryExpression>(node)) return Stores(b->left()) || Stores(b->right());
    if (const auto* u = As<UnaryExpression>(node)) return Stores(u->operand());
    if (const auto* c = As<CastExpression>(node)) return Stores(c->operand());
    if (const auto* t = As<TernaryExpression>(node))
        return Stores(t->condition()) || Stores(t->whenTrue()) || Stores(t->whenFalse());
    if (const IndexerExpression* e = ArrayElement(node)) return Stores(e->indices()[0].get());
    if (ArrayLength(node)) return false;
    return true;
}

class Builder {
public:
    // Room for a typical loop, so that building one grows no list.
    explicit Builder(TypedCode& out) : _out(out) {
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

    // A function's body over its frame in registers: the return variable (unless void), the
    // parameters, the locals; a return stores its value and ends the run.
    bool Function(const FunctionDefinition& f) {
        if (f.IsRoutine() || !f.statements()) return false;
        _function = true;
        for (VariableDefinition* v : f.frameVariables()) {
            if (v == f.returnVariable() && IsVoid(v->varType())) continue;
            const std::optional<Operand> reg = Variable(v);
            if (!reg || reg->kind == K::Array) return false;
            _out.variables[reg->index].frame = true;
            if (v == f.returnVariable()) _out.result = reg->index;
        }
        for (VariableDefinition* p : f.parameters()) {
            const std::optional<Operand> reg = Variable(p);
            if (!reg || !_out.variables[reg->index].frame) return false;
            _out.parameters.push_back(reg->index);
        }
        _returnLabel = NewLabel();
        if (!Statement(f.statements())) return false;
        Place(_returnLabel);
        Emit({Op::End});
        return Finish();
    }

private:
    struct Operand {
        enum class Class : std::uint8_t { Variable, Constant, Temporary };
        Class of = Class::Temporary;
        std::size_t index = 0;
        K kind = K::Int;
        bool operator==(const Operand& o) const { return of == o.of && index == o.index; }
    };
    struct Pending {
        Op op;
        Operand dst{};
        Operand a{};
        Operand b{};
        std::int32_t target = 0;  // a label, or a Length's node
        std::int32_t amount = 0;  // a step's
        const Expression* source = nullptr;
    };
    struct LoopLabels {
        int exit;
        int next;
    };
    // A variable's first use, in the order the code runs within one pass.
    enum class FirstUse : std::uint8_t { None, Read, Store, SureStore };

    // --- registers and labels -------------------------------------------------------------

    // The register of a script variable of a primitive or array kind.
    std::optional<Operand> Variable(VariableDefinition* v) {
        K kind;
        if (const std::optional<K> k = KindOf(v->varType()))
            kind = *k;
        else if (ElementKindOf(v->varType()))
            kind = K::Array;
        else
            return std::nullopt;
        for (std::size_t i = 0; i < _out.variables.size(); ++i) {
            if (_out.variables[i].variable == v) return Operand{Operand::Class::Variable, i, kind};
        }
        _out.variables.push_back({v, kind, false, false});
        _firstUse.push_back(FirstUse::None);
        return Operand{Operand::Class::Variable, _out.variables.size() - 1, kind};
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
    Operand Constant(const Any& value, K kind) {
        TypedCode::Constant cell{};
        std::memcpy(cell.bytes, value.Data(), SizeOf(kind));
        for (std::size_t i = 0; i < _out.constants.size(); ++i) {
            if (_constantKinds[i] == kind && std::memcmp(_out.constants[i].bytes, cell.bytes, sizeof cell.bytes) == 0)
                return {Operand::Class::Constant, i, kind};
        }
        _out.constants.push_back(cell);
        _constantKinds.push_back(kind);
        _constantValues.push_back(value);
        return {Operand::Class::Constant, _out.constants.size() - 1, kind};
    }
    Operand BoolConstant(bool value) { return Constant(Any(value), K::Bool); }
    // Temporaries are taken and given back in stack order: an expression's operands are given
    // back before its result is taken, which may reuse one (an instruction reads its operands
    // before it writes).
    Operand Temporary(K kind) {
        const Operand t{Operand::Class::Temporary, _liveTemporaries++, kind};
        if (_liveTemporaries > _out.temporaries) _out.temporaries = _liveTemporaries;
        return t;
    }
    int NewLabel() {
        _labels.push_back(-1);
        return static_cast<int>(_labels.size() - 1);
    }
    void Place(int label) { _labels[label] = static_cast<int>(_code.size()); }
    void Emit(Pending p) {
        p.source = _source;
        _code.push_back(p);
    }
    void Jump(int label) { Emit({Op::Jump, {}, {}, {}, label}); }
    void Move(const Operand& to, const Operand& from) { Emit({Pick(kMove, to.kind), to, from}); }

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
        if (const auto* ret = As<ReturnExpression>(node)) {
            if (!_function) return false;
            if (ret->value() && !Effect(ret, true)) return false;
            Jump(_returnLabel);
            return true;
        }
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
        const bool outermost = _loops.empty() && !_function;
        _sure = outermost;
        if (!Effect(f.initialization())) return false;
        _sure = false;
        const int body = NewLabel();
        const int next = NewLabel();
        const int exit = NewLabel();
        if (f.condition() && !Condition(f.condition(), false, exit)) return false;
        Place(body);
        if (!Body(f.statements.get(), exit, next, outermost)) return false;
        Place(next);
        if (!Effect(f.increment())) return false;
        if (f.condition()) {
            if (!Condition(f.condition(), true, body)) return false;
        } else {
            Jump(body);
        }
        Place(exit);
        return true;
    }

    bool While(const WhileStatement& w) {
        const bool outermost = _loops.empty() && !_function;
        const int body = NewLabel();
        const int condition = NewLabel();
        const int exit = NewLabel();
        if (!w.doWhile() && !Condition(w.condition(), false, exit)) return false;
        Place(body);
        if (!Body(w.statements.get(), exit, condition, outermost)) return false;
        Place(condition);
        if (!Condition(w.condition(), true, body)) return false;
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
        if (!Condition(c.condition(), false, otherwise) || !Statement(c.statements.get())) return false;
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

    // A node run for its effects only (no node: nothing). `isStore`: the node is a store of a
    // class derived from the assignment (a return's).
    bool Effect(const Expression* node, bool isStore = false) {
        if (!node) return true;
        _source = node;
        const std::size_t live = _liveTemporaries;
        bool built;
        if (const auto* step = As<IncDecExpression>(node)) {
            built = Step(*step, false).has_value();
        } else if (const auto* store = isStore ? static_cast<const Affectation*>(node) : As<Affectation>(node)) {
            built = Store(*store, nullptr, false).has_value();
        } else if (const auto* call = As<ScriptFunctionReference>(node)) {
            built = Call(*call, false).has_value();
        } else {
            built = Value(node).has_value();
        }
        _liveTemporaries = live;
        return built;
    }

    // --- values -------------------------------------------------------------------------------

    // The register of a script variable of a primitive kind.
    std::optional<Operand> PrimitiveVariable(const Expression* node) {
        const auto* reference = As<ScriptVariableReference>(node);
        if (!reference) return std::nullopt;
        const std::optional<Operand> v = Variable(reference->variable());
        if (!v || v->kind == K::Array) return std::nullopt;
        return v;
    }

    // The register of an array variable (read).
    std::optional<Operand> ArrayRegister(const Expression* node) {
        const auto* reference = As<ScriptVariableReference>(node);
        if (!reference || !ArrayVariableOf(node)) return std::nullopt;
        const std::optional<Operand> v = Variable(reference->variable());
        if (v) NoteRead(*v);
        return v;
    }

    // The node's value in a register, of the kind of its static type; written into `into` (of
    // that kind) where the node's last instruction can write it there (it reads everything it
    // needs first).
    std::optional<Operand> Value(const Expression* node, const Operand* into = nullptr) {
        std::optional<Operand> result = Compute(node, into);
        if (result && into && !(*result == *into)) {
            Move(*into, *result);
            result = *into;
        }
        return result;
    }

    // The value converted to `kind` as `how` says, written into `into` when given.
    std::optional<Operand> Convert(const Operand& value, K kind, Conversion how, const Operand* into = nullptr) {
        if (value.kind == kind) {
            if (into && !(value == *into)) {
                Move(*into, value);
                return *into;
            }
            return value;
        }
        const Op op = ConversionOp(value.kind, kind, how);
        if (op == Op::End) return std::nullopt;
        if (value.of == Operand::Class::Constant) {
            if (const std::optional<Any> folded = Fold(_constantValues[value.index], kind, how)) {
                const Operand constant = Constant(*folded, kind);
                if (!into) return constant;
                Move(*into, constant);
                return *into;
            }
        }
        const Operand dst = into ? *into : Temporary(kind);
        Emit({op, dst, value});
        return dst;
    }

    // The node's value converted to `kind`, into `into` when given.
    std::optional<Operand> ValueAs(const Expression* node, K kind, Conversion how, const Operand* into = nullptr) {
        const std::optional<K> own = node ? KindOf(node->GetEvalType()) : std::nullopt;
        if (!own) return std::nullopt;
        if (*own == kind) return Value(node, into);
        const std::optional<Operand> v = Value(node);
        if (!v) return std::nullopt;
        return Convert(*v, kind, how, into);
    }

    std::optional<Operand> Compute(const Expression* node, const Operand* into) {
        const std::optional<K> kind = node ? KindOf(node->GetEvalType()) : std::nullopt;
        if (!kind) return std::nullopt;
        if (const auto* constant = As<TerminalExpression>(node)) {
            if (KindOf(constant->value().Type()) != kind) return std::nullopt;
            return Constant(constant->value(), *kind);
        }
        if (As<ScriptVariableReference>(node)) {
            const std::optional<Operand> v = PrimitiveVariable(node);
            if (v) NoteRead(*v);
            return v;
        }
        if (const auto* store = As<Affectation>(node)) return Store(*store, into, true);
        if (const auto* step = As<IncDecExpression>(node)) return Step(*step, true);
        if (const auto* call = As<ScriptFunctionReference>(node)) return Call(*call, true);
        if (const auto* binary = As<MiniQuorBinaryExpression>(node)) {
            if (!binary->shortcutOperator().empty()) return BoolValue(node, into);
            const std::optional<Overload> overload = BuiltInBinary(binary->boundOperator());
            if (!overload) return std::nullopt;
            const std::optional<K> result = KindOf(binary->boundOperator()->ReturnType());
            if (result != kind) return std::nullopt;
            Op op = Op::End;
            if (const std::optional<PerKind> arithmetic = Arithmetic(overload->name)) {
                op = Pick(*arithmetic, overload->operand);
            } else if (const std::optional<Test> test = TestOf(overload->name)) {
                op = SetOp(*test, overload->operand);
            }
            if (op == Op::End) return std::nullopt;
            const std::size_t live = _liveTemporaries;
            Operand a;
            Operand b;
            if (!Operands(binary->left(), binary->right(), overload->operand, a, b)) return std::nullopt;
            _liveTemporaries = live;
            const Operand dst = into ? *into : Temporary(*kind);
            Emit({op, dst, a, b});
            return dst;
        }
        if (const auto* unary = As<UnaryExpression>(node)) {
            const std::optional<Overload> overload = BuiltInUnary(unary->boundOperator());
            if (!overload || KindOf(unary->boundOperator()->ReturnType()) != kind) return std::nullopt;
            const Op op = overload->name == "operator_not" ? Op::NotB : Pick(kNegate, overload->operand);
            if (op == Op::End) return std::nullopt;
            const std::size_t live = _liveTemporaries;
            const std::optional<Operand> a = ValueAs(unary->operand(), overload->operand, Conversion::Argument);
            if (!a) return std::nullopt;
            _liveTemporaries = live;
            const Operand dst = into ? *into : Temporary(*kind);
            Emit({op, dst, *a});
            return dst;
        }
        if (const auto* ternary = As<TernaryExpression>(node)) {
            const int otherwise = NewLabel();
            const int end = NewLabel();
            if (!Branch(ternary->condition(), false, otherwise)) return std::nullopt;
            const Operand dst = into ? *into : Temporary(*kind);
            const bool built = Unsure([&] {
                if (!ValueAs(ternary->whenTrue(), *kind, Conversion::Same, &dst)) return false;
                Jump(end);
                Place(otherwise);
                return ValueAs(ternary->whenFalse(), *kind, Conversion::Same, &dst).has_value();
            });
            if (!built) return std::nullopt;
            Place(end);
            return dst;
        }
        if (const auto* cast = As<CastExpression>(node)) {
            const std::optional<K> from = cast->operand() ? KindOf(cast->operand()->GetEvalType()) : std::nullopt;
            if (!from) return std::nullopt;
            const std::size_t live = _liveTemporaries;
            const std::optional<Operand> v = Value(cast->operand());
            if (!v) return std::nullopt;
            if (v->kind == *kind) return v;
            // The conversion reads its operand before it writes: it may take its place.
            _liveTemporaries = live;
            return Convert(*v, *kind, Conversion::Cast, into);
        }
        if (const IndexerExpression* element = ArrayElement(node)) {
            const Expression* indexNode = element->indices()[0].get();
            if (ArrayVariableOf(element->target())->element != kind || KindOf(indexNode->GetEvalType()) != K::Int)
                return std::nullopt;
            const std::optional<Operand> a = ArrayRegister(element->target());
            const std::size_t live = _liveTemporaries;
            const std::optional<Operand> index = Value(indexNode);
            if (!a || !index) return std::nullopt;
            _liveTemporaries = live;
            const Operand dst = into ? *into : Temporary(*kind);
            Emit({Pick(kLoad, *kind), dst, *a, *index});
            return dst;
        }
        if (const PropertyReference* length = ArrayLength(node)) {
            const std::optional<Operand> a = ArrayRegister(length->target());
            if (!a) return std::nullopt;
            const Operand dst = into ? *into : Temporary(K::Int);
            Operand element{};
            element.index = static_cast<std::size_t>(ArrayVariableOf(length->target())->element);
            Emit({Op::Length, dst, *a, element, static_cast<std::int32_t>(_out.nodes.size())});
            _out.nodes.push_back(const_cast<PropertyReference*>(length));
            return dst;
        }
        return std::nullopt;
    }

    // ++ or --: the variable stepped in place, or the element read, stepped and written back
    // (its index evaluated again for the write, as the tree does). When `used`, the value is
    // the one before the step.
    std::optional<Operand> Step(const IncDecExpression& step, bool used) {
        if (const std::optional<Operand> target = PrimitiveVariable(step.target())) {
            const Op op = Pick(kStep, target->kind);
            if (op == Op::End) return std::nullopt;
            NoteRead(*target);
            std::optional<Operand> old;
            if (used) {
                old = Temporary(target->kind);
                Move(*old, *target);
            }
            Emit({op, *target, {}, {}, 0, step.step()});
            return used ? old : target;
        }
        const IndexerExpression* element = ArrayElement(step.target());
        if (!element) return std::nullopt;
        const K kind = ArrayVariableOf(element->target())->element;
        const Op op = Pick(kStep, kind);
        const Expression* indexNode = element->indices()[0].get();
        if (op == Op::End || KindOf(indexNode->GetEvalType()) != K::Int) return std::nullopt;
        const std::optional<Operand> a = ArrayRegister(element->target());
        const Operand value = Temporary(kind);
        std::optional<Operand> old;
        if (used) old = Temporary(kind);
        const std::size_t live = _liveTemporaries;
        std::optional<Operand> index = Value(indexNode);
        if (!a || !index) return std::nullopt;
        Emit({Pick(kLoad, kind), value, *a, *index});
        if (old) Move(*old, value);
        Emit({op, value, {}, {}, 0, step.step()});
        _liveTemporaries = live;
        index = Value(indexNode);
        if (!index) return std::nullopt;
        Emit({Pick(kStore, kind), value, *a, *index});
        return used ? old : value;
    }

    // A call of a script function over values of the five kinds. Its arguments are evaluated
    // left to right into consecutive registers, each converted as the callee's store of it does.
    std::optional<Operand> Call(const ScriptFunctionReference& call, bool used) {
        FunctionDefinition* callee = call.function();
        if (!callee || callee->IsRoutine()) return std::nullopt;
        const auto& arguments = call.arguments();
        if (arguments.size() != callee->parameters().size() || arguments.size() > TypedCode::kMaxArguments)
            return std::nullopt;
        TypedCode::CallSite site{callee, const_cast<ScriptFunctionReference*>(&call), {}, false, K::Int};
        for (const VariableDefinition* p : callee->parameters()) {
            const std::optional<K> kind = KindOf(p->varType());
            if (!kind) return std::nullopt;
            site.parameters.push_back(*kind);
        }
        const TypeInfo* returns = callee->returnType();
        if (returns && !IsVoid(returns)) {
            const std::optional<K> kind = KindOf(returns);
            if (!kind) return std::nullopt;
            site.returns = true;
            site.result = *kind;
        }
        if (used && !site.returns) return std::nullopt;
        std::vector<Operand> slots;
        slots.reserve(arguments.size());
        for (const K kind : site.parameters) slots.push_back(Temporary(kind));
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            const std::size_t live = _liveTemporaries;
            if (!ValueAs(arguments[k].get(), site.parameters[k], Conversion::Store, &slots[k])) return std::nullopt;
            _liveTemporaries = live;
        }
        const Operand dst = Temporary(site.result);
        // Made now, so that the first run builds nothing.
        callee->TypedBody();
        Pending p{Op::Call, dst, slots.empty() ? Operand{} : slots[0], {}, static_cast<std::int32_t>(_out.calls.size())};
        p.amount = static_cast<std::int32_t>(arguments.size());
        Emit(p);
        _out.calls.push_back(std::move(site));
        return dst;
    }

    // A store into a variable or an array element. Its value, when `used`, is the value
    // stored, which must be what the tree's unconverted value gives its consumer.
    std::optional<Operand> Store(const Affectation& store, const Operand* into, bool used) {
        const std::optional<K> valueKind = store.value() ? KindOf(store.value()->GetEvalType()) : std::nullopt;
        if (!valueKind) return std::nullopt;
        if (const std::optional<Operand> target = PrimitiveVariable(store.variable())) {
            if (used && ConversionOp(*valueKind, target->kind, Conversion::Same) == Op::End &&
                *valueKind != target->kind)
                return std::nullopt;
            if (into && into->kind != target->kind) return std::nullopt;
            if (!ValueAs(store.value(), target->kind, Conversion::Store, &*target)) return std::nullopt;
            NoteStore(*target);
            return target;
        }
        const IndexerExpression* element = ArrayElement(store.variable());
        if (!element) return std::nullopt;
        const K kind = ArrayVariableOf(element->target())->element;
        if (used && ConversionOp(*valueKind, kind, Conversion::Same) == Op::End && *valueKind != kind)
            return std::nullopt;
        // The value first, then the index: the tree's order.
        std::optional<Operand> value = ValueAs(store.value(), kind, Conversion::Argument);
        if (!value) return std::nullopt;
        const Expression* indexNode = element->indices()[0].get();
        if (value->of == Operand::Class::Variable && Stores(indexNode)) {
            const Operand copy = Temporary(kind);
            Move(copy, *value);
            value = copy;
        }
        const std::optional<Operand> a = ArrayRegister(element->target());
        if (!a || KindOf(indexNode->GetEvalType()) != K::Int) return std::nullopt;
        const std::optional<Operand> index = Value(indexNode);
        if (!index) return std::nullopt;
        Emit({Pick(kStore, kind), *value, *a, *index});
        if (into) {
            if (into->kind != kind) return std::nullopt;
            Move(*into, *value);
            return *into;
        }
        return value;
    }

    // Both operands, left to right, each converted to `kind` as an argument. A variable read as
    // the left operand is copied first when the right one may store into a variable, so that
    // it keeps the value it had when read.
    bool Operands(const Expression* left, const Expression* right, K kind, Operand& a, Operand& b) {
        std::optional<Operand> x = ValueAs(left, kind, Conversion::Argument);
        if (!x) return false;
        if (x->of == Operand::Class::Variable && Stores(right)) {
            const Operand copy = Temporary(kind);
            Move(copy, *x);
            x = copy;
        }
        const std::optional<Operand> y = ValueAs(right, kind, Conversion::Argument);
        if (!y) return false;
        a = *x;
        b = *y;
        return true;
    }

    // A condition's value as a bool: true, unless the condition jumps to false.
    std::optional<Operand> BoolValue(const Expression* node, const Operand* into) {
        const Operand dst = into ? *into : Temporary(K::Bool);
        const int otherwise = NewLabel();
        const int end = NewLabel();
        if (!Branch(node, false, otherwise)) return std::nullopt;
        Move(dst, BoolConstant(true));
        Jump(end);
        Place(otherwise);
        Move(dst, BoolConstant(false));
        Place(end);
        return dst;
    }

    // --- conditions ---------------------------------------------------------------------------

    // Jumps to `label` when the condition's value is `when`, else goes on.
    // A statement's condition: its instructions belong to it.
    bool Condition(const Expression* condition, bool when, int label) {
        _source = condition;
        return Branch(condition, when, label);
    }

    bool Branch(const Expression* node, bool when, int label) {
        if (!node || KindOf(node->GetEvalType()) != K::Bool) return false;
        if (const auto* constant = As<TerminalExpression>(node)) {
            if (KindOf(constant->value().Type()) != K::Bool) return false;
            if (*static_cast<const bool*>(constant->value().Data()) == when) Jump(label);
            return true;
        }
        if (const auto* unary = As<UnaryExpression>(node)) {
            const std::optional<Overload> overload = BuiltInUnary(unary->boundOperator());
            if (overload && overload->name == "operator_not") return Branch(unary->operand(), !when, label);
        }
        if (const auto* binary = As<MiniQuorBinaryExpression>(node)) {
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
            const std::optional<Overload> overload = BuiltInBinary(binary->boundOperator());
            const std::optional<Test> test = overload ? TestOf(overload->name) : std::nullopt;
            if (test) {
                const Op jump = JumpOp(*test, overload->operand, when);
                if (jump == Op::End) return false;
                const std::size_t live = _liveTemporaries;
                Operand a;
                Operand b;
                if (!Operands(binary->left(), binary->right(), overload->operand, a, b)) return false;
                _liveTemporaries = live;
                Emit({jump, {}, a, b, label});
                return true;
            }
        }
        const std::size_t live = _liveTemporaries;
        const std::optional<Operand> v = Value(node);
        if (!v) return false;
        _liveTemporaries = live;
        Emit({when ? Op::JumpTrue : Op::JumpFalse, {}, *v, {}, label});
        return true;
    }

    // --- the result -----------------------------------------------------------------------------

    bool Finish() {
        const std::size_t variables = _out.variables.size();
        const std::size_t constants = _out.constants.size();
        if (variables + constants + _out.temporaries > TypedCode::kMaxRegisters) return false;
        const auto reg = [&](const Operand& o) -> std::uint8_t {
            switch (o.of) {
                case Operand::Class::Variable: return static_cast<std::uint8_t>(o.index);
                case Operand::Class::Constant: return static_cast<std::uint8_t>(variables + o.index);
                case Operand::Class::Temporary: break;
            }
            return static_cast<std::uint8_t>(variables + constants + o.index);
        };
        _out.code.reserve(_code.size());
        _out.sources.reserve(_code.size());
        for (const Pending& p : _code) {
            _out.sources.push_back(p.source);
            TypedCode::Instruction in;
            in.op = p.op;
            in.dst = reg(p.dst);
            in.a = reg(p.a);
            if (p.op == Op::Length)
                in.b = static_cast<std::uint8_t>(p.b.index);
            else if (p.op == Op::Call)
                in.b = static_cast<std::uint8_t>(p.amount);
            else
                in.b = reg(p.b);
            in.target = IsJump(p.op) ? _labels[p.target] : p.target;
            in.amount = p.amount;
            _out.code.push_back(in);
        }
        FuseSteps();
        return true;
    }

    // A step of an int variable followed by a comparison of it that nothing else jumps to
    // (the step of a for statement, then its condition) becomes one instruction.
    void FuseSteps() {
        std::vector<bool> reached(_out.code.size() + 1, false);
        for (const int position : _labels) {
            if (position >= 0) reached[static_cast<std::size_t>(position)] = true;
        }
        for (std::size_t i = 0; i + 1 < _out.code.size(); ++i) {
            TypedCode::Instruction& step = _out.code[i];
            const TypedCode::Instruction& jump = _out.code[i + 1];
            if (step.op != Op::StepI || !IsIntComparisonJump(jump.op) || jump.a != step.dst || reached[i + 1])
                continue;
            const auto offset = static_cast<int>(jump.op) - static_cast<int>(Op::JumpLtI);
            step.op = static_cast<Op>(static_cast<int>(Op::StepJumpLtI) + offset);
            step.a = step.dst;
            step.b = jump.b;
            step.target = jump.target;
        }
    }

    TypedCode& _out;
    std::vector<Pending> _code;
    // The statement or condition being compiled.
    const Expression* _source = nullptr;
    std::vector<int> _labels;
    std::vector<LoopLabels> _loops;
    std::vector<FirstUse> _firstUse;  // by variable
    std::vector<K> _constantKinds;    // by constant
    std::vector<Any> _constantValues;
    std::size_t _liveTemporaries = 0;
    // Whether what is compiled now surely runs, before anything after it, whenever the loop
    // runs; and whether a break or continue has been compiled.
    bool _sure = false;
    bool _left = false;
    // Compiling a function's body; where its returns jump.
    bool _function = false;
    int _returnLabel = -1;
};

}  // namespace

std::unique_ptr<TypedCode> TypedCode::Build(const Expression& loop) {
    if (!As<ForStatement>(&loop) && !As<WhileStatement>(&loop)) return nullptr;
    auto code = std::make_unique<TypedCode>();
    Builder builder(*code);
    if (!builder.Loop(loop)) return nullptr;
    return code;
}

std::unique_ptr<TypedCode> TypedCode::BuildFunction(const FunctionDefinition& function) {
    auto code = std::make_unique<TypedCode>();
    Builder builder(*code);
    if (!builder.Function(function)) return nullptr;
    return code;
}

}  // namespace QuorScript::Internal
