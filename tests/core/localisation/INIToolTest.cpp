/*
 * Tests TINITool, which keeps a file name, a section and a key. KeyValor reads that key's value
 * from the file on every call, and SetKeyValor writes it to the file, throwing IniWriteError when
 * it cannot.
 */
#include <gtest/gtest.h>

#include "core/localisation/INITool.h"
#include "core/localisation/IniFile.h"
#include "core/localisation/Language.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// Section and key are cut to 255 characters when set; the file name is kept whole.
TEST(TINITool, StartsEmptyAndKeepsAtMost255CharactersOfSectionAndKey) {
    TINITool tool;
    EXPECT_EQ(tool.Section(), "");
    EXPECT_EQ(tool.FileName(), "");
    EXPECT_EQ(tool.Key(), "");
    EXPECT_EQ(tool.KeyValor(), "");

    const std::string long300(300, 'k');
    tool.SetSection(long300);
    tool.SetKey(long300);
    tool.SetFileName(long300);
    EXPECT_EQ(tool.Section(), long300.substr(0, 255));
    EXPECT_EQ(tool.Key(), long300.substr(0, 255));
    EXPECT_EQ(tool.FileName(), long300);
}

// The file is rewritten between two reads of the same key and the second read sees the new value,
// so no value is held between calls. A missing key reads as "".
TEST(TINITool, ReadsTheFileAnewOnEveryRead) {
    TempFolder folder;
    const std::string file = folder.Write("Language.INI", "[Files]\nFiles=2\nFile0=Romana.lng\n");
    TINITool tool;
    tool.SetFileName(file);
    tool.SetSection("Files");
    tool.SetKey("Files");
    EXPECT_EQ(tool.KeyValor(), "2");
    tool.SetKey(FileKey(0));
    EXPECT_EQ(tool.KeyValor(), "Romana.lng");
    tool.SetKey(FileKey(1));
    EXPECT_EQ(tool.KeyValor(), "");

    folder.Write("Language.INI", "[Files]\nFiles=2\nFile0=English.lng\n");
    tool.SetKey(FileKey(0));
    EXPECT_EQ(tool.KeyValor(), "English.lng");
}

// A write creates the missing file, and both the tool and IniReadString then read the value. A
// path into a missing folder throws instead.
TEST(TINITool, WritingCreatesTheFileAndIsSeenByTheNextRead) {
    TempFolder folder;
    TINITool tool;
    tool.SetFileName(folder.Path() + "new.ini");
    tool.SetSection("Current");
    tool.SetKey("Lang");
    tool.SetKeyValor("4");
    EXPECT_EQ(tool.KeyValor(), "4");
    EXPECT_EQ(IniReadString(folder.Path() + "new.ini", "Current", "Lang"), "4");

    tool.SetFileName(folder.Path() + "no-such-folder/new.ini");
    EXPECT_THROW(tool.SetKeyValor("4"), IniWriteError);
}

}  // namespace
}  // namespace tarvo
