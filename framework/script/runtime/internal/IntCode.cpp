/*
 * Executes a loop compiled to instructions over 32-bit ints. Registers are pointers, numbered with
 * the variables first, then the constants, then the temporaries. A variable's register normally
 * points straight into its slot, so stores take effect at once; a variable whose slot is still
 * empty works in a local register that OwnRegisters copies back at the end. Run binds the
 * registers first and then dispatches instructions until End.
 */
#include "framework/script/runtime/internal/IntCode.h"

#include <array>

#include "core/util/Registration.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/ScriptFrame.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/internal/ScriptValues.h"

namespace QuorScript::Internal {

namespace {

using OI = OperatorImplementations;

// Arithmetic goes through unsigned values so that it wraps, since signed overflow is undefined in
// C++: 2147483647 + 1 gives -2147483648.
std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
std::uint32_t U(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// Steps the register by the amount, giving its new value.
std::int32_t Stepped(std::int32_t& value, std::int32_t amount) { return value = Wrap(U(value) + U(amount)); }

// The int held by the variable's slot; `own` for an empty slot that the loop stores into
// first; else null (no slot, or no int in it).
std::int32_t* BindVariable(const IntCode::Variable& entry, const Framework::TypeInfo* intType, std::int32_t* own) {
    VariableDefinition* v = entry.variable;
    // The frame is checked before Slot is called, because Slot throws for a frame variable when no
    // frame is running.
    if (v->varType() != intType || (v->frameIndex() >= 0 && !ScriptFrame::Current())) return nullptr;
    Framework::Any& slot = v->Slot();
    if (std::int32_t* held = InlineInt32(slot, intType)) return held;
    // An empty slot is acceptable only if the loop stores before it reads; otherwise the loop
    // would read a value that the variable does not have.
    return entry.storedFirst && !slot.HasValue() ? own : nullptr;
}

// Gives the variables kept in registers of their own, and stored into, their values when the
// loop ends, however it ends.
class OwnRegisters {
public:
    OwnRegisters(const std::vector<IntCode::Variable>& variables, const std::int32_t* values)
        : _variables(variables), _values(values) {}
    OwnRegisters(const OwnRegisters&) = delete;
    OwnRegisters& operator=(const OwnRegisters&) = delete;
    ~OwnRegisters() {
        // Visits the set bits from the lowest up, as left &= left - 1 clears the lowest one. With
        // held 0b110 and stored 0b100 only variable 2 is written; variable 1 was not stored into,
        // so its slot stays empty.
        for (std::uint64_t left = held & stored; left != 0; left &= left - 1) {
            const auto k = static_cast<std::size_t>(__builtin_ctzll(left));
            _variables[k].variable->Slot() = Framework::Any(_values[k]);
        }
    }

    // In both masks bit k stands for variables[k], so a variable's index must stay below 64.
    std::uint64_t held = 0;    // kept in own registers
    std::uint64_t stored = 0;  // Mark ran

private:
    const std::vector<IntCode::Variable>& _variables;
    const std::int32_t* _values;
};

}  // namespace

// Answers false before any instruction has run, with no slot changed, so the caller can still run
// the loop another way. Variables, constants and temporaries together must fit in kMaxRegisters,
// which is not checked here.
bool IntCode::Run() const {
    const Framework::TypeInfo* intType = Framework::TypeOf<std::int32_t>();
    std::array<std::int32_t*, kMaxRegisters> r;
    std::array<std::int32_t, kMaxRegisters> temps;
    std::array<std::int32_t, kMaxRegisters> own;
    // Declared after own because its destructor reads that array, also when a division error
    // leaves the loop by exception.
    OwnRegisters owned(variables, own.data());
    std::size_t n = 0;
    for (const Variable& v : variables) {
        own[n] = 0;
        r[n] = BindVariable(v, intType, &own[n]);
        if (!r[n]) return false;
        if (r[n] == &own[n]) owned.held |= std::uint64_t{1} << n;
        ++n;
    }
    // The instructions never write a constant's register.
    for (const std::int32_t& c : constants) r[n++] = const_cast<std::int32_t*>(&c);
    // Temporaries start uninitialised, so the code must write one before reading it.
    for (std::size_t t = 0; t < temporaries; ++t) r[n++] = &temps[t];

    const Instruction* const start = code.data();
    const Instruction* ip = start;
    // Nothing bounds ip, so each path through the code has to reach End.
    for (;;) {
        const Instruction& in = *ip;
        switch (in.op) {
            case Op::Move: *r[in.dst] = *r[in.a]; break;
            case Op::Add: *r[in.dst] = Wrap(U(*r[in.a]) + U(*r[in.b])); break;
            case Op::Sub: *r[in.dst] = Wrap(U(*r[in.a]) - U(*r[in.b])); break;
            case Op::Mul: *r[in.dst] = Wrap(U(*r[in.a]) * U(*r[in.b])); break;
            case Op::Div: {
                const std::int32_t a = *r[in.a];
                const std::int32_t b = *r[in.b];
                // 0 and -1 are the divisors with errors; the overload itself answers them.
                *r[in.dst] = (b == 0 || b == -1) ? OI::operator_div(a, b) : a / b;
                break;
            }
            case Op::Mod: {
                const std::int32_t a = *r[in.a];
                const std::int32_t b = *r[in.b];
                *r[in.dst] = (b == 0 || b == -1) ? OI::operator_mod(a, b) : a % b;
                break;
            }
            case Op::And: *r[in.dst] = *r[in.a] & *r[in.b]; break;
            case Op::Or: *r[in.dst] = *r[in.a] | *r[in.b]; break;
            case Op::Xor: *r[in.dst] = *r[in.a] ^ *r[in.b]; break;
            // Negating -2147483648 wraps back to itself.
            case Op::Negate: *r[in.dst] = Wrap(0u - U(*r[in.a])); break;
            case Op::Step: Stepped(*r[in.dst], in.amount); break;
            // Here a is a variable's index. Marking a variable that is bound to its slot has no
            // effect, because the write-back also requires its held bit.
            case Op::Mark: owned.stored |= std::uint64_t{1} << in.a; break;
            // Targets count from the start of the code, not from this instruction; continue skips
            // the increment below.
            case Op::Jump: ip = start + in.target; continue;
            case Op::JumpLess:
                if (*r[in.a] < *r[in.b]) { ip = start + in.target; continue; }
                break;
            case Op::JumpLessEqual:
                if (*r[in.a] <= *r[in.b]) { ip = start + in.target; continue; }
                break;
            case Op::JumpGreater:
                if (*r[in.a] > *r[in.b]) { ip = start + in.target; continue; }
                break;
            case Op::JumpGreaterEqual:
                if (*r[in.a] >= *r[in.b]) { ip = start + in.target; continue; }
                break;
            case Op::JumpEqual:
                if (*r[in.a] == *r[in.b]) { ip = start + in.target; continue; }
                break;
            case Op::JumpNotEqual:
                if (*r[in.a] != *r[in.b]) { ip = start + in.target; continue; }
                break;
            // The StepJump forms step a register, compare the new value and jump in one
            // instruction. When the jump is not taken they move on by two, passing over the
            // following instruction. At index 5 with amount 1, b 10 and target 2, a register at 8
            // becomes 9 and goes to 2; at 9 it becomes 10 and goes to 7.
            case Op::StepJumpLess:
                if (Stepped(*r[in.a], in.amount) < *r[in.b]) { ip = start + in.target; continue; }
                ip += 2;
                continue;
            case Op::StepJumpLessEqual:
                if (Stepped(*r[in.a], in.amount) <= *r[in.b]) { ip = start + in.target; continue; }
                ip += 2;
                continue;
            case Op::StepJumpGreater:
                if (Stepped(*r[in.a], in.amount) > *r[in.b]) { ip = start + in.target; continue; }
                ip += 2;
                continue;
            case Op::StepJumpGreaterEqual:
                if (Stepped(*r[in.a], in.amount) >= *r[in.b]) { ip = start + in.target; continue; }
                ip += 2;
                continue;
            case Op::StepJumpEqual:
                if (Stepped(*r[in.a], in.amount) == *r[in.b]) { ip = start + in.target; continue; }
                ip += 2;
                continue;
            case Op::StepJumpNotEqual:
                if (Stepped(*r[in.a], in.amount) != *r[in.b]) { ip = start + in.target; continue; }
                ip += 2;
                continue;
            case Op::End: return true;
        }
        ++ip;
    }
}

}  // namespace QuorScript::Internal
