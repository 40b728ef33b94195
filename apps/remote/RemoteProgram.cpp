#include "apps/remote/RemoteProgram.h"

#include "apps/remote/RemoteOptions.h"
#include "apps/remote/SendCommand.h"
#include "apps/remote/ServeCommand.h"

namespace RemoteApp {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.Options) {
        err << "cellblock-remote: " << parsed.Error << "\n" << Usage();
        return 2;
    }
    switch (parsed.Options->Action) {
        case RemoteOptions::Mode::Help:
            out << Usage();
            return 0;
        case RemoteOptions::Mode::Serve:
            return Serve(*parsed.Options, out, err);
        case RemoteOptions::Mode::Send:
            return Send(*parsed.Options, out, err);
    }
    return 2;
}

}  // namespace RemoteApp
