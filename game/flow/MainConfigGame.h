#pragma once
// The game's additions to the framework's configuration record: the product-analytics
// service key, the attribution service's app token and the save pass-phrase complement.
// They are settings of the program (the program supplies them from its own settings) and
// secrets: nothing here writes them to a log. Main thread only.

#include <string>

#include "framework/app/SystemConfiguration.h"

namespace Game {

class MainConfigGame {
public:
    // The settings (a 32-character lower-case hexadecimal key, a 12-character lower-case
    // token of letters and digits in the shipped build).
    static inline std::string amplitudeKey;
    static inline std::string adjustAppToken;
    // A word of ten ASCII letters; by default the framework's own, so that the save files
    // written so far still open.
    static std::string savePassPhraseComplement;

    // config.amplitudeId and config.adjustId := the settings.
    static void Init(Framework::SystemConfiguration& config);
};

}  // namespace Game
