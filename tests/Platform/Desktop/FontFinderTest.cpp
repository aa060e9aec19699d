// Finding the text's font without a compiled-in path: the XDG data folders in their order, relative
// entries passed over, and fontconfig for a face no folder has.
#include "Platform/Desktop/FontFinder.h"

#include "Support/ScopedEnv.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class FontFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("harvest-fonts-" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A fonts folder under data folder `name` holding the face's file.
    fs::path Plant(const std::string& name) {
        const fs::path file = root / name / "fonts" / "truetype" / "test" / "Face.ttf";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "not parsed here";
        return file;
    }

    fs::path root;
};

} // namespace

TEST_F(FontFinderTest, TheFirstDataFolderThatHasTheFaceWins) {
    const fs::path second = Plant("second"), third = Plant("third");
    const FontFace face{"truetype/test/Face.ttf", ""};
    struct Case {
        std::string dataDirs;
        fs::path expected;
    };
    const Case cases[] = {
        {(root / "first").string() + ":" + (root / "second").string() + ":" + (root / "third").string(),
         second},
        {(root / "third").string() + ":" + (root / "second").string(), third},
        // A relative entry would depend on the working folder: it is not an XDG data folder.
        {"relative/folder:" + (root / "third").string(), third},
        {(root / "first").string(), ""},
    };
    for (const Case& c : cases) {
        ScopedEnv dataDirs("XDG_DATA_DIRS", c.dataDirs);
        EXPECT_EQ(FindFont(face), c.expected.string()) << c.dataDirs;
    }
}

TEST_F(FontFinderTest, FontconfigFindsAFaceNoFolderHas) {
#ifndef HARVEST_HAVE_FONTCONFIG
    GTEST_SKIP() << "built without fontconfig";
#endif
    ScopedEnv dataDirs("XDG_DATA_DIRS", (root / "empty").string());
    const std::string found = FindFont({"truetype/none/NoSuchFace.ttf", "DejaVu Sans:style=Book"});
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(fs::is_regular_file(found)) << found;
}
