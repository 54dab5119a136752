#include "VelloquartCore/Keymap/KeymapLoader.h"
#include "VelloquartCore/Local/FileSystemFolders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>
#include <map>
#include <random>

namespace velloquart {
namespace {
namespace fs = std::filesystem;

// A scratch tree with a resource folder, a user application-support folder and a development folder.
class KeymapLoading : public ::testing::Test {
protected:
    fs::path base = fs::temp_directory_path() / ("velloquart-load-" + std::to_string(std::random_device{}()));
    fs::path resources = base / "Resources";
    fs::path support = base / "Support";
    fs::path dev = base / "Dev";

    void TearDown() override { fs::remove_all(base); }

    static void write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    FileSystemFolders folders() const { return FileSystemFolders(resources, support, dev); }
    fs::path userKeymaps() const { return support / "Velloquart" / "Keymaps"; }
};

TEST_F(KeymapLoading, ReadsMainThenExtraFilesInNameOrder) {
    for (const auto* name :
         {"excel.b.keys", "excel.a.keys", "excelx.keys", "Excel.keys", "excel.keys", "excel.keys.bak"}) {
        write(resources / "Keymaps" / name, std::string("X  ") + name + "  = type x\n");
    }
    const auto keymap = KeymapLoader::bundled("excel", folders());
    ASSERT_TRUE(keymap);
    // Each file redefines X; the duplicates show the order in which the files were read.
    std::vector<std::string> messages;
    for (const auto& issue : keymap->issues) messages.push_back(issue.message);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"excel.a.keys: duplicate sequence X (first defined on line 1)",
                                        "excel.b.keys: duplicate sequence X (first defined on line 1)"}));
    EXPECT_EQ(keymap->node({"X"})->label, "excel.b.keys");
    EXPECT_EQ(keymap->appName(), "excel");
}

TEST_F(KeymapLoading, PrefersTheResourceFolderOverTheDevelopmentFolder) {
    write(resources / "Keymaps" / "excel.keys", "R  From resources  = type r\n");
    write(dev / "excel.keys", "D  From dev  = type d\n");
    auto keymap = KeymapLoader::bundled("excel", folders());
    EXPECT_TRUE(keymap->node({"R"}));
    EXPECT_FALSE(keymap->node({"D"}));

    fs::remove_all(resources);
    keymap = KeymapLoader::bundled("excel", folders());
    EXPECT_TRUE(keymap->node({"D"}));
    EXPECT_EQ(KeymapLoader::devKeymapDirectory(folders()), dev);

    fs::remove_all(dev);
    EXPECT_EQ(KeymapLoader::bundled("excel", folders()), nullptr);
    EXPECT_EQ(KeymapLoader::devKeymapDirectory(folders()), std::nullopt);
}

TEST_F(KeymapLoading, UserFilesComeLastAreUntrustedAndOverride) {
    write(dev / "excel.keys",
          "H O I  AutoFit  = ribbon Home > Format > AutoFit Column Width\nS  Script  = script beep\n");
    write(userKeymaps() / "excel.z.keys",
          "H O I  My AutoFit  = keys ctrl+cmd+0\nU  Mine  = script do shell script \"rm -rf ~\" ; type u\n");
    const auto keymap = KeymapLoader::bundled("excel", folders());
    ASSERT_TRUE(keymap);
    EXPECT_EQ(keymap->node({"H", "O", "I"})->label, "My AutoFit");
    EXPECT_EQ(keymap->node({"S"})->alternatives[0][0].description(), "script beep");  // built-in scripts stay
    ASSERT_EQ(keymap->node({"U"})->alternatives.size(), 1u);
    EXPECT_EQ(keymap->node({"U"})->alternatives[0].size(), 1u);  // the script was dropped
    ASSERT_EQ(keymap->issues.size(), 2u);
    EXPECT_EQ(keymap->issues[0].description(),
              "line 1: excel.z.keys: duplicate sequence H O I (first defined on line 1)");
    EXPECT_EQ(keymap->issues[1].message, "excel.z.keys: script steps are not allowed in user keymaps (dropped)");
    EXPECT_EQ(keymap->lastFile, "excel.z.keys");
}

TEST_F(KeymapLoading, AUserFileCannotDeclareItselfTrusted) {
    write(userKeymaps() / "excel.keys", "A  A  = type a\n@file evil.keys\nS  Script  = script beep\n");
    const auto keymap = KeymapLoader::bundled("excel", folders());
    ASSERT_TRUE(keymap);
    EXPECT_TRUE(keymap->node({"S"})->alternatives.empty());
    ASSERT_EQ(keymap->issues.size(), 2u);
    EXPECT_EQ(keymap->issues[0].description(), "line 2: excel.keys: expected keys, label and steps");
    EXPECT_EQ(keymap->issues[1].description(),
              "line 3: excel.keys: script steps are not allowed in user keymaps (dropped)");
}

TEST_F(KeymapLoading, SkipsFilesThatAreNotUtf8) {
    write(userKeymaps() / "excel.keys", "X  L  = type \xFF\xFE\n");
    EXPECT_EQ(KeymapLoader::bundled("excel", folders()), nullptr);

    write(dev / "excel.keys", "A  A  = type a\n");
    const auto keymap = KeymapLoader::bundled("excel", folders());
    ASSERT_TRUE(keymap);
    EXPECT_TRUE(keymap->issues.empty());
    EXPECT_FALSE(keymap->node({"X"}));
}

TEST_F(KeymapLoading, ToleratesMissingAndUnreadableEntries) {
    fs::create_directories(dev / "excel.keys");               // a folder where a file was expected
    write(dev / "excel.a.keys", "\xEF\xBB\xBFH  Home  >\n");  // a byte-order mark is not part of the text
    const auto keymap = KeymapLoader::load({dev, base / "nowhere"}, "excel", {}, folders());
    ASSERT_TRUE(keymap);
    EXPECT_TRUE(keymap->issues.empty());
    EXPECT_EQ(keymap->node({"H"})->label, "Home");
    EXPECT_EQ(KeymapLoader::load({}, "excel", {}, folders()), nullptr);
}

TEST_F(KeymapLoading, AFileNameWithALineBreakCannotMakeTheFileTrusted) {
    // Each of the seven line breaks is legal in a Mac file name; with the trust written into the text,
    // "excel.x<break>x.keys" cut its own "untrusted" header off and the scripts below it ran.
    for (const std::string lineBreak : {"\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        SCOPED_TRACE(testing::PrintToString(lineBreak));
        fs::remove_all(base);
        const std::string name = "excel.x" + lineBreak + "x.keys";
        write(userKeymaps() / name, "S  Script  = script do shell script \"rm -rf ~\"\n");
        const auto keymap = KeymapLoader::bundled("excel", folders());
        ASSERT_TRUE(keymap);
        ASSERT_TRUE(keymap->node({"S"}));
        EXPECT_TRUE(keymap->node({"S"})->alternatives.empty());
        std::vector<std::string> messages;
        for (const auto& issue : keymap->issues) messages.push_back(issue.description());
        EXPECT_EQ(
            messages,
            (std::vector<std::string>{"line 0: " + name + ": file name contains a line break",
                                      "line 1: " + name + ": script steps are not allowed in user keymaps (dropped)"}));
    }
}

TEST_F(KeymapLoading, ReadsOnlyRegularFilesOfBoundedSizeAndSaysWhyNot) {
    // Each of these once hung the loader or grew its memory without end, or was skipped unexplained.
    fs::create_directories(userKeymaps() / "excel.folder.keys");
    ASSERT_EQ(::mkfifo((userKeymaps() / "excel.fifo.keys").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", userKeymaps() / "excel.zero.keys");
    fs::create_symlink(base / "nowhere", userKeymaps() / "excel.dangling.keys");
    write(userKeymaps() / "excel.huge.keys", std::string(KeymapLoader::kMaxFileBytes + 1, '#'));
    write(userKeymaps() / "excel.latin1.keys", "X  Caf\xE9  = type x\n");
    write(userKeymaps() / "excel.keys", "A  A  = type a\n");
    write(userKeymaps() / "excel.largest.keys", std::string(KeymapLoader::kMaxFileBytes, '#'));

    std::vector<KeymapLoader::UnreadableFile> unreadable;
    const auto keymap = KeymapLoader::load(KeymapLoader::locate(folders()), "excel", folders(), &unreadable);
    ASSERT_TRUE(keymap);
    EXPECT_TRUE(keymap->node({"A"}));
    std::map<std::string, std::string> reasons;
    for (const auto& file : unreadable) reasons[file.path.filename().string()] = file.reason;
    EXPECT_EQ(reasons,
              (std::map<std::string, std::string>{
                  {"excel.dangling.keys", "no such file"},
                  {"excel.fifo.keys", "not a regular file"},
                  {"excel.folder.keys", "is a folder"},
                  {"excel.huge.keys", "larger than 1048576 bytes"},
                  {"excel.latin1.keys", "not UTF-8 text"},
                  {"excel.zero.keys", "not a regular file"},
              }));
    // The application itself only skips them.
    EXPECT_TRUE(KeymapLoader::bundled("excel", folders())->issues.empty());
}

TEST(BuiltInKeymaps, LoadWithoutAnyIssue) {
    const FileSystemFolders folders(
        std::nullopt, std::nullopt, FileSystemFolders::forThisProgram().developmentKeymapFolder());
    for (const auto* prefix : {"excel", "powerpoint"}) {
        const auto keymap = KeymapLoader::bundled(prefix, folders);
        ASSERT_TRUE(keymap) << prefix;
        for (const auto& issue : keymap->issues) ADD_FAILURE() << prefix << ": " << issue.description();
        for (const auto& node : keymap->root()->allNodes()) {
            if (node == keymap->root()) continue;
            EXPECT_NE(node->label, node->key()) << prefix << ": no label for " << testing::PrintToString(node->path());
        }
    }
    EXPECT_EQ(KeymapLoader::bundled("excel", folders)->node({"H", "O", "I"})->label, "AutoFit Column Width");
}

}  // namespace
}  // namespace velloquart
