#pragma once

#include <string>

namespace Castles {

// One file the tool writes into the content folder.
struct ContentFile {
    // Content path of the template, with ".json".
    std::string path;
    std::string text;
};

}  // namespace Castles
