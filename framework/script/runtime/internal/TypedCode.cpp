#include "framework/script/runtime/internal/TypedCode.h"

#include <array>
#include <bitset>
#include <cstring>
#include <limits>

#include "core/util/Array.h"
#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ArgumentValues.h"
#include "framework/script/runtime/internal/CallDepth.h"
#include "framework/script/runtime/internal/ScriptValues.h"
#include "platform/base/Rounding.h"

namespace QuorScript::Internal {

namespace {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using OI = OperatorImplementations;
using I = std::int32_t;
using L = std::int64_t;

I WrapI(std::uint32_t value) { return static_cast<I>(value); }
L WrapL(std::uint64_t value) { return static_cast<L>(value); }
std::uint32_t UI(I value) { return static_cast<std::uint32_t>(value); }
std::uint64_t UL(L value) { return static_cast<std::uint64_t>(value); }

// The failing case of a conversion: the tree's own conversion of the value raises its error.
template <class From, class To>
[[noreturn, gnu::cold]] void ThrowConversion(From value) {
    Framework::TypeHelper::ChangeType(Any(value), TypeOf<To>());
    throw Base::OverflowException();  // not reached: the conversion above fails
}

// A real number to an integer type as the primitive conversion does it: rounded half to even,
// then checked against the type's range (NaN fails).
template <class To, class From>
To RealToInteger(From value) {
    const double r = Base::RoundHalfEven(static_cast<double>(value));
    constexpr double lo = static_cast<double>(std::numeric_limits<To>::min());
    constexpr double upper = static_cast<double>(std::numeric_limits<To>::max()) + 1.0;
    if (!(r >= lo && r < upper)) ThrowConversion<From, To>(value);
    return static_cast<To>(r);
}

I LongToInt(L value) {
    if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) ThrowConversion<L, I>(value);
    return static_cast<I>(value);
}

// ++ and -- on a long, float or double: the value as an int (checked), stepped in int, and
// back to the type as a store converts it.
L StepLong(L value, I amount) { return WrapI(UI(LongToInt(value)) + UI(amount)); }
template <class T>
T StepReal(T value, I amount) {
    const I stepped = WrapI(UI(RealToInteger<I>(value)) + UI(amount));
    return static_cast<T>(static_cast<double>(stepped));
}

// The array an array variable's slot holds; a null one is the tree's NullReferenceException.
template <class T>
Framework::Array<T>& ArrayIn(void* slot) {
    const Any& value = *static_cast<const Any*>(slot);
    if (value.Type() != TypeOf<Framework::Array<T>>()) throw Base::NullReferenceException();
    return *static_cast<Framework::Array<T>*>(value.Data());
}

template <class T>
T& Element(void* slot, I index) {
    Framework::Array<T>& array = ArrayIn<T>(slot);
    if (index < 0 || static_cast<std::size_t>(index) >= array.Length()) throw Base::IndexOutOfRangeException();
    return array.Data()[index];
}

template <class T>
I LengthOf(const Any& value) {
    if (value.Type() != TypeOf<Framework::Array<T>>()) return -1;
    return static_cast<I>(static_cast<const Framework::Array<T>*>(value.Data())->Length());
}

// The length of the array in the slot, of the element kind; -1 when the slot holds none.
I ArrayLength(void* slot, ValueKind element) {
    const Any& value = *static_cast<const Any*>(slot);
    switch (element) {
        case ValueKind::Bool: return LengthOf<bool>(value);
        case ValueKind::Int: return LengthOf<I>(value);
        case ValueKind::Long: return LengthOf<L>(value);
        case ValueKind::Float: return LengthOf<float>(value);
        case ValueKind::Double: return LengthOf<double>(value);
        case ValueKind::Array: break;
    }
    return -1;
}

// The value an Any holds in its own bytes, so that writing it changes that Any only; null when
// the Any holds no value of `type`, or holds one by reference.
void* InlineValue(Any& value, const TypeInfo* type) {
    if (value.Type() != type) return nullptr;
    const auto offset = reinterpret_cast<std::uintptr_t>(value.Data()) - reinterpret_cast<std::uintptr_t>(&value);
    return offset < sizeof(Any) ? value.Data() : nullptr;
}

Any ValueOf(ValueKind kind, const void* bytes) {
    switch (kind) {
        case ValueKind::Bool: return Any(*static_cast<const bool*>(bytes));
        case ValueKind::Int: return Any(*static_cast<const I*>(bytes));
        case ValueKind::Long: return Any(*static_cast<const L*>(bytes));
        case ValueKind::Float: return Any(*static_cast<const float*>(bytes));
        case ValueKind::Double: return Any(*static_cast<const double*>(bytes));
        case ValueKind::Array: break;
    }
    return Any();
}

using Cell = TypedCode::Cell;

// Where the variable's value is: its slot's bytes (the slot itself for an array); `own` for
// a frame variable of a compiled function, and for an empty slot that the loop stores into
// first; else null (no slot, or no value of its type).
void* BindVariable(const TypedCode::Variable& entry, Cell* own) {
    if (entry.frame) return own;
    VariableDefinition* v = entry.variable;
    if (v->frameIndex() >= 0 && !ScriptFrame::Current()) return nullptr;
    Any& slot = v->Slot();
    if (entry.kind == ValueKind::Array) return &slot;
    if (void* held = InlineValue(slot, TypeOfKind(entry.kind))) return held;
    return entry.storedFirst && !slot.HasValue() ? own : nullptr;
}

// Gives the variables kept in registers of their own, and stored into, their values when the
// loop ends, however it ends.
class OwnRegisters {
public:
    OwnRegisters(const std::vector<TypedCode::Variable>& variables, const Cell* values)
        : _variables(variables), _values(values) {}
    OwnRegisters(const OwnRegisters&) = delete;
    OwnRegisters& operator=(const OwnRegisters&) = delete;
    ~OwnRegisters() {
        if (held.none()) return;
        for (std::size_t k = 0; k < _variables.size(); ++k) {
            if (held[k] && stored[k]) _variables[k].variable->Slot() = ValueOf(_variables[k].kind, _values[k].bytes);
        }
    }

    std::bitset<TypedCode::kMaxRegisters> held;    // slot variables kept in own registers
    std::bitset<TypedCode::kMaxRegisters> stored;  // Mark ran

private:
    const std::vector<TypedCode::Variable>& _variables;
    const Cell* _values;
};

// A call from compiled code: the callee's compiled body when it has one and no debugger is
// attached, else the tree's call with the arguments as values.
void CallScript(const TypedCode::CallSite& site, const Cell* arguments, Cell& result) {
    FunctionDefinition& function = *site.function;
    try {
        const TypedCode* body = function.TypedBody();
        if (body && !FunctionDefinition::DebugFramesWanted()) {
            CallDepth depth([&] { return function.signature(); });
            if (body->RunFunction(arguments, result)) return;
        }
        ArgumentValues values(site.parameters.size());
        for (std::size_t k = 0; k < site.parameters.size(); ++k) values[k] = ValueOf(site.parameters[k], arguments[k].bytes);
        const Any answer = function.CallFunction(values.span());
        if (site.returns) result = TypedCode::CellOf(answer);
    } catch (const CallDepthExceeded& e) {
        e.AtNode(site.node);
    }
}

}  // namespace

std::optional<ValueKind> KindOf(const TypeInfo* type) {
    if (!type) return std::nullopt;
    if (type == TypeOf<bool>()) return ValueKind::Bool;
    if (type == TypeOf<I>()) return ValueKind::Int;
    if (type == TypeOf<L>()) return ValueKind::Long;
    if (type == TypeOf<float>()) return ValueKind::Float;
    if (type == TypeOf<double>()) return ValueKind::Double;
    return std::nullopt;
}

std::optional<ValueKind> ElementKindOf(const TypeInfo* type) {
    if (!type) return std::nullopt;
    if (type == TypeOf<Framework::Array<bool>>()) return ValueKind::Bool;
    if (type == TypeOf<Framework::Array<I>>()) return ValueKind::Int;
    if (type == TypeOf<Framework::Array<L>>()) return ValueKind::Long;
    if (type == TypeOf<Framework::Array<float>>()) return ValueKind::Float;
    if (type == TypeOf<Framework::Array<double>>()) return ValueKind::Double;
    return std::nullopt;
}

std::size_t SizeOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return sizeof(bool);
        case ValueKind::Int:
        case ValueKind::Float: return 4;
        default: return 8;
    }
}

const TypeInfo* TypeOfKind(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return TypeOf<bool>();
        case ValueKind::Int: return TypeOf<I>();
        case ValueKind::Long: return TypeOf<L>();
        case ValueKind::Float: return TypeOf<float>();
        case ValueKind::Double: return TypeOf<double>();
        case ValueKind::Array: break;
    }
    return nullptr;
}

TypedCode::Cell TypedCode::CellOf(const Any& value) {
    Cell cell{};
    if (const std::optional<ValueKind> kind = KindOf(value.Type())) std::memcpy(cell.bytes, value.Data(), SizeOf(*kind));
    return cell;
}

Any TypedCode::ValueOf(const TypeInfo* type, const Cell& cell) {
    const std::optional<ValueKind> kind = KindOf(type);
    return kind ? Internal::ValueOf(*kind, cell.bytes) : Any();
}

bool TypedCode::Run() const { return Execute(nullptr, nullptr); }

bool TypedCode::RunFunction(const Cell* arguments, Cell& out) const { return Execute(arguments, &out); }

bool TypedCode::Execute(const Cell* arguments, Cell* out) const {
    std::array<void*, kMaxRegisters> r;
    std::array<Cell, kMaxRegisters> temps;
    std::array<Cell, kMaxRegisters> own;
    OwnRegisters owned(variables, own.data());
    std::size_t n = 0;
    for (const Variable& v : variables) {
        own[n] = Cell{};
        r[n] = BindVariable(v, &own[n]);
        if (!r[n]) return false;
        if (!v.frame && r[n] == &own[n]) owned.held[n] = true;
        ++n;
    }
    for (std::size_t k = 0; k < parameters.size(); ++k) own[parameters[k]] = arguments[k];
    // The instructions never write a constant's register.
    for (const Cell& c : constants) r[n++] = const_cast<Cell*>(&c);
    for (std::size_t t = 0; t < temporaries; ++t) r[n++] = &temps[t];

#define REG(T, i) (*static_cast<T*>(r[i]))
#define JUMP_IF(condition)         \
    if (condition) {               \
        ip = start + in.target;    \
        continue;                  \
    }                              \
    break
// dst = f(x, y) over two registers of T, both read before dst is written.
#define BINARY(NAME, T, R, ...)          \
    case Op::NAME: {                     \
        const T x = REG(T, in.a);        \
        const T y = REG(T, in.b);        \
        REG(R, in.dst) = (__VA_ARGS__);  \
        break;                           \
    }
#define UNARY(NAME, T, R, ...)           \
    case Op::NAME: {                     \
        const T x = REG(T, in.a);        \
        REG(R, in.dst) = (__VA_ARGS__);  \
        break;                           \
    }
#define JUMP(NAME, T, ...)               \
    case Op::NAME: {                     \
        const T x = REG(T, in.a);        \
        const T y = REG(T, in.b);        \
        JUMP_IF(__VA_ARGS__);            \
    }
#define COMPARISONS(S, T)                                                                           \
    BINARY(SetLt##S, T, bool, x < y) BINARY(SetLe##S, T, bool, x <= y) BINARY(SetGt##S, T, bool, x > y) \
    BINARY(SetGe##S, T, bool, x >= y) BINARY(SetEq##S, T, bool, x == y) BINARY(SetNe##S, T, bool, x != y) \
    JUMP(JumpLt##S, T, x < y) JUMP(JumpLe##S, T, x <= y) JUMP(JumpGt##S, T, x > y)                     \
    JUMP(JumpGe##S, T, x >= y) JUMP(JumpEq##S, T, x == y) JUMP(JumpNe##S, T, x != y)
#define STEP_JUMP(NAME, ...)                                      \
    case Op::NAME: {                                              \
        I& x = REG(I, in.a);                                      \
        x = WrapI(UI(x) + UI(in.amount));                         \
        const I y = REG(I, in.b);                                 \
        if (__VA_ARGS__) {                                        \
            ip = start + in.target;                               \
            continue;                                             \
        }                                                         \
        ip += 2;                                                  \
        continue;                                                 \
    }
#define LOAD_STORE(S, T)                                                         \
    case Op::Load##S: REG(T, in.dst) = Element<T>(r[in.a], REG(I, in.b)); break; \
    case Op::Store##S: Element<T>(r[in.a], REG(I, in.b)) = REG(T, in.dst); break;

    const Instruction* const start = code.data();
    const Instruction* ip = start;
    for (;;) {
        const Instruction& in = *ip;
        switch (in.op) {
            UNARY(MoveB, bool, bool, x)
            UNARY(MoveI, I, I, x)
            UNARY(MoveL, L, L, x)
            UNARY(MoveF, float, float, x)
            UNARY(MoveD, double, double, x)

            BINARY(AddI, I, I, WrapI(UI(x) + UI(y)))
            BINARY(AddL, L, L, WrapL(UL(x) + UL(y)))
            BINARY(AddF, float, float, x + y)
            BINARY(AddD, double, double, x + y)
            BINARY(SubI, I, I, WrapI(UI(x) - UI(y)))
            BINARY(SubL, L, L, WrapL(UL(x) - UL(y)))
            BINARY(SubF, float, float, x - y)
            BINARY(SubD, double, double, x - y)
            BINARY(MulI, I, I, WrapI(UI(x) * UI(y)))
            BINARY(MulL, L, L, WrapL(UL(x) * UL(y)))
            BINARY(MulF, float, float, x * y)
            BINARY(MulD, double, double, x * y)
            // 0 and -1 are the integer divisors with errors; the operator itself answers them.
            BINARY(DivI, I, I, (y == 0 || y == -1) ? OI::operator_div(x, y) : x / y)
            BINARY(DivL, L, L, (y == 0 || y == -1) ? OI::operator_div(x, y) : x / y)
            BINARY(DivF, float, float, x / y)
            BINARY(DivD, double, double, x / y)
            BINARY(ModI, I, I, (y == 0 || y == -1) ? OI::operator_mod(x, y) : x % y)
            BINARY(ModL, L, L, (y == 0 || y == -1) ? OI::operator_mod(x, y) : x % y)
            BINARY(ModF, float, float, OI::operator_mod(x, y))
            BINARY(ModD, double, double, OI::operator_mod(x, y))
            UNARY(NegI, I, I, WrapI(0u - UI(x)))
            UNARY(NegL, L, L, WrapL(0u - UL(x)))
            UNARY(NegF, float, float, -x)
            UNARY(NegD, double, double, -x)

            BINARY(AndI, I, I, x & y)
            BINARY(AndL, L, L, x & y)
            BINARY(AndB, bool, bool, x && y)
            BINARY(OrI, I, I, x | y)
            BINARY(OrL, L, L, x | y)
            BINARY(OrB, bool, bool, x || y)
            BINARY(XorI, I, I, x ^ y)
            BINARY(XorL, L, L, x ^ y)
            BINARY(XorB, bool, bool, x != y)
            UNARY(NotB, bool, bool, !x)

            case Op::StepI: REG(I, in.dst) = WrapI(UI(REG(I, in.dst)) + UI(in.amount)); break;
            case Op::StepL: REG(L, in.dst) = StepLong(REG(L, in.dst), in.amount); break;
            case Op::StepF: REG(float, in.dst) = StepReal(REG(float, in.dst), in.amount); break;
            case Op::StepD: REG(double, in.dst) = StepReal(REG(double, in.dst), in.amount); break;

            COMPARISONS(I, I)
            COMPARISONS(L, L)
            COMPARISONS(F, float)
            COMPARISONS(D, double)
            BINARY(SetEqB, bool, bool, x == y)
            BINARY(SetNeB, bool, bool, x != y)
            JUMP(JumpEqB, bool, x == y)
            JUMP(JumpNeB, bool, x != y)
            JUMP(JumpNotLtF, float, !(x < y))
            JUMP(JumpNotLeF, float, !(x <= y))
            JUMP(JumpNotGtF, float, !(x > y))
            JUMP(JumpNotGeF, float, !(x >= y))
            JUMP(JumpNotLtD, double, !(x < y))
            JUMP(JumpNotLeD, double, !(x <= y))
            JUMP(JumpNotGtD, double, !(x > y))
            JUMP(JumpNotGeD, double, !(x >= y))

            UNARY(IToL, I, L, x)
            UNARY(IToF, I, float, static_cast<float>(x))
            UNARY(IToD, I, double, x)
            UNARY(LToD, L, double, static_cast<double>(x))
            UNARY(LToFArgument, L, float, static_cast<float>(x))
            UNARY(LToFStore, L, float, static_cast<float>(static_cast<double>(x)))
            UNARY(FToD, float, double, x)
            UNARY(DToF, double, float, static_cast<float>(x))
            UNARY(LToI, L, I, LongToInt(x))
            UNARY(FToI, float, I, RealToInteger<I>(x))
            UNARY(DToI, double, I, RealToInteger<I>(x))
            UNARY(FToL, float, L, RealToInteger<L>(x))
            UNARY(DToL, double, L, RealToInteger<L>(x))
            UNARY(BToI, bool, I, x ? 1 : 0)
            UNARY(BToL, bool, L, x ? 1 : 0)
            UNARY(BToF, bool, float, x ? 1.0f : 0.0f)
            UNARY(BToD, bool, double, x ? 1.0 : 0.0)
            UNARY(IToB, I, bool, x != 0)
            UNARY(LToB, L, bool, x != 0)
            UNARY(FToB, float, bool, static_cast<double>(x) != 0)
            UNARY(DToB, double, bool, x != 0)

            LOAD_STORE(B, bool)
            LOAD_STORE(I, I)
            LOAD_STORE(L, L)
            LOAD_STORE(F, float)
            LOAD_STORE(D, double)
            case Op::Length: {
                const I length = ArrayLength(r[in.a], static_cast<ValueKind>(in.b));
                if (length < 0) {
                    // The node raises the error of its null target.
                    nodes[static_cast<std::size_t>(in.target)]->Eval(nullptr);
                    throw Base::NullReferenceException();
                }
                REG(I, in.dst) = length;
                break;
            }
            case Op::Mark: owned.stored[in.a] = true; break;
            case Op::Call: {
                const CallSite& site = calls[static_cast<std::size_t>(in.target)];
                std::array<Cell, kMaxArguments> arguments;
                for (std::size_t k = 0; k < in.b; ++k) {
                    arguments[k] = Cell{};
                    std::memcpy(arguments[k].bytes, r[in.a + k], SizeOf(site.parameters[k]));
                }
                CallScript(site, arguments.data(), *static_cast<Cell*>(r[in.dst]));
                break;
            }

            case Op::Jump: ip = start + in.target; continue;
            case Op::JumpTrue: JUMP_IF(REG(bool, in.a));
            case Op::JumpFalse: JUMP_IF(!REG(bool, in.a));
            STEP_JUMP(StepJumpLtI, x < y)
            STEP_JUMP(StepJumpLeI, x <= y)
            STEP_JUMP(StepJumpGtI, x > y)
            STEP_JUMP(StepJumpGeI, x >= y)
            STEP_JUMP(StepJumpEqI, x == y)
            STEP_JUMP(StepJumpNeI, x != y)
            case Op::End:
                if (out && result) *out = own[*result];
                return true;
        }
        ++ip;
    }
#undef REG
#undef JUMP_IF
#undef BINARY
#undef UNARY
#undef JUMP
#undef COMPARISONS
#undef STEP_JUMP
#undef LOAD_STORE
}

}  // namespace QuorScript::Internal
