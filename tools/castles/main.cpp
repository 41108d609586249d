// castles [--out FOLDER]
// Writes every castle and every location of the game as a template into FOLDER (content/ of the
// source tree by default), under templates/castles/ and templates/locations/. The same recipes
// write the same bytes.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/castles/GameCastles.h"
#include "tools/castles/GameLocations.h"

int main(int argc, char** argv) {
    try {
        std::filesystem::path out = SIEGE_CONTENT_DIR;
        for (int i = 1; i < argc; ++i) {
            if (std::string_view(argv[i]) == "--out" && i + 1 < argc) {
                out = argv[++i];
            } else {
                std::fprintf(stderr, "usage: castles [--out FOLDER]\n");
                return 2;
            }
        }
        std::vector<Castles::ContentFile> files = Castles::MakeGameCastles();
        for (Castles::ContentFile& file : Castles::MakeGameLocations()) {
            files.push_back(std::move(file));
        }
        for (const Castles::ContentFile& file : files) {
            const std::filesystem::path path = out / file.path;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream stream(path, std::ios::binary);
            stream << file.text;
            if (!stream) {
                throw std::runtime_error("cannot write " + path.string());
            }
            std::printf("%s  %zu bytes\n", path.string().c_str(), file.text.size());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "castles: %s\n", error.what());
        return 1;
    }
    return 0;
}
