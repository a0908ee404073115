// Files: names resolve inside the Resources root only when the file is there, and an atomic
// write replaces a file whole, creating its folders, leaving no temporary file behind.
#include "reef/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    ~FileUtilsTest() override { files.setResourceRoot(GILLCREST_TEST_RESOURCES); }
    reef::FileUtils& files = reef::FileUtils::getInstance();
    TempDir dir;
};

TEST_F(FileUtilsTest, NamesResolveOnlyToFilesThatExist) {
    dir.write("xml/a.xml", "<a/>");
    files.setResourceRoot(dir.path() + "/");
    EXPECT_EQ(files.fullPathForFilename("xml/a.xml"), dir.path() + "/xml/a.xml");
    EXPECT_EQ(files.fullPathForFilename(dir.file("xml/a.xml")), dir.file("xml/a.xml"));
    EXPECT_EQ(files.fullPathForFilename("xml/missing.xml"), "");
    EXPECT_EQ(files.fullPathForFilename("xml"), "");  // a folder is not a file
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_EQ(files.getStringFromFile("xml/a.xml"), "<a/>");
    EXPECT_TRUE(files.getDataFromFile("xml/missing.xml").empty());
}

TEST_F(FileUtilsTest, AnAtomicWriteReplacesTheWholeFile) {
    std::string path = dir.file("deep/er/snapshot.txt");
    ASSERT_TRUE(reef::FileUtils::writeFileAtomically(path, std::string(100000, 'x')));
    ASSERT_TRUE(reef::FileUtils::writeFileAtomically(path, "short"));
    EXPECT_EQ(reef::FileUtils::readFile(path), "short");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_FALSE(reef::FileUtils::writeFileAtomically("/proc/gillcrest/none.txt", "x"));
}

}  // namespace
