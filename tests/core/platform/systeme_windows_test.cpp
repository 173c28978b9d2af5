// The Windows system calls: UTF-8 names, files written and replaced, refusals, the user's data
// folder, the folder lock, programs started with their arguments, input and limits.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/son.h"
#include "platform/system.h"
#include "speech/wav.h"

namespace fs = std::filesystem;

namespace {

fs::path Utf8Path(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SystemeWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("conjer-plateforme-" + std::to_string(platform::ProcessId()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(folder_ / Utf8Path("lecture-seule.txt"), fs::perms::owner_write,
                        fs::perm_options::add, error);
        fs::remove_all(folder_, error);
    }
    fs::path folder_;
};

TEST_F(SystemeWindows, WritesAFileWithAUtf8NameAndReplacesItAtOnce) {
    const fs::path target = folder_ / Utf8Path("être à l'œuvre.txt");
    const fs::path temporary = folder_ / Utf8Path(".être.tmp");
    for (const std::string text : {"première\r\n", "seconde, plus longue\r\n"}) {
        platform::OutputFile file;
        ASSERT_FALSE(file.CreateNew(temporary, true));
        ASSERT_FALSE(file.Write(text));
        ASSERT_FALSE(file.SyncToDisk());
        // Renamed while still open, as the writer does.
        ASSERT_FALSE(platform::RenameReplacing(temporary, target));
        ASSERT_FALSE(file.Close());
        EXPECT_EQ(Read(target), text);
        EXPECT_FALSE(fs::exists(temporary));
    }
    std::error_code error;
    const auto state = platform::StateOf(target, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(state.kind, platform::FileKind::Regular);
    EXPECT_EQ(state.size, std::string("seconde, plus longue\r\n").size());
    EXPECT_EQ(state.links, 1u);
}

TEST_F(SystemeWindows, CreateNewRefusesAFileThatExists) {
    const fs::path file = folder_ / "existe.txt";
    std::ofstream(file) << "x";
    platform::OutputFile output;
    EXPECT_EQ(output.CreateNew(file, false), std::errc::file_exists);
    EXPECT_EQ(Read(file), "x");
}

TEST_F(SystemeWindows, MissingFilesAreNoErrorAndReadOnlyFilesAreRefused) {
    std::error_code error;
    EXPECT_EQ(platform::StateOf(folder_ / "absent.txt", error).kind, platform::FileKind::Missing);
    EXPECT_FALSE(error);
    EXPECT_EQ(platform::StateOf(folder_, error).kind, platform::FileKind::Directory);
    EXPECT_FALSE(platform::CheckWritable(folder_));

    const fs::path readOnly = folder_ / Utf8Path("lecture-seule.txt");
    std::ofstream(readOnly) << "x";
    EXPECT_FALSE(platform::CheckWritable(readOnly));
    fs::permissions(readOnly,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(platform::CheckWritable(readOnly), std::errc::permission_denied);
    EXPECT_EQ(platform::StateOf(readOnly, error).permissions & 0222, 0u);
}

TEST_F(SystemeWindows, OverwritesInPlaceAndCopiesAnUnnamedFile) {
    const fs::path file = folder_ / "en-place.txt";
    std::ofstream(file) << "un contenu bien plus long que le nouveau";
    std::error_code error;
    const auto state = platform::StateOf(file, error);
    platform::OutputFile pending, target;
    ASSERT_FALSE(pending.CreateAnonymous());
    ASSERT_FALSE(pending.Write("nouveau\r\n"));
    ASSERT_FALSE(target.OpenInPlace(file, state));
    ASSERT_FALSE(pending.CopyContentTo(target, true));
    ASSERT_FALSE(target.Close());
    EXPECT_EQ(Read(file), "nouveau\r\n");

    platform::OutputFile other;
    EXPECT_EQ(other.OpenInPlace(folder_ / "autre.txt", state),
              std::errc::no_such_file_or_directory);
}

TEST_F(SystemeWindows, KeepsTheLearnersDataInTheRoamingFolder) {
    const char* saved = std::getenv("APPDATA");
    const std::string before = saved ? saved : "";
    _putenv_s("APPDATA", "");
    const fs::path roaming = platform::UserDataFolder();
    EXPECT_TRUE(roaming.is_absolute()) << roaming;
    _putenv_s("APPDATA", folder_.string().c_str());
    EXPECT_EQ(platform::UserDataFolder(), folder_);
    _putenv_s("APPDATA", before.c_str());

    const fs::path nested = folder_ / Utf8Path("données") / "conjer";
    EXPECT_FALSE(platform::CreateOwnerOnlyFolders(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_FALSE(platform::HomeFolder().empty());
}

TEST_F(SystemeWindows, TheFolderLockIsHeldByOneAtATime) {
    auto lock = std::make_unique<platform::FolderLock>();
    ASSERT_FALSE(lock->Lock(folder_));
    std::atomic<bool> taken{false};
    std::thread other([&] {
        platform::FolderLock second;
        EXPECT_FALSE(second.Lock(folder_));
        taken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(taken.load());
    lock.reset();
    other.join();
    EXPECT_TRUE(taken.load());
}

TEST(ProgrammeWindows, TakesItsArgumentsAsTheyAreWithoutAShell) {
    const std::vector<std::string> arguments{"echo", "a b", "\"cité\"", "fin\\", "", "\\\\\"x"};
    const auto fin = platform::RunProgram({.program = CONJER_PROGRAMME_AIDE,
                                           .arguments = arguments,
                                           .input = {},
                                           .maxOutputBytes = 1000,
                                           .timeLimitMs = 20000});
    ASSERT_TRUE(fin.Succeeded()) << fin.errors << static_cast<int>(fin.end);
    EXPECT_EQ(fin.output, "[a b][\"cité\"][fin\\][][\\\\\"x]");
}

TEST(ProgrammeWindows, GivesItsInputAndReadsItsOutputs) {
    platform::ProgramRun run{.program = CONJER_PROGRAMME_AIDE,
                             .arguments = {"copy"},
                             .input = std::string(300000, 'a'),
                             .maxOutputBytes = 1 << 20,
                             .timeLimitMs = 20000};
    const auto fin = platform::RunProgram(run);
    EXPECT_EQ(fin.end, platform::ProgramEnd::Exited);
    EXPECT_EQ(fin.exitStatus, 3);
    EXPECT_EQ(fin.output, run.input);
    EXPECT_EQ(fin.errors, "fin\n");
}

TEST(ProgrammeWindows, IsStoppedAtItsLimits) {
    const auto late = platform::RunProgram({.program = CONJER_PROGRAMME_AIDE,
                                            .arguments = {"sleep", "30000"},
                                            .input = {},
                                            .maxOutputBytes = 1000,
                                            .timeLimitMs = 500});
    EXPECT_EQ(late.end, platform::ProgramEnd::TimedOut);
    const auto flood = platform::RunProgram({.program = CONJER_PROGRAMME_AIDE,
                                             .arguments = {"flood"},
                                             .input = {},
                                             .maxOutputBytes = 100000,
                                             .timeLimitMs = 20000});
    EXPECT_EQ(flood.end, platform::ProgramEnd::OutputTooLong);
    EXPECT_EQ(flood.output.size(), 100000u);
}

TEST(ProgrammeWindows, FindsProgramsInPathOnly) {
    EXPECT_TRUE(platform::FindProgram("a\\b.exe").empty());
    EXPECT_TRUE(platform::FindProgram("conjer-programme-introuvable").empty());
    const fs::path cmd = platform::FindProgram("cmd");
    EXPECT_EQ(cmd.filename(), "cmd.exe");
}

}  // namespace

// Bytes that are no WAV file are refused; a sound is played without waiting (on no device at
// all under Wine in a build) and stopped at any time, as often as asked.
TEST(SonWindows, PlaysWavBytesOnlyAndStopsSafely) {
    EXPECT_FALSE(platform::PlayWav(std::string("RIFF\x04\0\0\0WAVE", 12)));
    EXPECT_FALSE(platform::PlayWav(std::string()));
    EXPECT_FALSE(platform::PlayWav(std::string(64, 'x')));
    platform::StopSound();
    SonPcm silence;
    silence.echantillons.assign(2205 * 2, '\0');
    platform::PlayWav(EcrireWav(silence));
    platform::PlayWav(EcrireWav(silence));
    platform::StopSound();
    platform::StopSound();
}
