#pragma once
// The project's render-quality levels: their names, in order from the lowest, and the level
// in force. The levels are a setting of the program (SetNames); by default "Low", "Medium"
// and "High", with "High" in force. Switching does no rendering work here; it is counted so
// that callers can tell a switch from none. Runtime::Reset restores the defaults.

#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // Replaces the levels; the level in force becomes the last one (none for no names).
    static void SetNames(std::vector<std::string> names);

    // The index of the level in force; -1 without levels.
    static int GetQualityLevel();
    // Switches to the level (an index outside the levels is an out-of-range error).
    // Nothing here is expensive: whether the expensive changes were asked for at once is
    // recorded.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // How many times SetQualityLevel switched since the last reset.
    static int switchCount();
    // Whether the last switch asked for its expensive changes at once (false before one).
    static bool lastSwitchAppliedExpensiveChanges();

    // The time in milliseconds that uploading textures in the background may take per frame,
    // recorded; default 2.
    static int asyncUploadTimeSlice();
    static void SetAsyncUploadTimeSlice(int milliseconds);

    // The default levels. Runtime::Reset calls it.
    static void Reset();
};

}  // namespace Engine
