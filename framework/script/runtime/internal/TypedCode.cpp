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
#include "framework/script/runtime/internal/ErrorAtNode.h"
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

// The slot an array variable's register holds.
const Any& SlotIn(const void* cell) {
    const Any* slot;
    std::memcpy(&slot, cell, sizeof slot);
    return *slot;
}

// The array an array variable's slot holds; a null one is the tree's NullReferenceException.
template <class T>
Framework::Array<T>& ArrayIn(const void* cell) {
    const Any& value = SlotIn(cell);
    if (value.Type() != TypeOf<Framework::Array<T>>()) throw Base::NullReferenceException();
    return *static_cast<Framework::Array<T>*>(value.Data());
}

template <class T>
T& Element(const void* cell, I index) {
    Framework::Array<T>& array = ArrayIn<T>(cell);
    if (index < 0 || static_cast<std::size_t>(index) >= array.Length()) throw Base::IndexOutOfRangeException();
    return array.Data()[index];
}

template <class T>
I LengthOf(const Any& value) {
    if (value.Type() != TypeOf<Framework::Array<T>>()) return -1;
    return static_cast<I>(static_cast<const Framework::Array<T>*>(value.Data())->Length());
}

// The length of the array in the register's slot, of the element kind; -1 when it holds none.
I CellArrayLength(const void* cell, ValueKind element) {
    const Any& value = SlotIn(cell);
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

// The registers of one run: every variable's value is copied in when the run starts and
// copied back to its slot when it ends, however it ends (an error leaves each slot as the tree
// leaves it: every store before the error made), and around each call (the callee may read and
// write the program's variables). An array variable's register holds its slot. A frame
// variable of a compiled function has no slot; a variable whose slot was empty (see
// TypedCode.h) takes a slot value only once stored into.
class Registers {
public:
    Registers(const std::vector<TypedCode::Variable>& variables, Cell* cells) : _variables(variables), _cells(cells) {}
    Registers(const Registers&) = delete;
    Registers& operator=(const Registers&) = delete;
    ~Registers() {
        if (!_inSlots) WriteBack();
    }

    // Binds and reads every variable: false when one has no slot or no value of its type.
    bool Bind() {
        for (std::size_t k = 0; k < _variables.size(); ++k) {
            const TypedCode::Variable& entry = _variables[k];
            _cells[k] = Cell{};
            _places[k] = nullptr;
            _bound = k + 1;
            if (entry.frame) continue;
            VariableDefinition* v = entry.variable;
            if (v->frameIndex() >= 0 && !ScriptFrame::Current()) return false;
            Any& slot = v->Slot();
            if (entry.kind == ValueKind::Array) {
                Any* held = &slot;
                std::memcpy(_cells[k].bytes, &held, sizeof held);
                continue;
            }
            if (void* held = InlineValue(slot, TypeOfKind(entry.kind))) {
                _places[k] = held;
                std::memcpy(_cells[k].bytes, held, SizeOf(entry.kind));
            } else if (!(entry.storedFirst && !slot.HasValue())) {
                return false;
            }
            _slotted = true;
        }
        return true;
    }

    // Before a call: the slots take the registers' values; after it, the registers the slots'.
    void BeforeCall() {
        if (!_slotted) return;
        WriteBack();
        _inSlots = true;
    }
    void AfterCall() {
        if (!_slotted) return;
        _inSlots = false;
        for (std::size_t k = 0; k < _bound; ++k) {
            if (void* place = _places[k]) std::memcpy(_cells[k].bytes, place, SizeOf(_variables[k].kind));
        }
    }

    void Stored(std::size_t k) { _stored[k] = true; }

private:
    void WriteBack() {
        if (!_slotted) return;
        for (std::size_t k = 0; k < _bound; ++k) {
            const TypedCode::Variable& entry = _variables[k];
            if (entry.frame || entry.kind == ValueKind::Array) continue;
            if (void* place = _places[k]) {
                std::memcpy(place, _cells[k].bytes, SizeOf(entry.kind));
            } else if (_stored[k]) {
                // An empty slot stored into: from now on it holds the value.
                Any& slot = entry.variable->Slot();
                slot = ValueOf(entry.kind, _cells[k].bytes);
                _places[k] = InlineValue(slot, TypeOfKind(entry.kind));
            }
        }
    }

    const std::vector<TypedCode::Variable>& _variables;
    Cell* _cells;
    std::array<void*, TypedCode::kMaxRegisters> _places;    // a slot's value bytes, by variable
    std::bitset<TypedCode::kMaxRegisters> _stored;           // Mark ran
    std::size_t _bound = 0;                                  // the variables bound so far
    bool _slotted = false;                                   // some variable has a slot
    bool _inSlots = false;                                   // a call runs: the slots hold the values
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
    std::array<Cell, kMaxRegisters> cells;
    Registers registers(variables, cells.data());
    if (!registers.Bind()) return false;
    for (std::size_t k = 0; k < parameters.size(); ++k) cells[parameters[k]] = arguments[k];
    std::size_t n = variables.size();
    for (const Cell& c : constants) cells[n++] = c;
    Cell* const r = cells.data();

#define REG(T, i) (*reinterpret_cast<T*>(r[i].bytes))
// Each instruction ends by going straight to the next one's code (or to its jump's target).
#define CELLBLOCK_TYPED_CODE_LABEL(name) &&op_##name,
    static const void* const kCode[] = {CELLBLOCK_TYPED_CODE_OPS(CELLBLOCK_TYPED_CODE_LABEL)};
#undef CELLBLOCK_TYPED_CODE_LABEL
#define NEXT()                                              \
    do {                                                    \
        ++ip;                                               \
        goto* kCode[static_cast<std::size_t>(ip->op)];      \
    } while (0)
#define GO(to)                                              \
    do {                                                    \
        ip = start + (to);                                  \
        goto* kCode[static_cast<std::size_t>(ip->op)];      \
    } while (0)
// Each instruction's code is a block of its own, entered at its label.
#define OP(NAME) op_##NAME:
#define IN const Instruction& in = *ip
// dst = f(x, y) over two registers of T, both read before dst is written.
#define BINARY(NAME, T, R, ...)         \
    OP(NAME) {                          \
        IN;                             \
        const T x = REG(T, in.a);       \
        const T y = REG(T, in.b);       \
        REG(R, in.dst) = (__VA_ARGS__); \
        NEXT();                         \
    }
#define UNARY(NAME, T, R, ...)          \
    OP(NAME) {                          \
        IN;                             \
        const T x = REG(T, in.a);       \
        REG(R, in.dst) = (__VA_ARGS__); \
        NEXT();                         \
    }
#define JUMP(NAME, T, ...)              \
    OP(NAME) {                          \
        IN;                             \
        const T x = REG(T, in.a);       \
        const T y = REG(T, in.b);       \
        if (__VA_ARGS__) GO(in.target); \
        NEXT();                         \
    }
#define COMPARISONS(S, T)                                                                           \
    BINARY(SetLt##S, T, bool, x < y) BINARY(SetLe##S, T, bool, x <= y) BINARY(SetGt##S, T, bool, x > y) \
    BINARY(SetGe##S, T, bool, x >= y) BINARY(SetEq##S, T, bool, x == y) BINARY(SetNe##S, T, bool, x != y) \
    JUMP(JumpLt##S, T, x < y) JUMP(JumpLe##S, T, x <= y) JUMP(JumpGt##S, T, x > y)                     \
    JUMP(JumpGe##S, T, x >= y) JUMP(JumpEq##S, T, x == y) JUMP(JumpNe##S, T, x != y)
// A step of a, then the jump on a and b; not jumping passes over the next instruction too.
#define STEP_JUMP(NAME, ...)              \
    OP(NAME) {                            \
        IN;                               \
        I& x = REG(I, in.a);              \
        x = WrapI(UI(x) + UI(in.amount)); \
        const I y = REG(I, in.b);         \
        if (__VA_ARGS__) GO(in.target);   \
        ++ip;                             \
        NEXT();                           \
    }
#define LOAD_STORE(S, T)                                          \
    OP(Load##S) {                                                 \
        IN;                                                       \
        REG(T, in.dst) = Element<T>(r[in.a].bytes, REG(I, in.b)); \
        NEXT();                                                   \
    }                                                             \
    OP(Store##S) {                                                \
        IN;                                                       \
        Element<T>(r[in.a].bytes, REG(I, in.b)) = REG(T, in.dst); \
        NEXT();                                                   \
    }

    const Instruction* const start = code.data();
    const Instruction* ip = start;
    try {
    goto* kCode[static_cast<std::size_t>(ip->op)];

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

    OP(StepI) {
        IN;
        REG(I, in.dst) = WrapI(UI(REG(I, in.dst)) + UI(in.amount));
        NEXT();
    }
    OP(StepL) {
        IN;
        REG(L, in.dst) = StepLong(REG(L, in.dst), in.amount);
        NEXT();
    }
    OP(StepF) {
        IN;
        REG(float, in.dst) = StepReal(REG(float, in.dst), in.amount);
        NEXT();
    }
    OP(StepD) {
        IN;
        REG(double, in.dst) = StepReal(REG(double, in.dst), in.amount);
        NEXT();
    }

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
    OP(Length) {
        IN;
        const I length = CellArrayLength(r[in.a].bytes, static_cast<ValueKind>(in.b));
        if (length < 0) {
            // The node raises the error of its null target.
            nodes[static_cast<std::size_t>(in.target)]->Eval(nullptr);
            throw Base::NullReferenceException();
        }
        REG(I, in.dst) = length;
        NEXT();
    }
    OP(Mark) {
        IN;
        registers.Stored(in.a);
        NEXT();
    }
    OP(Call) {
        IN;
        const CallSite& site = calls[static_cast<std::size_t>(in.target)];
        std::array<Cell, kMaxArguments> arguments;
        for (std::size_t k = 0; k < in.b; ++k) {
            arguments[k] = Cell{};
            std::memcpy(arguments[k].bytes, r[in.a + k].bytes, SizeOf(site.parameters[k]));
        }
        // The result goes to a temporary, which the reload after the call leaves alone.
        registers.BeforeCall();
        CallScript(site, arguments.data(), r[in.dst]);
        registers.AfterCall();
        NEXT();
    }

    OP(Jump) {
        IN;
        GO(in.target);
    }
    OP(JumpTrue) {
        IN;
        if (REG(bool, in.a)) GO(in.target);
        NEXT();
    }
    OP(JumpFalse) {
        IN;
        if (!REG(bool, in.a)) GO(in.target);
        NEXT();
    }
    STEP_JUMP(StepJumpLtI, x < y)
    STEP_JUMP(StepJumpLeI, x <= y)
    STEP_JUMP(StepJumpGtI, x > y)
    STEP_JUMP(StepJumpGeI, x >= y)
    STEP_JUMP(StepJumpEqI, x == y)
    STEP_JUMP(StepJumpNeI, x != y)
    OP(End) {
        if (out && result) *out = cells[*result];
        return true;
    }
    } catch (const RunTimeException&) {
        // An operator's or a conversion's error, at the statement of the instruction that raised it.
        RethrowAtNode(sources[static_cast<std::size_t>(ip - start)]);
    }
#undef REG
#undef NEXT
#undef GO
#undef OP
#undef IN
#undef BINARY
#undef UNARY
#undef JUMP
#undef COMPARISONS
#undef STEP_JUMP
#undef LOAD_STORE
}

}  // namespace QuorScript::Internal
