// What the program asks of the operating system beyond the C++ standard library: file states and
// identities, files written to disk for good, the process number, its executable and its peak
// memory, the user's home folder, terminals and broken pipes.
// This header is portable; one source file per system implements it (system_posix.cpp and
// process_posix.cpp, system_windows.cpp and process_windows.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// An open file, pipe or process of the system: a file descriptor or process number on POSIX
// systems, a HANDLE on Windows; -1 when there is none.
#ifdef _WIN32
using NativeHandle = std::intptr_t;
#else
using NativeHandle = int;
#endif

enum class FileKind {
    Missing,
    Regular,
    Directory,
    Other,  // pipe, device, terminal, socket
};

struct FileState {
    FileKind kind = FileKind::Missing;
    std::uint64_t device = 0;  // device and node tell whether two names lead to one file
    std::uint64_t node = 0;
    std::uint32_t permissions = 0;  // the mode bits, special bits included
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint64_t links = 0;  // names of the file (hard links)
    std::uint64_t size = 0;

    bool SameFileAs(const FileState& other) const {
        return kind != FileKind::Missing && other.kind != FileKind::Missing &&
               device == other.device && node == other.node;
    }
};

// The file that `path` leads to, symbolic links followed. A missing file is no error.
FileState StateOf(const std::filesystem::path& path, std::error_code& error);
// The file that the standard output writes to.
FileState StandardOutputState();

// Whether the process may write `path` (a file, or a folder to create files in); the reason
// (permission, read-only file system...) otherwise.
std::error_code CheckWritable(const std::filesystem::path& path);
// Whether the file that `path` leads to carries extended attributes (access lists, labels...).
bool HasExtendedAttributes(const std::filesystem::path& path);
// The longest name a file of `folder` may have, in bytes.
std::size_t MaxNameLength(const std::filesystem::path& folder);
// The bytes still free for an ordinary user in `folder`; nullopt when the system cannot tell.
std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& folder);
// The user the process acts as; whether it may change the owner of any file.
std::uint32_t EffectiveUser();
bool MayChangeAnyOwner();

// A file open for writing; closed, without a check, when destroyed.
class OutputFile {
  public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates `path`, which must not exist (std::errc::file_exists otherwise), readable and
    // writable by its owner only when `ownerOnly`, else by everyone the file-creation mask allows.
    std::error_code CreateNew(const std::filesystem::path& path, bool ownerOnly);
    // Opens a pipe, device or terminal for writing as it is; fails when `path` no longer leads
    // to the file `expected`. A pipe still without a reader after `readerWaitMs` milliseconds
    // fails (std::errc::no_such_device_or_address) instead of waiting for ever; the writes then
    // wait for the reader as usual.
    std::error_code OpenExisting(const std::filesystem::path& path, const FileState& expected,
                                 int readerWaitMs);
    // Opens the regular file `expected` (named `path`) to overwrite it in place, keeping what the
    // file is: its owner, its permissions, its links. Nothing is changed before the first write.
    std::error_code OpenInPlace(const std::filesystem::path& path, const FileState& expected);
    // Creates a file without a name in the system's temporary folder, removed when closed.
    std::error_code CreateAnonymous();
    // Writes all of `bytes`.
    std::error_code Write(std::string_view bytes);
    // Returns once the written bytes are on the disk.
    std::error_code SyncToDisk();
    // Gives the file the permission bits of `model` and, where the process may set them, its
    // owner and group.
    std::error_code CopyAttributes(const FileState& model);
    // What the open file is now.
    FileState State() const;
    // Writes all the bytes written to this file (which was created to be read back) to `target`:
    // from its start, then cut at their end, when `replace`; else after what it holds.
    std::error_code CopyContentTo(OutputFile& target, bool replace);
    // Appends all the bytes written to this file to the standard output.
    std::error_code CopyContentToStandardOutput();
    bool IsOpen() const { return handle_ != -1; }
    std::error_code Close();

  private:
    NativeHandle handle_ = -1;
};

// Gives the file `from` the name `to` at once, replacing the file `to` if there is one: the
// two names must be in one folder. On Windows, the rename is on the disk when this returns.
std::error_code RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Puts the entries of `folder` (the working directory when empty) on the disk, after a file was
// renamed in it. Best effort: some file systems cannot do it, and the file is already in place.
void SyncFolder(const std::filesystem::path& folder);

// An exclusive advisory lock on a folder, which every writer of this program takes before it
// replaces files there; released when destroyed. Waits while another process holds it.
class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    std::error_code Lock(const std::filesystem::path& folder);

  private:
    NativeHandle handle_ = -1;
};

// Whether the process `id` still runs (on this machine).
bool ProcessAlive(unsigned long id);

// Files removed when the process is ended by an interrupt, a termination or a hang-up signal
// (the signal then ends it as usual). At most a few at once; a path that does not fit is not
// kept, and false returned.
bool RemoveOnTermination(const std::filesystem::path& file);
void KeepOnTermination(const std::filesystem::path& file);

// While it lives, the interrupt, termination and hang-up signals wait: a few steps that must
// be done together (the renaming of a pair of files) cannot be cut by them.
class TerminationDeferred {
  public:
    TerminationDeferred();
    ~TerminationDeferred();
    TerminationDeferred(const TerminationDeferred&) = delete;
    TerminationDeferred& operator=(const TerminationDeferred&) = delete;

  private:
    unsigned char saved_[256] = {};  // the signal mask, of the system's own size
};

// Gives each of the standard input, output and error that is closed the null device, so that
// no file the program opens takes its number. On Windows, the standard streams also write
// their bytes as they are (no CR added before LF) and the console shows UTF-8. To call first
// in main.
void ReopenClosedStandardStreams();
// Whether the standard output was closed when the program started.
bool StandardOutputWasClosed();

unsigned long ProcessId();

// The arguments the program was started with, after its own name, in UTF-8: `argv` as it is on
// POSIX systems; on Windows, from the command line's UTF-16 (argv is in the ANSI code page).
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The file of the running executable; empty when the system cannot tell.
std::filesystem::path ExecutablePath();

// Loads a shared module of the program, kept for the rest of the process; null, and the system's
// reason in `reason`, when it cannot be loaded.
void* LoadModule(const std::filesystem::path& file, std::string& reason);
// The address of the function `name` of a loaded module; null when it has none.
void* ModuleFunction(void* module, const char* name);

// Today's date in the system's time zone.
struct LocalDate {
    int year = 1970;
    unsigned month = 1;
    unsigned day = 1;
};
LocalDate Today();

// Whether the system would follow the symbolic link `link` when it protects links: a link in a
// sticky folder that every user may write is followed only by its owner, or when the folder's
// owner also owns the link. False as well when `link` cannot be examined.
bool LinkFollowAllowed(const std::filesystem::path& link);
// Whether `folder` is sticky and every user may write to it (/tmp): its files are then removed
// only by their owners.
bool SharedStickyFolder(const std::filesystem::path& folder);

// The home folder of the user running the program; empty when the system does not tell.
std::filesystem::path HomeFolder();

// Where the user's own data files go: $XDG_DATA_HOME when it is set to an absolute path, else
// ~/.local/share when HOME is an absolute path; empty otherwise (a relative path in either is
// ignored, as the XDG Base Directory rules say). On Windows, the roaming application data
// folder (%APPDATA%).
std::filesystem::path UserDataFolder();

// Creates the folder and its missing parents, those created readable by their owner only.
std::error_code CreateOwnerOnlyFolders(const std::filesystem::path& folder);

// The most memory the process has held at once so far (its peak resident set), in bytes.
std::uint64_t PeakMemoryBytes();

bool IsTerminal(std::FILE* stream);

// From now on, writing to a pipe whose reader has gone fails with std::errc::broken_pipe
// instead of ending the process.
void ReportBrokenPipeAsError();
// From now on, writing past the file size limit of the process fails with
// std::errc::file_too_large instead of ending the process.
void ReportFileSizeLimitAsError();
// Ends the process as the system ends a writer whose reader has gone: quietly, and seen by a
// shell as the usual end of a pipeline's writer.
[[noreturn]] void EndAsBrokenPipe();

// Programs started by this one (process_posix.cpp, process_windows.cpp). A program is started
// directly, with its arguments as they are: never through a shell.

// The executable file `name` in the folders of PATH; empty when none has it. A name with a
// slash is not looked up.
std::filesystem::path FindProgram(std::string_view name);

struct ProgramRun {
    std::filesystem::path program;       // its file, found by FindProgram for instance
    std::vector<std::string> arguments;  // after the program's name
    std::string input;                   // its standard input, closed once written
    std::size_t maxOutputBytes = 1 << 20;
    int timeLimitMs = 10000;
};

enum class ProgramEnd {
    NotStarted,     // the program could not be started: see `error`
    Exited,         // it ended by itself, with `exitStatus`
    Signalled,      // a signal ended it
    TimedOut,       // still running after the time limit: killed
    OutputTooLong,  // it wrote more than maxOutputBytes: killed
};

struct ProgramOutcome {
    ProgramEnd end = ProgramEnd::NotStarted;
    int exitStatus = -1;
    std::error_code error;
    std::string output;  // its standard output
    std::string errors;  // the start of its standard error
    bool Succeeded() const { return end == ProgramEnd::Exited && exitStatus == 0; }
};

// A program that runs while this one goes on, so that several can run at once. Destroyed
// before Finish, it is killed and waited for.
class RunningProgram {
  public:
    RunningProgram() = default;
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    std::error_code Start(const ProgramRun& run);
    // Gives it its input, reads its outputs and waits for its end, within the time limit
    // counted from Start.
    ProgramOutcome Finish();

  private:
    ProgramRun run_;
    long long deadline_ = 0;  // steady clock, in milliseconds
    NativeHandle pid_ = -1;   // the process
    NativeHandle input_ = -1, output_ = -1, errors_ = -1;
};

// Runs the program to its end (or its limits).
ProgramOutcome RunProgram(const ProgramRun& run);

}  // namespace platform
