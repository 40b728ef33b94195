#include "core/internal/FrameLine.h"

namespace Framework::Internal {

namespace {

bool SameCharInPath(char a, char b) {
    const bool aSep = a == '/' || a == '\\';
    const bool bSep = b == '/' || b == '\\';
    return aSep ? bSep : a == b;
}

bool StartsWithPath(std::string_view text, std::string_view prefix) {
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (!SameCharInPath(text[i], prefix[i])) return false;
    }
    return true;
}

}  // namespace

void AppendFrameLine(StringFast& out, const Base::StackFrame& method, std::string_view fileName, int lineNumber,
                     const FrameAnnotation* annotation, std::string_view cutPrefix) {
    // A free function has no declaring type: its namespace stands in its place.
    if (!method.typeName.empty()) {
        if (!method.typeNamespace.empty()) out.Add(method.typeNamespace).Add(".");
        out.Add(method.typeName).Add(":");
    } else if (!method.typeNamespace.empty()) {
        out.Add(method.typeNamespace).Add(":");
    }
    out.Add(method.methodName);

    if (!method.genericArguments.empty()) {
        out.Add("<");
        for (std::size_t i = 0; i < method.genericArguments.size(); ++i) {
            if (i > 0) out.Add(", ");
            out.Add(method.genericArguments[i]);
        }
        out.Add(">");
    }

    if (!method.params.empty()) {
        out.Add("(");
        for (std::size_t i = 0; i < method.params.size(); ++i) {
            const Base::StackFrameParam& param = method.params[i];
            if (i > 0) out.Add(", ");
            out.Add(param.typeShortName);
            // Parameter names are often unknown (empty); an unknown name matches nothing.
            if (annotation != nullptr && annotation->argName && !param.name.empty() && *annotation->argName == param.name) {
                out.Add(" ").Add(param.name).Add(" = ").Add(annotation->argValue);
            }
        }
        if (annotation != nullptr && annotation->argName && !annotation->argName->empty()) {
            out.Add(" | ").Add(annotation->argValue);
        }
        out.Add(")");
    } else if (annotation != nullptr && annotation->argName && annotation->argName->empty()) {
        out.Add("(").Add(annotation->argValue).Add(")");
    } else {
        out.Add("()");
    }

    if (!fileName.empty()) {
        out.Add(" (at ");
        out.Add(StartsWithPath(fileName, cutPrefix) ? fileName.substr(cutPrefix.size()) : fileName);
        out.Add(":").Add(lineNumber).Add(")");
    }
    out.Add("\n");
}

}  // namespace Framework::Internal
