#pragma once
// A loop over values of the primitive types, compiled once from its syntax tree into a flat
// list of small typed instructions, so that running it walks no nodes and makes no values.
//
// What compiles: a for or while loop (do-while too) whose every part is built from
//  - constants and script variables of the types bool, int, long, float and double, and
//    script variables of arrays of those types (their elements and Length);
//  - the operators' built-in overloads on those types: + - * / % & | ^, the six comparisons,
//    unary minus and !, && and ||, and the ternary;
//  - the implicit conversions between them (int to long, float and double; long to float and
//    double; float to double) and the explicit casts between any two of them;
//  - stores into those variables and array elements (a declaration with its value included,
//    compound stores), postfix ++ and -- on a variable or an element;
//  - calls of script functions whose parameters and result are of those types (or void);
//  - statement lists, if/else, nested for and while loops, break and continue.
// Anything else (a host call, a return, a text, an object, another type anywhere) leaves the
// loop to the tree, as a whole.
//
// A script function compiles the same way (BuildFunction) when its body is made of those parts
// and returns, and its parameters, locals and result are of the five types: its frame is then
// registers of the run, not slots (nothing else can see a frame), each starting at its type's
// default as the tree's frame does. A call from compiled code runs the callee's compiled body
// when it has one and no debugger is attached, else calls it through the tree (with the
// arguments as values); either way it counts towards the call limit, as a call of the tree does.
//
// The instructions do what the nodes do, in the same order:
//  - operands left to right (a variable read before a later operand stores into it keeps the
//    value read); a store computes its value first, then the element's index, as the tree does;
//  - int and long + - * and negation wrap around; float arithmetic stays in float and every
//    operation rounds on its own (nothing fused or reordered); comparisons with NaN are false
//    (!= true), also where a condition is negated;
//  - an operand is converted to its operator's parameter type as a call argument is (a plain
//    C++ conversion); a value stored into a variable as the variable's store converts it (a
//    long becomes a float through a double); casts and ++/-- on long, float and double convert
//    as the tree's primitive conversion does (to integers rounding half to even, checked);
//  - a division or remainder by 0 or -1, a failing conversion, a null array or an index
//    outside it raise the very error the tree raises (the failing case calls the tree's own
//    operator or conversion); a call past the call limit is the run-time error at the call's
//    node, as in the tree;
//  - a call's arguments are converted to the parameters' types as the tree's call stores them.
//
// Run copies each variable's value from its slot into a register of the run (an array
// variable's register holds its slot), and copies the registers back into the slots when the
// run ends, however it ends, and before each call (the callee may read and write the program's
// variables), reading them again after it. It answers false, having run nothing, when a
// variable has no slot (a frame variable with no frame running), or its slot holds no value of
// its type: the caller then runs the tree. The one exception is an empty slot (a
// variable not declared yet, typically declared inside a loop of the program's top level) of
// a variable whose first use is a store that runs before anything can read it: the for
// statement's initialisation, or a statement of the loop's own body with no break or
// continue before it. Its slot takes the register's value when the loop ends (by an error
// too) or calls, if that store ran (Mark records it), and stays empty otherwise, as the tree
// leaves it. A loop with a debugger
// attached is run by the tree (each statement writes its line); the caller decides that.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Framework {
class Any;
class TypeInfo;
}  // namespace Framework

namespace QuorScript {
class Expression;
class FunctionDefinition;
class VariableDefinition;
}  // namespace QuorScript

namespace QuorScript::Internal {

// The kinds of value a register holds: the five primitive types, and an array variable (its
// slot).
enum class ValueKind : std::uint8_t { Bool, Int, Long, Float, Double, Array };

// The kind of a primitive type (bool, int, long, float, double), or of the element of an array
// of one; absent for any other type. The bytes a kind's value takes, and its type.
std::optional<ValueKind> KindOf(const Framework::TypeInfo* type);
std::optional<ValueKind> ElementKindOf(const Framework::TypeInfo* type);
std::size_t SizeOf(ValueKind kind);
const Framework::TypeInfo* TypeOfKind(ValueKind kind);

// Every instruction, by family: a macro of the names so that the list and the runner agree.
#define CELLBLOCK_TYPED_CODE_OPS(X)                                                                       \
    X(MoveB) X(MoveI) X(MoveL) X(MoveF) X(MoveD)                                                          \
    X(AddI) X(AddL) X(AddF) X(AddD) X(SubI) X(SubL) X(SubF) X(SubD) X(MulI) X(MulL) X(MulF) X(MulD)       \
    X(DivI) X(DivL) X(DivF) X(DivD) X(ModI) X(ModL) X(ModF) X(ModD) X(NegI) X(NegL) X(NegF) X(NegD)       \
    X(AndI) X(AndL) X(AndB) X(OrI) X(OrL) X(OrB) X(XorI) X(XorL) X(XorB) X(NotB)                          \
    X(StepI) X(StepL) X(StepF) X(StepD)                                                                   \
    X(SetLtI) X(SetLeI) X(SetGtI) X(SetGeI) X(SetEqI) X(SetNeI)                                           \
    X(SetLtL) X(SetLeL) X(SetGtL) X(SetGeL) X(SetEqL) X(SetNeL)                                           \
    X(SetLtF) X(SetLeF) X(SetGtF) X(SetGeF) X(SetEqF) X(SetNeF)                                           \
    X(SetLtD) X(SetLeD) X(SetGtD) X(SetGeD) X(SetEqD) X(SetNeD) X(SetEqB) X(SetNeB)                       \
    X(IToL) X(IToF) X(IToD) X(LToD) X(LToFArgument) X(LToFStore) X(FToD) X(DToF)                          \
    X(LToI) X(FToI) X(DToI) X(FToL) X(DToL) X(BToI) X(BToL) X(BToF) X(BToD) X(IToB) X(LToB) X(FToB) X(DToB) \
    X(LoadB) X(LoadI) X(LoadL) X(LoadF) X(LoadD) X(StoreB) X(StoreI) X(StoreL) X(StoreF) X(StoreD)        \
    X(Length) X(Mark) X(Call)                                                                             \
    X(Jump) X(JumpTrue) X(JumpFalse)                                                                      \
    X(JumpLtI) X(JumpLeI) X(JumpGtI) X(JumpGeI) X(JumpEqI) X(JumpNeI)                                     \
    X(JumpLtL) X(JumpLeL) X(JumpGtL) X(JumpGeL) X(JumpEqL) X(JumpNeL)                                     \
    X(JumpLtF) X(JumpLeF) X(JumpGtF) X(JumpGeF) X(JumpEqF) X(JumpNeF)                                     \
    X(JumpLtD) X(JumpLeD) X(JumpGtD) X(JumpGeD) X(JumpEqD) X(JumpNeD) X(JumpEqB) X(JumpNeB)               \
    X(JumpNotLtF) X(JumpNotLeF) X(JumpNotGtF) X(JumpNotGeF)                                               \
    X(JumpNotLtD) X(JumpNotLeD) X(JumpNotGtD) X(JumpNotGeD)                                               \
    X(StepJumpLtI) X(StepJumpLeI) X(StepJumpGtI) X(StepJumpGeI) X(StepJumpEqI) X(StepJumpNeI)             \
    X(End)

class TypedCode {
public:
    // The compiled form of a for or while statement, or null when it does not compile.
    static std::unique_ptr<TypedCode> Build(const Expression& loop);
    // The compiled form of a function's body, or null when it does not compile.
    static std::unique_ptr<TypedCode> BuildFunction(const FunctionDefinition& function);

    // A value of one of the five types, as its kind stores it in the first bytes.
    struct alignas(8) Constant {
        unsigned char bytes[8];
    };
    using Cell = Constant;

    // Runs the loop to its end: true; false (nothing run) when a variable's slot holds no
    // value of its type.
    bool Run() const;
    // Runs the function's body with its parameters' values (of their kinds), giving its result:
    // true; false (nothing run) when a variable of the program's top level it reads holds no
    // value of its type.
    bool RunFunction(const Cell* arguments, Cell& result) const;

    // The largest number of arguments of a call from compiled code.
    static constexpr std::size_t kMaxArguments = 16;

    // A value of one of the five types as a cell, and back as a value of `type` (absent for a
    // type that is none of them).
    static Cell CellOf(const Framework::Any& value);
    static Framework::Any ValueOf(const Framework::TypeInfo* type, const Cell& cell);

#define CELLBLOCK_TYPED_CODE_ENUM(name) name,
    // Operands are register numbers: dst = a op b; a jump goes to `target` when its test holds
    // (the Not forms when it does not); a step adds `amount` (through an int for long, float
    // and double, as ++ does). StepJump: a StepI of a, then the JumpI of the same test on a
    // and b; when it does not jump, the next instruction (that jump, no longer reached) is
    // passed over. Load: dst = a[b]; Store: a[b] = dst; Length: dst = a.Length of the element
    // kind b, `target` naming the node whose error a null array raises. Mark: variable a has
    // been stored into. Call: dst = calls[target] of the b arguments in registers a, a + 1, ...
    enum class Op : std::uint8_t { CELLBLOCK_TYPED_CODE_OPS(CELLBLOCK_TYPED_CODE_ENUM) };
#undef CELLBLOCK_TYPED_CODE_ENUM

    struct Instruction {
        Op op = Op::End;
        std::uint8_t dst = 0;
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        std::int32_t target = 0;  // a jump's instruction index; a Length's node
        std::int32_t amount = 0;  // a step's
    };

    // The largest number of registers a loop may use: variables, then constants, then
    // temporaries.
    static constexpr std::size_t kMaxRegisters = 128;

    struct Variable {
        VariableDefinition* variable;
        ValueKind kind;
        // Its first use is a store that runs before any read (see above).
        bool storedFirst;
        // A variable of the compiled function's frame: a register of the run.
        bool frame;
    };

    struct CallSite {
        FunctionDefinition* function;
        Expression* node;  // the call, where a call past the limit is raised
        std::vector<ValueKind> parameters;
        bool returns;
        ValueKind result;
    };

    std::vector<Variable> variables;
    std::vector<Constant> constants;
    std::size_t temporaries = 0;
    std::vector<Instruction> code;
    // The nodes whose own evaluation raises an instruction's error (Length's null target).
    std::vector<Expression*> nodes;
    // For each instruction, the statement (or loop condition) it was compiled from: an
    // operator's error is raised again at its line.
    std::vector<const Expression*> sources;
    std::vector<CallSite> calls;
    // A function's: the variables (by index) of its parameters and of its result, if any.
    std::vector<std::size_t> parameters;
    std::optional<std::size_t> result;

private:
    bool Execute(const Cell* arguments, Cell* result) const;
};

}  // namespace QuorScript::Internal
