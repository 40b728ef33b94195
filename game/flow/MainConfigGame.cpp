/*
 * Copies two service settings into the configuration record; the complement starts as a
 * default-constructed record's first entry.
 */
#include "game/flow/MainConfigGame.h"

namespace Game {

std::string MainConfigGame::savePassPhraseComplement = Framework::SystemConfiguration().SavePassPhraseComplements.front();

void MainConfigGame::Init(Framework::SystemConfiguration& config) {
    config.amplitudeId = amplitudeKey;
    config.adjustId = adjustAppToken;
}

}  // namespace Game
