#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/system.h"

namespace platform {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

FileState FromStat(const struct stat& s) {
    FileState state;
    state.kind = S_ISREG(s.st_mode)   ? FileKind::Regular
                 : S_ISDIR(s.st_mode) ? FileKind::Directory
                                      : FileKind::Other;
    state.device = s.st_dev;
    state.node = s.st_ino;
    state.permissions = s.st_mode & 07777;
    state.owner = s.st_uid;
    state.group = s.st_gid;
    return state;
}

}  // namespace

FileState StateOf(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    struct stat s {};
    if (::stat(path.c_str(), &s) == 0) return FromStat(s);
    if (errno != ENOENT) error = LastError();
    return {};
}

FileState StandardOutputState() {
    struct stat s {};
    if (::fstat(STDOUT_FILENO, &s) == 0) return FromStat(s);
    return {};
}

OutputFile::~OutputFile() {
    if (handle_ >= 0) ::close(handle_);
}

OutputFile::OutputFile(OutputFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) ::close(handle_);
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

std::error_code OutputFile::CreateNew(const std::filesystem::path& path, bool ownerOnly) {
    const mode_t mode = ownerOnly ? 0600 : 0666;
    handle_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    return handle_ < 0 ? LastError() : std::error_code();
}

std::error_code OutputFile::OpenExisting(const std::filesystem::path& path,
                                         const FileState& expected) {
    int handle;
    do handle = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    while (handle < 0 && errno == EINTR);
    if (handle < 0) return LastError();
    struct stat s {};
    if (::fstat(handle, &s) != 0 || !FromStat(s).SameFileAs(expected) ||
        FromStat(s).kind != FileKind::Other) {
        ::close(handle);
        return std::make_error_code(std::errc::file_exists);
    }
    handle_ = handle;
    return {};
}

std::error_code OutputFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(handle_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

std::error_code OutputFile::SyncToDisk() {
    return ::fsync(handle_) == 0 ? std::error_code() : LastError();
}

std::error_code OutputFile::CopyAttributes(const FileState& model) {
    struct stat s {};
    if (::fstat(handle_, &s) != 0) return LastError();
    // Refused to an ordinary user for another owner, or a group he is not in; the permission
    // bits are copied all the same. Changing the owner clears set-user-ID bits: owner first.
    if (s.st_uid != model.owner || s.st_gid != model.group)
        (void)::fchown(handle_, model.owner, model.group);
    return ::fchmod(handle_, model.permissions) == 0 ? std::error_code() : LastError();
}

std::error_code OutputFile::Close() {
    const int handle = std::exchange(handle_, -1);
    // After an interrupted close the descriptor is already released on this system.
    return ::close(handle) == 0 || errno == EINTR ? std::error_code() : LastError();
}

void SyncFolder(const std::filesystem::path& folder) {
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    (void)::fsync(handle);
    ::close(handle);
}

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

std::filesystem::path ExecutablePath() {
    // Linux names the running executable in /proc.
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) : std::filesystem::path();
}

std::filesystem::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / ".local" / "share";
}

std::error_code CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    if (const auto parent = folder.parent_path(); parent != folder) {
        if (auto e = CreateOwnerOnlyFolders(parent)) return e;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
    return {};
}

std::uint64_t PeakMemoryBytes() {
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

bool IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

void ReportBrokenPipeAsError() { std::signal(SIGPIPE, SIG_IGN); }

void EndAsBrokenPipe() {
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

}  // namespace platform
