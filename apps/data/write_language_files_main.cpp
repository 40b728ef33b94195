// write-language-files DIR: writes the default language files (data/Data/Localization/<id>/
// Texts.protoqrd) below the data folder DIR.

#include <filesystem>

#include "apps/writers/WriterProgram.h"
#include "framework/localization/DefaultLanguageFiles.h"

int main(int argc, char** argv) {
    using Framework::Localization::DefaultLanguageFiles;
    const WriterApp::WriterUsage usage{"write-language-files", "DIR",
                                       "  Writes the default language files below the data folder DIR\n"
                                       "  (Data/Localization/<id>/Texts.protoqrd, as in data/), making their folders.\n"};
    return WriterApp::RunWriter(usage, argc, argv, [](const std::string& folder) -> std::optional<std::string> {
        for (const auto lang : DefaultLanguageFiles::Languages()) {
            const std::filesystem::path path = std::filesystem::path(folder) / DefaultLanguageFiles::FilePath(lang);
            std::error_code ignored;
            std::filesystem::create_directories(path.parent_path(), ignored);
            if (!WriterApp::WriteBytes(path.string(), DefaultLanguageFiles::FileBytes(lang))) return path.string();
        }
        return std::nullopt;
    });
}
