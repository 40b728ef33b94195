// write-ui-sample FILE: writes the sample layout file (data/ui/Sample.protoqrw) to FILE.

#include "apps/ui/SampleLayout.h"
#include "apps/writers/WriterProgram.h"
#include "framework/ui/toolkit/ToolkitModule.h"

int main(int argc, char** argv) {
    const WriterApp::WriterUsage usage{"write-ui-sample", "FILE",
                                       "  Writes the sample window layout, the file data/ui/Sample.protoqrw, to FILE.\n"};
    return WriterApp::RunWriter(usage, argc, argv, [](const std::string& file) -> std::optional<std::string> {
        // Done inside the callback, ahead of SampleLayout, which needs the module to serialise its
        // records.
        Framework::QuorWin::RegisterToolkitModule();
        // The callback answers the path that could not be written, or nothing when it was.
        if (!WriterApp::WriteBytes(file, UIApp::SampleLayout())) return file;
        return std::nullopt;
    });
}
