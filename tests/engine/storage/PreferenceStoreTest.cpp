/*
 * Checks that PreferenceStore keeps its last finished save through restarts, damaged files,
 * failing disk calls and a killed process. The harder tests write numbered generations with
 * SaveGeneration, then reopen the file with StoredGeneration, which fails if two generations are
 * mixed. Log lines are captured in the fixture, so a test can also demand silence or one exact
 * message.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "support/FailingDisk.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct PreferenceStoreTest : testing::Test {
    Testing::TempFolder folder;
    fs::path file = folder / "preferences.sqlite";
    std::vector<std::string> log;
    // Declared after log, so it is destroyed first and its callback cannot reach a list that is
    // already gone.
    Log::Redirect redirect{[this](const Log::Entry& entry) { log.push_back(entry.text); }};

    /// A text that spans several pages of the file.
    static std::string Filler(int generation) { return std::string(9000, static_cast<char>('a' + generation % 26)); }

    static bool SaveGeneration(PreferenceStore& store, int generation) {
        store.SetInt("generation", generation);
        store.SetString("filler", Filler(generation));
        // Each generation removes its predecessor's marker and adds its own, so a half-applied
        // save would leave both markers or neither.
        store.DeleteKey("only " + std::to_string(generation - 1));
        store.SetInt("only " + std::to_string(generation), 1);
        return store.Save();
    }

    /// Which generation the file holds, having checked that it holds all of that one and nothing of another.
    int StoredGeneration() {
        const PreferenceStore store(file);
        const int generation = store.GetInt("generation");
        EXPECT_TRUE(store.GetString("filler") == Filler(generation));
        // For generation 5 this expects "only 5" to exist, and "only 4" and "only 6" to be absent.
        for (const int other : {generation - 1, generation, generation + 1}) {
            EXPECT_EQ(store.HasKey("only " + std::to_string(other)), other == generation);
        }
        return generation;
    }
};

TEST_F(PreferenceStoreTest, OnlyWhatWasSavedSurvivesARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string awkward("'; DROP TABLE preferences; \0\xff", 29);
    {
        PreferenceStore store(file);
        store.SetInt("money", -7);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
        store.SetString("empty", "");
        store.Save();
        // The deletion shows at once in this store but is never saved, so closing the store must
        // not write it.
        store.DeleteKey("money");
        store.SetInt("unsaved", 1);
        EXPECT_FALSE(store.HasKey("money"));
    }
    const PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("money"), -7);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    // Types are not converted: a stored text "12" read as an integer gives the fallback, as does
    // an integer read as text.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString("money", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, AFileWithAColumnOfANewerVersionStillSavesAndKeepsThatColumn) {
    Database(file, [](Database& database) {
        database.ExecuteScript(
            "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, changed INTEGER DEFAULT 0) WITHOUT ROWID;"
            "INSERT INTO preferences VALUES ('money', 5, 1700000000)");
    });
    {
        PreferenceStore store(file);
        store.SetInt("money", 6);
        store.SetString("sound", "off");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_THAT(log, testing::IsEmpty());
    const PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("money"), 6);
    EXPECT_EQ(store.GetString("sound"), "off");
    Database(file, [](Database& database) {
        // The old value survives only if saving updates the row in place; replacing the whole row
        // would reset the column to its default, 0.
        EXPECT_EQ(database.QueryFirst("SELECT changed FROM preferences WHERE key = 'money'")->Int(0), 1700000000);
    });
}

TEST_F(PreferenceStoreTest, EachDamagedFileIsKeptAsideWithOneLogLine) {
    const std::pair<int, const char*> damage[] = {{0, ".damaged"}, {4096, ".damaged-2"}};
    for (const auto& [offset, suffix] : damage) {
        {
            PreferenceStore store(file);
            SaveGeneration(store, 1);
        }
        // The temporary stream opens without truncating and closes at the end of the statement, so
        // the bytes are on disk before the size is read.
        std::fstream(file).seekp(offset) << std::string(200, 'x');
        const auto size = fs::file_size(file);
        log.clear();

        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("generation"));
        EXPECT_TRUE(SaveGeneration(store, 1));
        // The second round finds ".damaged" already taken, so its file gets the numbered suffix
        // and the first copy is not overwritten.
        EXPECT_EQ(fs::file_size(file.string() + suffix), size);
        EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("preferences.sqlite is damaged")));
    }
}

TEST_F(PreferenceStoreTest, AnUnusableFolderIsAnErrorThatNamesTheFile) {
    std::ofstream(folder / "plain") << "a file";
    EXPECT_THAT([&] { PreferenceStore store(folder / "plain/preferences.sqlite"); },
                testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("plain/preferences.sqlite")));
}

TEST_F(PreferenceStoreTest, WhicheverDiskCallFailsTheLastSavedStateIsWhole) {
    int saved = 1;
    {
        PreferenceStore store(file);
        SaveGeneration(store, saved);
    }
    int failedSaves = 0;
    for (const bool recovers : {false, true}) {
        // Fails disk call 1, then 2, and so on, until a whole round finishes without reaching the
        // chosen call. When opening throws, failed keeps its value of true and the sweep goes on.
        for (int call = 1, failed = true; failed; ++call) {
            SCOPED_TRACE(call);
            log.clear();
            try {
                const Testing::FailingDisk disk(call, recovers);
                {
                    PreferenceStore store(file);
                    if (SaveGeneration(store, saved + 1)) {
                        ++saved;
                    } else {
                        ++failedSaves;
                        EXPECT_THAT(log, testing::ElementsAre(testing::StartsWith("Cannot save the preferences")));
                        // The failed save must keep its changes pending: once the disk recovers, a
                        // second Save() alone stores the new generation.
                        EXPECT_EQ(store.Save(), recovers);
                        saved += recovers;
                    }
                }
                // Read after the store is closed, so disk calls made while closing count too.
                failed = disk.HasFailed();
            } catch (const DatabaseError&) {
                EXPECT_THAT(log, testing::IsEmpty());
            }
            ASSERT_EQ(StoredGeneration(), saved);
        }
    }
    // Guards against a sweep in which the failures hit opening but hardly ever saving.
    EXPECT_GT(failedSaves, 10);
}

TEST_F(PreferenceStoreTest, AKillInTheMiddleOfSavingLosesNoFinishedSave) {
    for (int round = 1; round <= 12; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(file);
            // The child saves without end and reports each generation only after its save has
            // returned.
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                if (!SaveGeneration(store, generation) || write(channel[1], &generation, sizeof(int)) < 0) _exit(1);
            }
        }
        // With the parent's write end open, read would never see the end of the pipe, and the
        // draining loop below would hang.
        close(channel[1]);
        int finished = 0;
        const auto awaitSave = [&] { return read(channel[0], &finished, sizeof(int)) > 0; };
        for (int saves = 0; saves < round * round; ++saves) EXPECT_TRUE(awaitSave());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (awaitSave()) continue;
        close(channel[0]);
        // The kill can fall between a finished save and its report, so the file may be one
        // generation ahead of the last number read.
        EXPECT_THAT(StoredGeneration(), testing::AnyOf(finished, finished + 1));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
