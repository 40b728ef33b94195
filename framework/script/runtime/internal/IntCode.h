#pragma once
// A loop over int locals, compiled once from its syntax tree into a flat list of small typed
// instructions, so that running it walks no nodes and makes no values.
//
// What compiles: a for or while loop (do-while too) whose every part is built from
//  - int constants, and script variables declared int;
//  - the int overloads of + - * / % & | ^ and of the six comparisons, unary minus on an
//    int, ! on a condition, && and ||, true and false as conditions, and int ternaries;
//  - int stores (a declaration with its value included), postfix ++ and -- on an int variable;
//  - statement lists, if/else, nested for and while loops, break and continue.
// Anything else (a call, a return, a text, another type anywhere) leaves the loop to the tree,
// as a whole.
//
// The instructions do what the nodes do, in the same order: operands left to right (a
// variable read before a later operand stores into it keeps the value read), + - * and
// negation wrap around, the comparisons and bits are the int overloads', and a division or
// remainder by 0 or -1 calls the overload itself, so its result or error is the operator's
// own.
//
// Run binds each variable to the int its slot holds. It answers false, having run nothing,
// when a variable has no slot (a frame variable with no frame running), or its slot holds no
// int: the caller then runs the tree. The one exception is an empty slot (a variable not
// declared yet, typically declared inside the loop) of a variable whose first use is a
// store that runs before anything can read it: the for statement's initialisation, or a
// statement of the loop's own body with no break or continue before it. Such a variable is
// kept in a register of its own while the loop runs; its slot takes the value when the loop
// ends (by an error too), if that store ran (Mark records it), and stays empty otherwise, as the tree leaves
// it. A loop with a debugger attached is run by the tree (each statement writes its line);
// the caller decides that.

#include <cstdint>
#include <memory>
#include <vector>

namespace QuorScript {
class Expression;
class VariableDefinition;
}  // namespace QuorScript

namespace QuorScript::Internal {

class IntCode {
public:
    // The compiled form of a for or while statement, or null when it does not compile.
    static std::unique_ptr<IntCode> Build(const Expression& loop);

    // Runs the loop to its end: true; false (nothing run) when a variable's slot holds no int.
    bool Run() const;

    enum class Op : std::uint8_t {
        Move,  // dst = a
        Add,
        Sub,
        Mul,
        Div,
        Mod,
        And,
        Or,
        Xor,
        Negate,  // dst = -a
        Step,    // dst += amount (wrapping)
        Mark,    // variable a has been stored into
        Jump,    // to target
        // To target when the comparison of a and b holds.
        JumpLess,
        JumpLessEqual,
        JumpGreater,
        JumpGreaterEqual,
        JumpEqual,
        JumpNotEqual,
        // A Step of a, then the jump of the same order above on a and b; when it does not
        // jump, the next instruction (that jump, no longer reached) is passed over.
        StepJumpLess,
        StepJumpLessEqual,
        StepJumpGreater,
        StepJumpGreaterEqual,
        StepJumpEqual,
        StepJumpNotEqual,
        End,
    };

    // Operands are register numbers: the variables first, then the constants, then the
    // temporaries.
    struct Instruction {
        Op op = Op::End;
        std::uint8_t dst = 0;
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        std::int32_t target = 0;  // a jump's instruction index
        std::int32_t amount = 0;  // a step's
    };

    // The largest number of registers a loop may use.
    static constexpr std::size_t kMaxRegisters = 64;

    struct Variable {
        VariableDefinition* variable;
        // Its first use is a store that runs before any read (see above).
        bool storedFirst;
    };

    std::vector<Variable> variables;
    std::vector<std::int32_t> constants;
    std::size_t temporaries = 0;
    std::vector<Instruction> code;
};

}  // namespace QuorScript::Internal
