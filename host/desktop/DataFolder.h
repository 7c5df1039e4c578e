#pragma once

#include <string>

namespace desktop {

// Where the game keeps its files, ending in '/': $QUILLORY_DATA_DIR when the user sets it,
// else $XDG_DATA_HOME/quillory/, else ~/.local/share/quillory/.
std::string dataFolder();

}  // namespace desktop
