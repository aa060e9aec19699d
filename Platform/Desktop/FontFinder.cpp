/*
 * Looks a font face up by joining its relative file to an ordered list of folders; in builds with
 * fontconfig a pattern match follows once all of them have failed. Both routes end in the same
 * regular-file test. Nothing is cached, so each lookup by file reads the environment and the disk
 * again.
 */
#include "Platform/Desktop/FontFinder.h"

#include "Platform/Desktop/ExecutableFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef HARVEST_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Platform {

namespace fs = std::filesystem;

namespace {

// <prefix>/share/fonts beside an installed executable, then $XDG_DATA_DIRS/fonts (with the XDG default).
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders;
    if (fs::path executable = ExecutableFolder(); !executable.empty())
        folders.push_back(executable.parent_path() / "share" / "fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        // Without a colon the whole rest is the last entry, and the emptied list ends the loop.
        // For "/a::b:/c" the entries are "/a", "", "b" and "/c", of which /a/fonts and /c/fonts
        // are kept.
        const std::size_t colon = list.find(':');
        const fs::path folder(list.substr(0, colon));
        // Relative entries are not valid XDG folders and would depend on the working folder.
        if (folder.is_absolute()) folders.push_back(folder / "fonts");
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return folders;
}

bool IsFile(const fs::path& path) {
    // The error_code overload turns a failed lookup into false where the other one would throw.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

#ifdef HARVEST_HAVE_FONTCONFIG
std::string MatchWithFontconfig(const std::string& pattern) {
    if (pattern.empty() || !FcInit()) return {};
    std::string found;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return {};
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
        FcChar8* file = nullptr;
        FcChar8* format = nullptr;
        // The text renderer reads TrueType outlines only.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(format)) == "TrueType")
            found = reinterpret_cast<const char*>(file);
        // The path belongs to the match, so it has to be copied into `found` before this.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return IsFile(found) ? found : std::string();
}
#endif

} // namespace

std::string FindFont(const FontFace& face) {
    if (!face.file.empty())
        for (const fs::path& folder : FontFolders())
            if (fs::path candidate = folder / face.file; IsFile(candidate)) return candidate.string();
#ifdef HARVEST_HAVE_FONTCONFIG
    return MatchWithFontconfig(face.pattern);
#else
    return {};
#endif
}

} // namespace Platform
