// write-ui-sample FILE: writes the sample layout file (data/ui/Sample.protoqrw) to FILE.

#include <fstream>
#include <iostream>

#include "apps/ui/SampleLayout.h"
#include "framework/ui/toolkit/ToolkitModule.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write-ui-sample FILE\n";
        return 2;
    }
    Framework::QuorWin::RegisterToolkitModule();
    const auto bytes = UIApp::SampleLayout();
    std::ofstream file(argv[1], std::ios::binary);
    if (!bytes || !file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
        std::cerr << "write-ui-sample: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
