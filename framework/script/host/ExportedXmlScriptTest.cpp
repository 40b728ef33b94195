/*
 * Turns the text of an exported-scripts file into id and script pairs, or into a reason why it
 * cannot. Parsing comes first and the root name second, so entries are read only from a document
 * that passed both tests.
 */
#include "framework/script/host/ExportedXmlScriptTest.h"

#include <pugixml.hpp>

#include <cstring>

namespace QuorScript::Host {

std::optional<std::vector<ExportedXmlScriptTest>> ExportedXmlScriptTest::ReadList(std::string_view text,
                                                                                   std::string& error) {
    pugi::xml_document document;
    // The length goes along because a view need not end in a null character. With the default
    // options, a script of nothing but white space reads as empty.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("There is an error in the XML document at offset ") + std::to_string(parsed.offset) +
                ": " + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "ArrayOfExportedXmlScriptTest") != 0) {
        error = std::string("<") + root.name() + "> was not expected: the root element is ArrayOfExportedXmlScriptTest";
        return std::nullopt;
    }
    std::vector<ExportedXmlScriptTest> entries;
    for (const pugi::xml_node entry : root.children("ExportedXmlScriptTest")) {
        // For a missing child, get() gives "" and not null, so a string can be built from it.
        entries.emplace_back(entry.child("id").text().get(), entry.child("script").text().get());
    }
    return entries;
}

}  // namespace QuorScript::Host
