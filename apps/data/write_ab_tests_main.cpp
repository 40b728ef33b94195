// write-ab-tests FILE: writes the game's A/B test records (data/Data/ABTestingData.protoqrd)
// to FILE.

#include <fstream>
#include <iostream>

#include "framework/data/DataModule.h"
#include "game/progression/ABTestRecords.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write-ab-tests FILE\n";
        return 2;
    }
    Framework::Data::RegisterDataModule();
    const auto bytes = Game::ABTestRecords::DefaultFile();
    std::ofstream file(argv[1], std::ios::binary);
    if (!bytes || !file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
        std::cerr << "write-ab-tests: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
