#pragma once
// The base of every syntax-tree node. This is its error-reporting side: the debug line of
// the node and the text that names the node in a run-time error.

#include <string>

namespace QuorScript {

class Expression {
public:
    explicit Expression(int line) : _line(line) {}
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression() = default;

    // The source line the node was read from.
    int Line() const { return _line; }
    // The node's text in error messages.
    virtual std::string ToString() const = 0;
    // Whether the node is the null literal (the binder scores it as fitting any reference type).
    virtual bool IsNullLiteral() const { return false; }

private:
    int _line;
};

}  // namespace QuorScript
