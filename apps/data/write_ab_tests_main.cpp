// write-ab-tests FILE: writes the game's A/B test records (data/Data/ABTestingData.protoqrd)
// to FILE.

#include "apps/writers/WriterProgram.h"
#include "framework/data/DataModule.h"
#include "game/progression/ABTestRecords.h"

int main(int argc, char** argv) {
    const WriterApp::WriterUsage usage{"write-ab-tests", "FILE",
                                       "  Writes the game's A/B test records, the file data/Data/ABTestingData.protoqrd, to FILE.\n"};
    return WriterApp::RunWriter(usage, argc, argv, [](const std::string& file) -> std::optional<std::string> {
        Framework::Data::RegisterDataModule();
        if (!WriterApp::WriteBytes(file, Game::ABTestRecords::DefaultFile())) return file;
        return std::nullopt;
    });
}
