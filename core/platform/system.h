// What the program asks of the operating system beyond the C++ standard library: file states and
// identities, files written to disk for good, the process number, its executable and its peak
// memory, the user's home folder, terminals and broken pipes.
// This header is portable; one source file per system implements it (system_posix.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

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

    bool SameFileAs(const FileState& other) const {
        return kind != FileKind::Missing && other.kind != FileKind::Missing &&
               device == other.device && node == other.node;
    }
};

// The file that `path` leads to, symbolic links followed. A missing file is no error.
FileState StateOf(const std::filesystem::path& path, std::error_code& error);
// The file that the standard output writes to.
FileState StandardOutputState();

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
    // to the file `expected`. Opening a pipe waits until it has a reader.
    std::error_code OpenExisting(const std::filesystem::path& path, const FileState& expected);
    // Writes all of `bytes`.
    std::error_code Write(std::string_view bytes);
    // Returns once the written bytes are on the disk.
    std::error_code SyncToDisk();
    // Gives the file the permission bits of `model` and, where the process may set them, its
    // owner and group.
    std::error_code CopyAttributes(const FileState& model);
    std::error_code Close();

  private:
    int handle_ = -1;
};

// Puts the entries of `folder` (the working directory when empty) on the disk, after a file was
// renamed in it. Best effort: some file systems cannot do it, and the file is already in place.
void SyncFolder(const std::filesystem::path& folder);

unsigned long ProcessId();

// The file of the running executable; empty when the system cannot tell.
std::filesystem::path ExecutablePath();

// The home folder of the user running the program; empty when the system does not tell.
std::filesystem::path HomeFolder();

// Where the user's own data files go: $XDG_DATA_HOME when it is set to an absolute path, else
// ~/.local/share; empty when neither can be told.
std::filesystem::path UserDataFolder();

// Creates the folder and its missing parents, those created readable by their owner only.
std::error_code CreateOwnerOnlyFolders(const std::filesystem::path& folder);

// The most memory the process has held at once so far (its peak resident set), in bytes.
std::uint64_t PeakMemoryBytes();

bool IsTerminal(std::FILE* stream);

// From now on, writing to a pipe whose reader has gone fails with std::errc::broken_pipe
// instead of ending the process.
void ReportBrokenPipeAsError();
// Ends the process as the system ends a writer whose reader has gone: quietly, and seen by a
// shell as the usual end of a pipeline's writer.
[[noreturn]] void EndAsBrokenPipe();

}  // namespace platform
