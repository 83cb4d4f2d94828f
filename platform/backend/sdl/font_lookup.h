#pragma once
// Finds the app's font files through the system's font configuration: Andika (made for children learning to
// read), with DejaVu Sans when Andika is not installed.

#include <string>

namespace eng::window {

struct FontFiles {
    std::string regular;
    std::string bold;    // empty: the regular face is emboldened instead
    std::string family;  // what was found, for the log
};

// Empty `regular` when neither family is installed.
FontFiles findAppFonts();

}  // namespace eng::window
