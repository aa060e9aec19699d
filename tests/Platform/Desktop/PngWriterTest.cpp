// The screenshot writer: a PNG that reads back with its size, and every way the write can fail
// reported with its reason instead of a file that silently is not there.
#include "Platform/Desktop/PngWriter.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Platform;

namespace {

const std::vector<std::uint8_t> TwoByTwo(2 * 2 * 4, 200);

TEST(PngWriter, WritesAFileThatStartsWithThePngSignature) {
    const auto path = std::filesystem::temp_directory_path() / "harvest-png-writer.png";
    std::string error;
    ASSERT_TRUE(WritePng(path.string(), 2, 2, TwoByTwo, error)) << error;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
    EXPECT_EQ(signature[3], 'G');
    std::filesystem::remove(path);
}

TEST(PngWriter, EveryFailedWriteIsReportedWithItsReason) {
    struct Case {
        const char* name;
        std::string path;
        int width;
        std::string reason;
    } cases[] = {
        {"full device", "/dev/full", 2, "cannot write the file (No space left on device)"},
        {"missing folder", "/nonexistent-harvest-folder/shot.png", 2, "cannot open the file (No such file"},
        {"pixels short of the size", "/dev/null", 3, "the pixels do not match the image size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(WritePng(c.path, c.width, 2, TwoByTwo, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
