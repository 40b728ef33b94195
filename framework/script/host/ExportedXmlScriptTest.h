#pragma once
// One entry of the exported-scripts file "allScripts.xml": the name the entry goes by in
// messages and the script text.
//
// The file: the root element "ArrayOfExportedXmlScriptTest" holding one element
// "ExportedXmlScriptTest" per entry, in order, each with the child elements "id" and
// "script" whose text is the value (a missing child leaves the field empty).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorScript::Host {

struct ExportedXmlScriptTest {
    ExportedXmlScriptTest() = default;
    ExportedXmlScriptTest(std::string id, std::string script) : id(std::move(id)), script(std::move(script)) {}

    std::string id;
    std::string script;

    // The entries of a file's text in document order; none for text that is not XML or has
    // another root element, with the reason in `error`.
    static std::optional<std::vector<ExportedXmlScriptTest>> ReadList(std::string_view text, std::string& error);
};

}  // namespace QuorScript::Host
