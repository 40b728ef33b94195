/*
 * Turns the argument list into a UIOptions in a single left-to-right pass. The two exported
 * parsers share one strict number reader; a failure travels up as an absent value, and
 * ParseUIOptions alone puts it into words for the user. Rules on a single flag are checked as it
 * is met, while the one between flags waits until the whole list is read.
 */
#include "apps/ui/UIOptions.h"

#include <charconv>

namespace UIApp {

namespace {

// A whole number above 0 taking the whole text.
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty text or one beyond the int range sets ec; "12a" stops before the a, so end falls
    // short; "0" and "-5" parse but fail the last test.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<UISize> ParseUISize(const std::string& text) {
    // The split is at the first x: "800x600" gives "800" and "600", while "1x2x3" leaves "2x3" for
    // the height, which is refused. With the x at either end, one half is empty and refused too.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const std::optional<int> width = ParsePositive(std::string_view(text).substr(0, x));
    const std::optional<int> height = ParsePositive(std::string_view(text).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return UISize{*width, *height};
}

std::optional<UIOptions> ParseUIOptions(const std::vector<std::string>& args, std::string& error) {
    UIOptions options;
    std::string needsOpen;  // the first flag given that only means something with --open
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help") {
            // Ends the parse at once: later words go unread, but a mistake before --help has
            // already been reported.
            options.help = true;
            return options;
        }
        const bool opensOnly = flag == "--json" || flag == "--screen" || flag == "--project" || flag == "--frames";
        // Only remembered here, as --open may still follow; the check comes after the loop.
        if (opensOnly && needsOpen.empty()) needsOpen = flag;
        if (flag == "--json") {
            options.json = true;
            continue;
        }
        const bool takesValue =
            flag == "--layout" || flag == "--open" || flag == "--screen" || flag == "--project" || flag == "--frames";
        if (!takesValue) {
            error = flag.starts_with("--") ? "unknown flag " + flag : "unexpected word " + flag;
            return std::nullopt;
        }
        // The flag is the last word; without this test the read below would pass the end of args.
        if (i + 1 == args.size()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Steps over the value so the loop does not take it for a flag. Any word is accepted here,
        // even one that starts with dashes.
        const std::string& value = args[++i];
        if (flag == "--layout") {
            options.layouts.push_back(value);
        } else if (flag == "--open") {
            // A repeated --open replaces the earlier name, whereas each --layout adds to the list.
            options.open = value;
        } else if (flag == "--frames") {
            const std::optional<int> frames = ParsePositive(value);
            if (!frames) {
                error = "--frames needs a whole number above 0, not " + value;
                return std::nullopt;
            }
            options.frames = *frames;
        } else {
            // Of the flags that take a value, only --screen and --project get this far.
            const std::optional<UISize> size = ParseUISize(value);
            if (!size) {
                error = flag + " needs WxH (whole numbers above 0), not " + value;
                return std::nullopt;
            }
            (flag == "--screen" ? options.screen : options.project) = *size;
        }
    }
    if (!options.open && !needsOpen.empty()) {
        error = needsOpen + " needs --open NAME";
        return std::nullopt;
    }
    return options;
}

std::string UIUsage() {
    return "usage: cellblock-ui [--layout FILE]... [--open NAME [--screen WxH] [--project WxH] [--frames N] [--json]]\n"
           "Starts the user interface as the application does and registers the windows of the\n"
           "layout files; prints the registered window ids, one per line, or, with --open, the\n"
           "element tree of the opened window.\n"
           "  --layout FILE  register the windows of a layout file (.protoqrw); repeatable. Without\n"
           "                 it, every layout file (.protoqrw, .qrw) of the default folder data/ui,\n"
           "                 by name: $CELLBLOCK_DATA/ui, else the first data/ui from the program's\n"
           "                 folder upwards, else that of the source tree it was built from\n"
           "  --open NAME    open that window as a screen on layer 0, run the frames, then print one\n"
           "                 line per element, indented by tree depth: id, class, layout rectangle,\n"
           "                 widget size, depth, visible, and the text of a label or button\n"
           "  --screen WxH   the screen size in pixels (default 1334x750)\n"
           "  --project WxH  the project layout size (default 1334x750)\n"
           "  --frames N     the frames run after opening (default 1)\n"
           "  --json         print one JSON object {window, screen, layout, root} instead; each\n"
           "                 element is {id, class, rect, widget, depth, visible, text, children}\n"
           "                 (text only for a label or button)\n"
           "  --help         print this text\n"
           "--screen, --project, --frames and --json need --open.\n"
           "Exit codes: 0 done; 1 a layout file that cannot be read, decoded or that holds a bad\n"
           "value (nothing is opened), no default folder, an unknown window or one that does not\n"
           "open; 2 bad command line.\n";
}

}  // namespace UIApp
