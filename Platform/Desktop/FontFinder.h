// FontFinder: finds a system font's file without a path compiled in: first under the fonts folder of
// the prefix the executable is installed in, then under each XDG data folder, then through fontconfig
// (where the build has it) for systems that keep their fonts elsewhere.
#pragma once

#include <string>

namespace Platform {

/// A font face to look for.
struct FontFace {
    /// The file below a `fonts` folder, as Debian lays it out (e.g. "truetype/dejavu/DejaVuSans.ttf").
    std::string file;
    /// The fontconfig pattern of the face (e.g. "DejaVu Sans:style=Book"); a TrueType match only.
    std::string pattern;
};

/// The face's file, or empty when no place has it.
std::string FindFont(const FontFace& face);

} // namespace Platform
