// write-language-files DIR: writes the default language files (data/Data/Localization/<id>/
// Texts.protoqrd) below the data folder DIR.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "framework/localization/DefaultLanguageFiles.h"

int main(int argc, char** argv) {
    using Framework::Localization::DefaultLanguageFiles;
    if (argc != 2) {
        std::cerr << "usage: write-language-files DIR\n";
        return 2;
    }
    for (const auto lang : DefaultLanguageFiles::Languages()) {
        const std::filesystem::path path = std::filesystem::path(argv[1]) / DefaultLanguageFiles::FilePath(lang);
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        const auto bytes = DefaultLanguageFiles::FileBytes(lang);
        std::ofstream file(path, std::ios::binary);
        if (!bytes || !file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) {
            std::cerr << "write-language-files: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
