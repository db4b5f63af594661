/*
 * Exercises what is kept on disk, and which links a device opens, against real temporary folders.
 * Preferences and secrets are read back through second objects on the same DataFolder, so the
 * values must come from its files. The AtomicFiles tests fork processes that write without end,
 * and check that a reader still finds one whole version.
 */
#include <csignal>
#include <fstream>
#include <thread>
#include "engine/devices/Device.h"
#include "engine/storage/Preferences.h"
#include "sys/wait.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

namespace fs = std::filesystem;
using Storage = EngineTest;

TEST_F(Storage, PreferencesKeepTheirTypesAndReachTheDiskAtTheFramesEnd) {
    Prefs().SetInt("int", 3);
    Prefs().SetFloat("float", 2);
    Prefs().SetString("text", "हिन्दी \"\n");
    Step();

    const Preferences reread(Service<DataFolder>());
    EXPECT_EQ(reread.GetInt("int"), 3);
    EXPECT_EQ(reread.GetFloat("float"), 2);
    EXPECT_EQ(reread.GetString("text"), "हिन्दी \"\n");
    // A number stored as a float is not converted when asked for as an int: the default, -1, comes
    // back and not 2.
    EXPECT_EQ(reread.GetInt("float", -1), -1);
}

TEST_F(Storage, NoNameLeadsOutOfTheFolder) {
    DataFolder inner(folder.Path() / "inner");
    const std::string absolute = folder.Path() / "out";
    // The second path goes down one folder and up two, so it would land beside inner. The last
    // needs its length of 3, or the string would end at the null byte and be the plain name "a".
    for (const std::string& path : {std::string("../out"), std::string("a/../../out"), absolute,
                                    std::string(), std::string("a\0b", 3)}) {
        EXPECT_FALSE(inner.Write(path, "x")) << path;
    }
    // Empty also means that the refused writes did not create inner itself.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(Storage, SecretsAreEncryptedAndForTheOwnerAlone) {
    Service<SecretStore>().Set("AccessToken", "very-secret-token");
    EXPECT_EQ(SecretStore(Service<DataFolder>()).Get("AccessToken"), "very-secret-token");
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_THAT(Service<DataFolder>().Read(file.path().filename().string()).value(),
                    testing::Not(testing::HasSubstr("very-secret")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(Storage, OnlyWebAndMailLinksOpen) {
    for (const char* url : {"https://a.example/x", "HTTP://a.example", "mailto:a@b.example"})
        EXPECT_TRUE(Service<Device>().OpenUrl(url));
    for (const char* url : {"file:///etc/passwd", "javascript:1", " https://a", "https://a\nb", "-x", ""}) {
        EXPECT_FALSE(Service<Device>().OpenUrl(url)) << url;
    }
}

TEST(AtomicFiles, FoldersMadeAreTheOwnersAloneAndThoseThatExistStayAsTheyAre) {
    const TempFolder temp;
    constexpr fs::perms kShared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;
    // A mode unlike the owner_all of new folders, so that the last check can tell whether the
    // write changed the parent.
    fs::permissions(temp.Path(), kShared);
    DataFolder folder(temp.Path() / "data");
    ASSERT_TRUE(folder.Write("SavedData/leaderboard.vmp", "x"));
    for (const fs::path& made : {temp.Path() / "data", temp.Path() / "data" / "SavedData"})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(fs::status(temp.Path()).permissions(), kShared);
}

TEST(AtomicFiles, AKillLeavesOneWholeVersion) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    // The lengths and letters differ, so a cut or mixed file equals neither version.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(700'000, 'b')};
    ASSERT_TRUE(folder.Write("file", versions[0]));

    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed.
            for (unsigned turn = 1;; ++turn) folder.Write("file", versions[turn % 2]);
        }
        // The wait grows from 0 to 16.8 ms over the rounds, so that the kill falls at different
        // points of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        // Once this returns the child is gone, and nothing writes during the read.
        waitpid(writer, nullptr, 0);
        const auto content = folder.Read("file");
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << "round " << round;
    }
}

TEST(AtomicFiles, TwoRunsOnOneFolderNeverMixTheirVersions) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    const std::string versions[] = {std::string(300'000, 'a'), std::string(700'000, 'b')};
    ASSERT_TRUE(folder.Write("file", versions[0]));

    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = fork();
        // In the child fork returned 0, so it stays in the loop below and never reaches the reads.
        ASSERT_GE(writers[writer], 0);
        while (writers[writer] == 0) folder.Write("file", versions[writer]);
    }
    for (int read = 0; read < 300; ++read) {
        const auto content = folder.Read("file");
        // A missing file fails here too, since an empty optional equals neither string; it is
        // reported as 0 bytes.
        if (content != versions[0] && content != versions[1]) {
            ADD_FAILURE() << "read " << read << " found " << (content ? content->size() : 0)
                          << " mixed bytes";
            // Leaves the loop but not the test, as a failed ASSERT would, so that both writers are
            // still killed below.
            break;
        }
    }
    for (const pid_t writer : writers) {
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
}

}  // namespace
}  // namespace Tarvelo
