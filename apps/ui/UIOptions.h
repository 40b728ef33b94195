#pragma once
// The command line of cellblock-ui: --layout FILE (repeatable), --open NAME, --screen WxH,
// --project WxH, --frames N, --json and --help, in any order; the four that shape an opened
// window's print-out are refused without --open.

#include <optional>
#include <string>
#include <vector>

namespace UIApp {

struct UISize {
    int width = 0;
    int height = 0;
};

struct UIOptions {
    std::vector<std::string> layouts;  // none: the default folder's
    std::optional<std::string> open;
    UISize screen{1334, 750};
    UISize project{1334, 750};
    int frames = 1;
    bool json = false;
    bool help = false;
};

// The options, or absent with the reason in `error`.
std::optional<UIOptions> ParseUIOptions(const std::vector<std::string>& args, std::string& error);

// "WxH" with both whole numbers above 0, else absent.
std::optional<UISize> ParseUISize(const std::string& text);

// The usage text.
std::string UIUsage();

}  // namespace UIApp
