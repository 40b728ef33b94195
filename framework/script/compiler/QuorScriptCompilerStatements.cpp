// Statements and declarations. A program is a list of statements; those of its top level run
// in order, and its top-level variables and functions form the scope the host calls into.
// The compiler works in one pass: a name is usable only after its declaration is read, so a
// function cannot call itself nor one declared after it (a function is declared once its
// body is read).
//
// Statement forms: ";", a block, if/else, do/while, while, for, foreach, break, continue,
// yield return, return, an expression statement, a variable declaration (one variable, an
// optional initialiser) and a function declaration. No name may hide another visible one: a
// local may not reuse a top-level name, sibling blocks may reuse a name because the first
// block's scope is gone.
//
// Ownership: the context given to ParseExecExpression is the caller's and must live as long as
// the tree. Each function body gets a context of its own (ParsingContext::CreateChildContext),
// owned by the outermost context, so it lives exactly as long.
#include <optional>
#include <utility>

#include "core/util/Registration.h"
#include "core/util/TypeHelper.h"
#include "core/util/TypeInfo.h"
#include "framework/script/compiler/MiniQuorTokenizer.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/compiler/internal/NestingLevel.h"
#include "framework/script/compiler/internal/TokenAccess.h"
#include "framework/script/runtime/Affectation.h"
#include "framework/script/runtime/CompilationException.h"
#include "framework/script/runtime/ConditionnalStatement.h"
#include "framework/script/runtime/FlowControlExpression.h"
#include "framework/script/runtime/ForStatement.h"
#include "framework/script/runtime/ForeachStatement.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/ReturnExpression.h"
#include "framework/script/runtime/ScriptVariableReference.h"
#include "framework/script/runtime/StatementList.h"
#include "framework/script/runtime/TerminalExpression.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/script/runtime/VariablesContext.h"
#include "framework/script/runtime/WhileStatement.h"
#include "framework/script/runtime/YieldExpression.h"
#include "platform/base/Exception.h"

namespace QuorScript {

using Framework::Any;
using Framework::TypeInfo;
using Framework::TypeOf;
using Node = std::unique_ptr<Expression>;

using Internal::Fail;

namespace {

// A function-local static, so the lookup exists from the first call on, whatever order static
// objects are built in. It starts empty, and DeclareFunction then skips the event check.
QuorScriptCompiler::ElementEventLookup& EventLookup() {
    static QuorScriptCompiler::ElementEventLookup lookup;
    return lookup;
}

// The locals declared while a function body is read, placed in the function's frame once the
// function exists (it is declared after its body).
struct PendingLocals {
    // The context of the function being read. DeclareVariable compares it with the context it
    // declares into, so a declaration is recorded only for the function it belongs to.
    const ParsingContext* context;
    // Pointers into the function's scopes, in the order of declaration; this list does not own
    // them.
    std::vector<VariableDefinition*> locals;
};
// A stack, because a function body may declare another function: the innermost one being read is
// at the back. It is kept per thread, so compiling on one thread does not disturb the list of
// another.
thread_local std::vector<PendingLocals*> pendingLocals;

// Registers a list for the lifetime of the object and removes it again even when parsing throws.
// Objects must be destroyed in the reverse order of creation, which block scoping gives, since the
// destructor simply pops the last entry.
class CollectLocals {
public:
    // The member is built before its address is pushed. The stack holds that address, which is why
    // the object can be neither copied nor moved.
    explicit CollectLocals(const ParsingContext* context) : _pending{context, {}} { pendingLocals.push_back(&_pending); }
    ~CollectLocals() { pendingLocals.pop_back(); }
    CollectLocals(const CollectLocals&) = delete;
    CollectLocals& operator=(const CollectLocals&) = delete;
    const std::vector<VariableDefinition*>& locals() const { return _pending.locals; }

private:
    PendingLocals _pending;
};

// A pushed scope, popped however the construct ends.
class ScopeGuard {
public:
    // Names declared from here on go to the new scope. The context must outlive the guard, which
    // keeps only a pointer.
    explicit ScopeGuard(ParsingContext* context) : _context(context) { _context->PushStack(); }
    // Runs during unwinding too, so after a compilation error the caller's context is back at the
    // depth it had before the construct.
    ~ScopeGuard() { _context->PopStack(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    ParsingContext* _context;
};

// The type short names in messages ("Int32"); "null" for no type.
std::string ShortName(const TypeInfo* type) { return type ? type->Name() : std::string("null"); }

// The platform's non-generic enumerator type, what a routine gives.
const TypeInfo* EnumeratorType() { return Framework::Internal::BuilderAccess::Interface("System.Collections.IEnumerator"); }

// The element type a foreach over a value of `collection` gives: an array's element type, else
// the type of "Current" of what "GetEnumerator" gives; the universal object type when there
// is none (the foreach node then reports the collection).
const TypeInfo* ElementTypeOf(const TypeInfo* collection) {
    // A collection expression may have no type, as null has none; the variable is then typed as
    // the universal object.
    if (!collection) return TypeOf<Any>();
    // Arrays are handled first because an array's own GetEnumerator gives the non-generic
    // enumerator, whose Current is just an object. An Int32 array thus gives Int32 here instead of
    // the object type.
    if (collection->IsArray()) return collection->GetElementType();
    std::vector<const TypeInfo*> none;
    // Looks for an instance method without arguments, hence the empty list of argument types.
    const auto* getEnumerator = MethodResolution::Get(collection, false, "GetEnumerator", none, nullptr, nullptr);
    if (!getEnumerator) return TypeOf<Any>();
    const auto* current = MethodResolution::GetProperty(getEnumerator->ReturnType(), "Current", false);
    return current ? current->PropertyType() : TypeOf<Any>();
}

// Takes the node and hands it back, so a parse result can be wrapped in the return statement. The
// line recorded is that of the statement's first token, not of the token where parsing stopped.
Node Finish(Node statement, const Token& t, ParsingContext* context) {
    statement->SetDebugInfo(t.line, context);
    return statement;
}

// Entered with the index on "(", after ParseDeclarationStatement has read the type and the name.
// The function is registered in the surrounding context, while its return variable, parameters and
// locals go to a child context. The order matters: the return variable must exist before the body
// is read, because return and yield statements find it through the context, and the function
// itself can be declared only once the body is there to hand over.
Node ParseFunctionDeclaration(const TypeInfo* returnType, const Token& nameToken, const std::vector<Token>& tokens,
                              int& index, ParsingContext* context) {
    using C = QuorScriptCompiler;
    C::Eat("(", tokens, index);
    ParsingContext* functionContext = context->CreateChildContext();
    // Declared for void functions as well: ParseReturn takes a missing return variable to mean
    // that the statement stands outside a function.
    VariableDefinition* returnVariable = C::DeclareVariable("$return", returnType, nameToken, functionContext);
    // Replaces the usage DeclareVariable has just set. A yield statement in the body may change it
    // again to YieldReturn.
    returnVariable->usage = VariableDefinition::Usage::Return;
    std::vector<VariableDefinition*> parameters;
    // A comma is required before each parameter but the first. For "(int a, bool b)" the first
    // pass reads "int a", the second eats "," and reads "bool b"; for "()" the loop body does not
    // run.
    for (bool first = true; !C::LookAhead(")", tokens, index); first = false) {
        if (!first) C::Eat(",", tokens, index);
        // Copied before ParseType moves the index, so that an error about the parameter points at
        // its type.
        const Token typeToken = Internal::At(tokens, index);
        const TypeInfo* type = C::ParseType(tokens, index, functionContext, false, false);
        const std::string name = C::EatIdentifier(tokens, index);
        parameters.push_back(C::DeclareVariable(name, type, typeToken, functionContext));
    }
    C::Eat(")", tokens, index);
    Internal::NestingLevel level(tokens, index, context);
    C::Eat("{", tokens, index);
    // Created after the return variable and the parameters are declared, so neither gets into the
    // list of locals. When this function is nested in another, they are declared while the outer
    // function's list is still at the back of the stack; the context comparison in DeclareVariable
    // keeps them out of that one too.
    CollectLocals locals(functionContext);
    // Uses the function's context without pushing a further scope, so the outermost locals share a
    // scope with the parameters. The list ends at the first token that starts no statement,
    // normally the closing brace, which is eaten after the return checks.
    std::unique_ptr<StatementList> body = C::ParseStatementList(tokens, index, functionContext, false);
    // A void function needs no return at all. Any other must have returns or yields but not both,
    // since a routine gives its values only through yield.
    if (returnType != C::VoidType()) {
        const bool returns = !body->GetStatementsOfType<ReturnExpression>().empty();
        const bool yields = !body->GetStatementsOfType<YieldExpression>().empty();
        if (returns && yields)
            Fail(nameToken, context,
                 "Cannot return a vlue from an iterator. Use the yield return statement to return a value, or yield "
                 "break to end the iteration.");
        if (!returns && !yields) {
            bool everyPath = false;
            // With no return or yield found in the list, one conditional that returns on each of
            // its paths is enough, as in "if (a) { return 1; } else { return 2; }".
            for (const ConditionnalStatement* c : body->GetStatementsOfType<ConditionnalStatement>())
                everyPath = everyPath || c->EveryPathReturn();
            if (!everyPath) Fail(nameToken, context, "'" + nameToken.value + "' not all code paths return a value");
        }
    }
    C::Eat("}", tokens, index);
    // The parameters and the body are moved away and must not be used below this call; locals are
    // therefore taken from the separate list.
    FunctionDefinition* function =
        C::DeclareFunction(returnVariable, nameToken, std::move(parameters), std::move(body), context);
    for (VariableDefinition* local : locals.locals()) function->AddLocal(local);
    // A declaration does nothing when the script runs. ParseStatementList drops this node, so it
    // takes no place in the resulting program.
    return std::make_unique<NopExpression>();
}

// Expects the opening brace to be eaten already; both callers step over it. The closing brace is
// eaten here.
std::unique_ptr<StatementList> ParseBlock(const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    std::unique_ptr<StatementList> list;
    {
        ScopeGuard scope(context);
        // The list is declared outside the guarded braces so that it outlives the scope. The scope
        // ends as soon as the statements are read, and the names declared in the block are no
        // longer visible to what follows.
        list = QuorScriptCompiler::ParseStatementList(tokens, index, context, false);
    }
    QuorScriptCompiler::Eat("}", tokens, index);
    return list;
}

// "(" condition ")" of if, while and do.
Node ParseCondition(const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    QuorScriptCompiler::Eat("(", tokens, index);
    // The closing parenthesis is left to the caller. ParseIf needs this, because it checks the
    // type while the index still stands on the token after the condition.
    Node condition = QuorScriptCompiler::ParseExpression(tokens, index, context);
    return condition;
}

Node ParseIf(const Token& t, const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    Node condition = ParseCondition(tokens, index, context);
    // The type must be exactly bool; there is no conversion from numbers or objects. An "if (1)"
    // is refused at the token that follows the condition.
    if (condition->GetEvalType() != TypeOf<bool>())
        Fail(Internal::At(tokens, index), context,
             "Cannot implicitly convert type '" + ShortName(condition->GetEvalType()) + "' to 'bool'");
    QuorScriptCompiler::Eat(")", tokens, index);
    auto then = QuorScriptCompiler::ParseStatementListOrInline(tokens, index, context);
    Node otherwise;
    // An else is taken by the innermost if still being parsed, so in "if (a) if (b) x(); else
    // y();" it belongs to "if (b)". When there is none, the node gets a null alternative. An "else
    // if" needs no case of its own: the second if is read as the single statement of the else.
    if (QuorScriptCompiler::LookAhead("else", tokens, index)) {
        ++index;
        otherwise = QuorScriptCompiler::ParseStatementListOrInline(tokens, index, context);
    }
    return std::make_unique<ConditionnalStatement>(std::move(condition), std::move(then), std::move(otherwise), t,
                                                   context);
}

Node ParseFor(const Token& t, const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    using C = QuorScriptCompiler;
    // One scope spans the header and the body, so the variable of "for (int i = 0; ...)" is
    // visible in all parts and gone afterwards. A second loop beside it can declare "i" again.
    ScopeGuard scope(context);
    C::Eat("(", tokens, index);
    // The initialiser consumes its own ";" in each of its forms, which is why none is eaten here,
    // unlike after the condition.
    Node initialiser = C::ParseForInitStatement(tokens, index, context);
    // Condition and step are optional, so "for (;;)" passes null for both to the node.
    Node condition = C::ParseExpression(tokens, index, context, true);
    C::Eat(";", tokens, index);
    Node step = C::ParseExpression(tokens, index, context, true);
    C::Eat(")", tokens, index);
    auto body = C::ParseStatementListOrInline(tokens, index, context);
    // The node takes its parts in another order than the source has them: condition, body,
    // initialiser, step.
    return std::make_unique<ForStatement>(std::move(condition), std::move(body), std::move(initialiser),
                                          std::move(step), t, context);
}

Node ParseForeach(const Token& t, const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    using C = QuorScriptCompiler;
    ScopeGuard scope(context);
    C::Eat("(", tokens, index);
    const TypeInfo* type = C::ParseType(tokens, index, context, false, false);
    if (!type) Fail(t, context, "Expected type in foreach statement");
    const Token name = Internal::At(tokens, index);
    ++index;
    C::Eat("in", tokens, index);
    // Parsed before the loop variable is declared, so the collection cannot refer to it, and its
    // type is known when the variable is declared with var.
    Node collection = C::ParseExpression(tokens, index, context);
    if (type == C::varKeywordType()) type = ElementTypeOf(collection->GetEvalType());
    // Must come before the body is parsed, since a name is looked up when it is read.
    VariableDefinition* variable = C::DeclareVariable(name.value, type, name, context);
    C::Eat(")", tokens, index);
    auto body = C::ParseStatementListOrInline(tokens, index, context);
    return std::make_unique<ForeachStatement>(variable, std::move(collection), std::move(body), t, context);
}

Node ParseReturn(const Token& t, const std::vector<Token>& tokens, int& index, ParsingContext* context) {
    VariableDefinition* returnVariable = context->returnVar();
    if (!returnVariable) Fail(t, context, "Return outside of a function definition");
    Node value;
    // In a void function no value is read, so "return 5;" fails when the semicolon is expected and
    // "5" is found. In other functions the value is mandatory.
    if (returnVariable->varType() != QuorScriptCompiler::VoidType())
        value = QuorScriptCompiler::ParseExpression(tokens, index, context);
    Node node = std::make_unique<ReturnExpression>(
        t, std::make_unique<ScriptVariableReference>(returnVariable, t, context), std::move(value), context);
    QuorScriptCompiler::Eat(";", tokens, index);
    return node;
}

// Whatever is not a keyword form: an expression statement, else a declaration.
Node ParseOther(const Token& t, const std::vector<Token>& tokens, int& index, ParsingContext* context, bool optional) {
    using C = QuorScriptCompiler;
    // An expression is tried first. When none is there the result is null, and the attempt below
    // relies on the index still standing on the first token of the statement.
    if (Node expression = C::ParseExpression(tokens, index, context, true)) {
        C::Eat(";", tokens, index);
        return expression;
    }
    if (t.type == TokenType::Litteral) {
        if (const TypeInfo* type = C::ParseType(tokens, index, context, true, false))
            return C::ParseDeclarationStatement(type, tokens, index, context, false);
    }
    // Null tells ParseStatementList that the list ends here, as at a closing brace. It is the
    // caller's task to check that the token is the one it expects.
    if (optional) return nullptr;
    C::Eat(";", tokens, index);
    return std::make_unique<NopExpression>();
}

// Puts the caller's code context on errors raised where none was known (the token routines).
template <class F>
auto WithCodeContext(const ParsingContext* context, F parse) {
    try {
        return parse();
    } catch (CompilationException& e) {
        // A code context already present is kept. With nested wrappers, such as DeclareFunction
        // inside ParseExecExpression, the innermost one that knows a context therefore wins.
        if (!e.codeContext() && context && context->codeContext) e.SetCodeContext(context->codeContext);
        // Rethrows the same object, which was caught by reference, so the context set above
        // travels with it.
        throw;
    }
}

}  // namespace

std::unique_ptr<Expression> QuorScriptCompiler::ParseExecExpression(std::string_view text, ParsingContext* context) {
    const auto tokens = MiniQuorTokenizer().TokenizeExpression(text);
    // Empty text is a valid program that does nothing, whereas ParseEvalExpression refuses it.
    if (tokens.empty()) return std::make_unique<NopExpression>();
    return WithCodeContext(context, [&]() -> Node {
        int index = 0;
        Node list = ParseStatementList(tokens, index, context, false);
        // The statement list stops without an error at a token that starts no statement. For "a =
        // 1; }" the brace is left over and is reported here instead of being ignored.
        if (Internal::Inside(tokens, index)) {
            const Token& rest = tokens[static_cast<std::size_t>(index)];
            Fail(rest, context, "Unexpected token [" + rest.value + "], expected EOF");
        }
        return list;
    });
}

std::unique_ptr<Expression> QuorScriptCompiler::ParseEvalExpression(std::string_view text,
                                                                    std::unique_ptr<ParsingContext>& context) {
    const auto tokens = MiniQuorTokenizer().TokenizeExpression(text);
    // Thrown before the context is assigned, so with empty text the caller's pointer is unchanged.
    if (tokens.empty()) throw Base::Exception("Expression is empty");
    // Replaces whatever the caller held, and does so before parsing: after a compilation error the
    // caller is left with the new context, not the earlier one.
    context = std::make_unique<ParsingContext>();
    int index = 0;
    Node expression;
    try {
        expression = ParseExpression(tokens, index, context.get());
    } catch (const Base::ArgumentOutOfRangeException&) {
        // Input that ends too early has no token to point at, so the last one read from the text
        // is used. The token list was checked not to be empty, which makes back() valid.
        throw CompilationException(tokens.back(), std::nullopt, "Unexpected EOF, expression expected");
    }
    if (Internal::Inside(tokens, index)) {
        const Token& rest = tokens[static_cast<std::size_t>(index)];
        Fail(rest, context.get(), "Unexpected token [" + rest.value + "], expected EOF");
    }
    return expression;
}

std::unique_ptr<StatementList> QuorScriptCompiler::ParseStatementList(const std::vector<Token>& tokens, int& index,
                                                                      ParsingContext* context, bool singleLine) {
    // A copy of the token the list starts at, kept as the position of the whole list; the index
    // has moved on when the node is built.
    const Token first = Internal::At(tokens, index);
    std::vector<Node> statements;
    while (Node statement = ParseStatement(tokens, index, context, true)) {
        // Empty statements and function declarations come back as NopExpression and are not
        // stored. In the single-statement form they still count as the statement: the body of
        // "while (a) ;" is an empty list and reading stops after the semicolon.
        if (!dynamic_cast<NopExpression*>(statement.get())) statements.push_back(std::move(statement));
        if (singleLine) break;
    }
    return std::make_unique<StatementList>(std::move(statements), first, context);
}

std::unique_ptr<StatementList> QuorScriptCompiler::ParseStatementListOrInline(const std::vector<Token>& tokens,
                                                                              int& index, ParsingContext* context) {
    Internal::NestingLevel level(tokens, index, context);
    // A scope is pushed for the braced form only. Otherwise a single statement is read, and it is
    // still wrapped in a list so that callers handle one kind of body.
    if (LookAhead("{", tokens, index)) {
        ++index;
        return ParseBlock(tokens, index, context);
    }
    return ParseStatementList(tokens, index, context, true);
}

std::unique_ptr<Expression> QuorScriptCompiler::ParseStatement(const std::vector<Token>& tokens, int& index,
                                                               ParsingContext* context) {
    return ParseStatement(tokens, index, context, false);
}

// Chooses the statement form by its first token and leaves the index behind the last token of the
// statement. Null is returned at the end of the tokens, and also, when optional is true, for a
// token that starts no statement; this is how statement lists find their end.
std::unique_ptr<Expression> QuorScriptCompiler::ParseStatement(const std::vector<Token>& tokens, int& index,
                                                               ParsingContext* context, bool optional) {
    if (!Internal::Inside(tokens, index)) return nullptr;
    // A reference into the token list, which is not modified while parsing, so it keeps naming the
    // first token however far the index moves.
    const Token& t = tokens[static_cast<std::size_t>(index)];
    const std::string& word = t.value;
    if (word == ";") {
        ++index;
        return std::make_unique<NopExpression>();
    }
    if (word == "{") {
        Internal::NestingLevel level(tokens, index, context);
        ++index;
        return Finish(ParseBlock(tokens, index, context), t, context);
    }
    if (t.type == TokenType::Litteral) {
        if (word == "if") {
            ++index;
            return Finish(ParseIf(t, tokens, index, context), t, context);
        }
        if (word == "do") {
            ++index;
            // The body comes first, so names declared in its braces are already out of scope when
            // the condition is parsed.
            auto body = ParseStatementListOrInline(tokens, index, context);
            Eat("while", tokens, index);
            Node condition = ParseCondition(tokens, index, context);
            Eat(")", tokens, index);
            Eat(";", tokens, index);
            // The flag marks the form that runs the body before the first test; the plain while
            // below passes false.
            return Finish(std::make_unique<WhileStatement>(std::move(condition), std::move(body), true, t, context), t,
                          context);
        }
        if (word == "while") {
            ++index;
            Node condition = ParseCondition(tokens, index, context);
            Eat(")", tokens, index);
            auto body = ParseStatementListOrInline(tokens, index, context);
            return Finish(std::make_unique<WhileStatement>(std::move(condition), std::move(body), false, t, context),
                          t, context);
        }
        if (word == "for") {
            ++index;
            return Finish(ParseFor(t, tokens, index, context), t, context);
        }
        if (word == "foreach") {
            ++index;
            return Finish(ParseForeach(t, tokens, index, context), t, context);
        }
        if (word == "break" || word == "continue") {
            ++index;
            Eat(";", tokens, index);
            return Finish(std::make_unique<FlowControlExpression>(
                              word == "break" ? FlowControlType::Break : FlowControlType::Continue, t, context),
                          t, context);
        }
        if (word == "yield") {
            VariableDefinition* returnVariable = context->returnVar();
            if (!returnVariable) Fail(t, context, "Cannot declare a 'yield' expression outside of a function definition");
            // Compared by short name, so "int f() { yield return 1; }" is refused. The type set
            // below keeps that name, so a second yield in the same function passes this test too.
            if (returnVariable->varType()->Name() != "IEnumerator")
                Fail(t, context,
                     "Cannot declare a 'yield' expression because '" +
                         Framework::TypeHelper::GetFriendlyName(returnVariable->varType()) +
                         "' is not a iterator interface type");
            returnVariable->SetType(EnumeratorType());
            // Marks the function as a routine through its return variable, which DeclareFunction
            // receives after the body is read.
            returnVariable->usage = VariableDefinition::Usage::YieldReturn;
            // Steps over "yield" only; ParseYieldExpression requires "return" as the next token,
            // so "yield break" is reported as an error there.
            ++index;
            return Finish(ParseYieldExpression(tokens, index, context), t, context);
        }
        if (word == "return") {
            ++index;
            return Finish(ParseReturn(t, tokens, index, context), t, context);
        }
    }
    Node other = ParseOther(t, tokens, index, context, optional);
    // Null must be passed on untouched, and a NopExpression will be dropped from the list, so
    // neither gets a line.
    if (other && !dynamic_cast<NopExpression*>(other.get())) other->SetDebugInfo(t.line, context);
    return other;
}

std::unique_ptr<Expression> QuorScriptCompiler::ParseForInitStatement(const std::vector<Token>& tokens, int& index,
                                                                      ParsingContext* context) {
    // An empty initialiser gives null, but its semicolon is still consumed, as in the two forms
    // below.
    if (LookAhead(";", tokens, index)) {
        ++index;
        return nullptr;
    }
    if (Node expression = ParseExpression(tokens, index, context, true)) {
        Eat(";", tokens, index);
        return expression;
    }
    const TypeInfo* type = ParseType(tokens, index, context, false, false);
    return ParseDeclarationStatement(type, tokens, index, context, false);
}

std::unique_ptr<Expression> QuorScriptCompiler::ParseDeclarationStatement(const TypeInfo* type,
                                                                          const std::vector<Token>& tokens, int& index,
                                                                          ParsingContext* context, bool optional) {
    if (!type) {
        if (optional) return nullptr;
        const Token& at = Internal::At(tokens, index);
        Fail(at, context, "Unexpected token [" + at.value + "], expected type");
    }
    const Token name = Internal::At(tokens, index);
    // The token after the name decides the form: "int f(" starts a function, anything else a
    // variable.
    ++index;
    if (LookAhead("(", tokens, index)) return ParseFunctionDeclaration(type, name, tokens, index, context);
    Node initialiser;
    if (LookAhead("=", tokens, index)) {
        ++index;
        // Parsed before the variable is declared, so "int x = x + 1;" cannot refer to the new x.
        initialiser = ParseExpression(tokens, index, context);
    }
    if (type == varKeywordType()) {
        if (!initialiser) Fail(name, context, "Implicitly-typed variables must be initialized");
        // The variable gets the static type of the initialiser. If that is null, DeclareVariable
        // raises the error for a missing type.
        type = initialiser->GetEvalType();
    }
    VariableDefinition* variable = DeclareVariable(name.value, type, name, context);
    // A declaration without initialiser still becomes an assignment: the default value for a value
    // type, null for others. Inside a loop body it therefore resets the variable on each pass
    // instead of keeping the last value.
    if (!initialiser) {
        if (type->IsValueType())
            initialiser = std::make_unique<TerminalExpression>(variable->DefaultValue(), name, context, type);
        else
            initialiser = std::make_unique<NullExpression>(name, context);
    }
    // Since one variable is read per declaration, "int a, b;" stops here at the comma.
    Eat(";", tokens, index);
    return std::make_unique<Affectation>(name, std::make_unique<ScriptVariableReference>(variable, name, context),
                                         std::move(initialiser), context);
}

std::unique_ptr<Expression> QuorScriptCompiler::ParseYieldExpression(const std::vector<Token>& tokens, int& index,
                                                                     ParsingContext* context) {
    const Token& returnToken = Internal::At(tokens, index);
    if (returnToken.value != "return") Fail(returnToken, context, "Expected return after a yield expression");
    VariableDefinition* returnVariable = context->returnVar();
    if (!returnVariable)
        Fail(returnToken, context, "Cannot declare a 'yield' expression outside of a function definition");
    ++index;
    Node value = ParseExpression(tokens, index, context);
    // Saved because the return variable is retyped for a moment: with the enumerator type in
    // place, the value of "yield return 1" would be checked against that type. Both ways out below
    // restore it.
    const TypeInfo* enumeratorType = returnVariable->varType();
    // The value is checked against the universal object type: a routine yields anything.
    returnVariable->SetType(TypeOf<Any>());
    std::unique_ptr<ReturnExpression> store;
    try {
        store = std::make_unique<ReturnExpression>(
            returnToken, std::make_unique<ScriptVariableReference>(returnVariable, returnToken, context),
            std::move(value), context);
    } catch (...) {
        // Without this the return variable would keep the object type after a failed check.
        returnVariable->SetType(enumeratorType);
        throw;
    }
    returnVariable->SetType(enumeratorType);
    Eat(";", tokens, index);
    // The yield node wraps the assignment to the return variable, so the yielded value is stored
    // through the same path as that of a normal return.
    return std::make_unique<YieldExpression>(returnToken, context, std::move(store));
}

VariableDefinition* QuorScriptCompiler::DeclareVariable(const std::string& name, const TypeInfo* type,
                                                        const Token& token, ParsingContext* context) {
    if (!type) Fail(token, context, "The type '" + name + "' could not be found.");
    // Enclosing scopes are searched as well, which is what forbids hiding. Scopes already popped
    // are not found, so two sibling blocks may use the same name.
    if (context->FindVariable(name))
        Fail(token, context,
             "A local or parameter named '" + name +
                 "' cannot be declared in this scope because that name is used in an enclosing local scope to define "
                 "a local or parameter");
    if (context->FindFunction(name))
        Fail(token, context,
             "A local or parameter named '" + name +
                 "' cannot be declared in this scope because that name is used as a function name");
    VariableDefinition* variable = context->TopStack().AddVariable(name, type);
    // With a single scope on the stack the variable is a top-level one and gets the Static usage.
    // A pushed scope, such as that of a top-level for, makes the count larger and the variable a
    // Local.
    variable->usage =
        context->scopes().size() == 1 ? VariableDefinition::Usage::Static : VariableDefinition::Usage::Local;
    // Blocks and loops inside a function use the function's own context, so their variables are
    // recorded too. At top level no list is open and nothing is recorded.
    if (!pendingLocals.empty() && pendingLocals.back()->context == context)
        pendingLocals.back()->locals.push_back(variable);
    return variable;
}

FunctionDefinition* QuorScriptCompiler::DeclareFunction(VariableDefinition* returnVariable, const Token& nameToken,
                                                        std::vector<VariableDefinition*> parameters,
                                                        std::unique_ptr<StatementList> body,
                                                        ParsingContext* context) {
    // The parameters are moved into the function below, but the event check still needs them; the
    // copy holds just the pointers.
    const std::vector<VariableDefinition*> declared = parameters;
    FunctionDefinition* function = WithCodeContext(context, [&] {
        return context->TopStack().DeclareFunction(nameToken, returnVariable, std::move(parameters), std::move(body));
    });
    const ElementEventLookup& lookup = EventLookup();
    if (lookup && context->elementContext) {
        // No event of that name means an ordinary function, which may have any signature.
        if (auto event = lookup(context->elementContext, nameToken.value)) {
            // The counts are compared first, so the loop cannot read past the shorter list: two
            // parameters against an event with one fail without a name being compared. Types must
            // then agree in order by full name. The return type takes no part.
            bool matches = event->parameterTypeFullNames.size() == declared.size();
            for (std::size_t i = 0; matches && i < declared.size(); ++i)
                matches = declared[i]->varType()->FullName() == event->parameterTypeFullNames[i];
            if (!matches) Fail(nameToken, context, "Event signature doesn't match: " + event->description);
        }
    }
    return function;
}

bool QuorScriptCompiler::FindVariable(std::string_view name, const ParsingContext* context,
                                      VariableDefinition*& variable) {
    // The output is written in both cases, so after a false result it is null and not the caller's
    // earlier value.
    variable = context ? context->FindVariable(name) : nullptr;
    return variable != nullptr;
}

bool QuorScriptCompiler::FindFunction(std::string_view name, const ParsingContext* context,
                                      FunctionDefinition*& function) {
    function = context ? context->FindFunction(name) : nullptr;
    return function != nullptr;
}

// Replaces the lookup for all later compilations; an empty one turns the event check off.
void QuorScriptCompiler::SetElementEventLookup(ElementEventLookup lookup) { EventLookup() = std::move(lookup); }

}  // namespace QuorScript
