/*
 * Wraps Linux calls for writing output files with care: look at a target, create or open a file,
 * write and copy through a raw descriptor, sync, rename, then sync the folder. OutputFile and
 * FolderLock each own one descriptor, with -1 for none. The fallible file steps return errno as an
 * error_code, while queries fall back to an empty or default value. Paths of unfinished files sit
 * in a fixed static table that the signal handler reads, so a file is registered with
 * RemoveOnTermination and taken off with KeepOnTermination. ReopenClosedStandardStreams has to run
 * before other files are opened.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/system.h"

namespace platform {

namespace {

// Reads errno, so it must come before any further call that could change it. Where a descriptor
// has to be closed after a failure, the error is saved first.
std::error_code LastError() { return {errno, std::generic_category()}; }

FileState FromStat(const struct stat& s) {
    FileState state;
    state.kind = S_ISREG(s.st_mode)   ? FileKind::Regular
                 : S_ISDIR(s.st_mode) ? FileKind::Directory
                                      : FileKind::Other;
    state.device = s.st_dev;
    state.node = s.st_ino;
    // Keeps the set-user-ID, set-group-ID and sticky bits along with the nine access bits, and
    // drops the file type.
    state.permissions = s.st_mode & 07777;
    state.owner = s.st_uid;
    state.group = s.st_gid;
    state.links = s.st_nlink;
    state.size = static_cast<std::uint64_t>(s.st_size);
    return state;
}

// write may accept only part of the bytes: if it takes 6 of 10, the next round offers the last 4.
// An interrupted call is repeated, any other error ends the loop, and an empty view writes
// nothing.
std::error_code WriteAll(int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(handle, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// Reads the whole file `handle` from its start and hands each block to `write`; the total read.
template <typename Write>
std::error_code ReadAll(int handle, Write write, std::uint64_t& total) {
    total = 0;
    char buffer[1 << 16];
    for (;;) {
        // pread takes its own offset and leaves the file position alone, so a file still being
        // written can be read back without disturbing later writes. A file of 100000 bytes comes
        // as blocks of 65536 and 34464, then a read of 0 ends the loop.
        const ssize_t n = ::pread(handle, buffer, sizeof buffer, static_cast<off_t>(total));
        if (n < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        if (n == 0) return {};
        if (const auto error = write(std::string_view(buffer, static_cast<std::size_t>(n))))
            return error;
        total += static_cast<std::uint64_t>(n);
    }
}

// Has to be remembered, because once the stream is reopened on /dev/null the descriptor looks like
// any open one.
bool outputWasClosed = false;

}  // namespace

FileState StateOf(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    struct stat s {};
    if (::stat(path.c_str(), &s) == 0) return FromStat(s);
    // A missing file is an expected answer, not a failure: the caller gets a default state and no
    // error.
    if (errno != ENOENT) error = LastError();
    return {};
}

FileState StandardOutputState() {
    struct stat s {};
    if (::fstat(STDOUT_FILENO, &s) == 0) return FromStat(s);
    return {};
}

std::error_code CheckWritable(const std::filesystem::path& path) {
    // AT_EACCESS checks with the effective user and group, the ones that count when the file is
    // opened; plain access checks use the real ones. An empty path stands for the current folder,
    // here and in the folder functions below.
    if (::faccessat(AT_FDCWD, path.empty() ? "." : path.c_str(), W_OK, AT_EACCESS) == 0) return {};
    return LastError();
}

bool HasExtendedAttributes(const std::filesystem::path& path) {
    // With a null buffer and size 0 the call only returns the length of the name list. A failure
    // gives -1 and counts as no attributes.
    const ssize_t n = ::listxattr(path.c_str(), nullptr, 0);
    return n > 0;
}

std::size_t MaxNameLength(const std::filesystem::path& folder) {
    const long n = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    // pathconf returns -1 both on failure and when there is no fixed limit; 255 serves for either.
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& folder) {
    struct statvfs s {};
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &s) != 0) return std::nullopt;
    // f_bavail leaves out the blocks reserved for the superuser. The count is widened before
    // multiplying: 1000 blocks of 4096 bytes give 4096000.
    return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
}

std::uint32_t EffectiveUser() { return ::geteuid(); }

bool MayChangeAnyOwner() { return ::geteuid() == 0; }

OutputFile::~OutputFile() {
    if (handle_ >= 0) ::close(handle_);
}

// The source is left with -1, so just one object closes the descriptor.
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
    // O_EXCL fails if the name exists, even as a dangling link, so nothing already there is
    // overwritten. Reading is allowed too because CopyContentTo reads the file back. The umask may
    // still take bits from the mode.
    handle_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    return handle_ < 0 ? LastError() : std::error_code();
}

std::error_code OutputFile::OpenExisting(const std::filesystem::path& path,
                                         const FileState& expected, int readerWaitMs) {
    int handle;
    // Without O_NONBLOCK, opening a pipe that nobody reads would wait for ever; a reader that is
    // starting gets a little time to open it.
    for (int waited = 0;; waited += 10) {
        do handle = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        while (handle < 0 && errno == EINTR);
        // ENXIO means that the pipe has no reader yet. With readerWaitMs 25 there are attempts at
        // 0, 10, 20 and 30, then the error is returned.
        if (handle >= 0 || errno != ENXIO || waited >= readerWaitMs) break;
        ::usleep(10000);
    }
    if (handle < 0) return LastError();
    struct stat s {};
    // The check is made on the open descriptor, since the path may have come to name another file
    // after `expected` was taken. Regular files and folders are refused here; OpenInPlace takes
    // the regular ones.
    if (::fstat(handle, &s) != 0 || !FromStat(s).SameFileAs(expected) ||
        FromStat(s).kind != FileKind::Other) {
        ::close(handle);
        return std::make_error_code(std::errc::file_exists);
    }
    const int flags = ::fcntl(handle, F_GETFL);
    // Left non-blocking, a full pipe would make write fail with EAGAIN, which WriteAll reports as
    // an error instead of waiting.
    if (flags < 0 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const auto error = LastError();
        ::close(handle);
        return error;
    }
    handle_ = handle;
    return {};
}

std::error_code OutputFile::OpenInPlace(const std::filesystem::path& path,
                                        const FileState& expected) {
    int handle;
    // There is no O_TRUNC: the old content stays until the identity check has passed, and
    // CopyContentTo cuts the length at the end. O_NONBLOCK keeps the open from hanging if the path
    // now names a pipe.
    do handle = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (handle < 0 && errno == EINTR);
    if (handle < 0) return LastError();
    struct stat s {};
    if (::fstat(handle, &s) != 0 || !FromStat(s).SameFileAs(expected) ||
        FromStat(s).kind != FileKind::Regular) {
        ::close(handle);
        return std::make_error_code(std::errc::file_exists);
    }
    handle_ = handle;
    return {};
}

std::error_code OutputFile::CreateAnonymous() {
    const char* folder = std::getenv("TMPDIR");
    if (folder == nullptr || *folder == '\0') folder = "/tmp";
    // O_TMPFILE takes a folder, not a file name. The file has no entry there, so it vanishes with
    // its last descriptor.
    handle_ = ::open(folder, O_RDWR | O_TMPFILE | O_CLOEXEC, 0600);
    if (handle_ >= 0) return {};
    // A file system without unnamed files: a named one, removed at once.
    std::string name = std::string(folder) + "/conjer-XXXXXX";
    handle_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (handle_ < 0) return LastError();
    ::unlink(name.c_str());
    return {};
}

std::error_code OutputFile::Write(std::string_view bytes) { return WriteAll(handle_, bytes); }

FileState OutputFile::State() const {
    struct stat s {};
    if (::fstat(handle_, &s) != 0) return {};
    return FromStat(s);
}

std::error_code OutputFile::CopyContentTo(OutputFile& target, bool replace) {
    std::uint64_t total = 0;
    // Replacing writes over the target from its start; otherwise the blocks go in at the target's
    // current position.
    if (replace && ::lseek(target.handle_, 0, SEEK_SET) < 0) return LastError();
    if (const auto error = ReadAll(
            handle_, [&](std::string_view block) { return WriteAll(target.handle_, block); },
            total))
        return error;
    if (!replace) return {};
    // Cuts off what remains of longer old content: 4 new bytes over 10 old ones leave a file of 4.
    return ::ftruncate(target.handle_, static_cast<off_t>(total)) == 0 ? std::error_code()
                                                                       : LastError();
}

// Writes straight to the descriptor, past the buffer of stdout, so text still held in that buffer
// comes out later.
std::error_code OutputFile::CopyContentToStandardOutput() {
    std::uint64_t total = 0;
    return ReadAll(
        handle_, [](std::string_view block) { return WriteAll(STDOUT_FILENO, block); }, total);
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
    // The member is cleared before closing, so the destructor cannot close the same number again,
    // even after an error.
    const int handle = std::exchange(handle_, -1);
    // After an interrupted close the descriptor is already released on this system.
    return ::close(handle) == 0 || errno == EINTR ? std::error_code() : LastError();
}

std::error_code RenameReplacing(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

// Makes earlier renames in the folder durable. It is a best effort, and failures are not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    (void)::fsync(handle);
    ::close(handle);
}

FolderLock::~FolderLock() {
    if (handle_ >= 0) ::close(handle_);  // releases the lock
}

FolderLock::FolderLock(FolderLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

std::error_code FolderLock::Lock(const std::filesystem::path& folder) {
    // O_CLOEXEC matters for the lock: flock belongs to the open file, so a program started
    // meanwhile would otherwise inherit the descriptor and keep the folder locked.
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return LastError();
    int result;
    do result = ::flock(handle, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const auto error = LastError();
        ::close(handle);
        return error;
    }
    // Stored only once the lock is held, so a handle other than -1 means that the folder is
    // locked.
    handle_ = handle;
    return {};
}

bool ProcessAlive(unsigned long id) {
    // To kill, 0 and negative numbers mean groups of processes. Without the upper bound,
    // 4294967295 would become -1, which addresses every process it may signal.
    if (id == 0 || id > static_cast<unsigned long>(INT_MAX)) return false;
    // Signal 0 delivers nothing and only checks. EPERM means that the process exists but belongs
    // to someone else.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

namespace {

// The files to remove on a termination signal: fixed storage, read by the signal handler.
constexpr int Slots = 8;
char removals[Slots][PATH_MAX];
std::atomic<bool> used[Slots];
constexpr int TerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The signal is blocked while its handler runs, so the raised one stays pending and ends the
// process on return. The parent thus sees death by that signal, not an ordinary exit.
extern "C" void RemoveAndEnd(int signal) {
    for (int i = 0; i < Slots; ++i)
        if (used[i].load()) ::unlink(removals[i]);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Checked at each new file: the handler comes back where the default was set again since.
void InstallHandler() {
    for (const int signal : TerminationSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0) continue;
        // A signal the program was told to ignore (nohup) or handles itself stays so.
        if (old.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        // Blocks the other termination signals too, so that a second one cannot interrupt the
        // removal.
        for (const int other : TerminationSignals) sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace

// Returns false when the path is too long or all 8 slots are taken; the file is then not removed
// on a signal.
bool RemoveOnTermination(const std::filesystem::path& file) {
    const std::string& text = file.native();
    if (text.size() >= PATH_MAX) return false;
    InstallHandler();
    for (int i = 0; i < Slots; ++i) {
        if (used[i].load()) continue;
        std::memcpy(removals[i], text.c_str(), text.size() + 1);
        bool expected = false;
        // The flag is raised only after the whole path is in place, so a signal during the copy
        // skips the slot instead of reading half a name.
        if (used[i].compare_exchange_strong(expected, true)) return true;
    }
    return false;
}

// Compares the text of the paths, so `file` must be spelled as it was when registered.
void KeepOnTermination(const std::filesystem::path& file) {
    for (int i = 0; i < Slots; ++i)
        if (used[i].load() && file.native() == removals[i]) used[i].store(false);
}

// The old mask is kept as raw storage in saved_ and read back as a sigset_t, so its size is
// limited at build time.
static_assert(sizeof(sigset_t) <= 256);

// Holds the termination signals back for the calling thread; one that arrives stays pending until
// the mask is restored. As the previous mask is put back, an inner object does not end the
// deferral of an outer one.
TerminationDeferred::TerminationDeferred() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : TerminationSignals) sigaddset(&set, signal);
    ::pthread_sigmask(SIG_BLOCK, &set, reinterpret_cast<sigset_t*>(saved_));
}

TerminationDeferred::~TerminationDeferred() {
    ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(saved_), nullptr);
}

void ReopenClosedStandardStreams() {
    // Goes upwards because open returns the lowest free number. A stream left closed would give
    // its number to the next file opened, and output meant for the stream would land in that file.
    for (int handle = 0; handle <= 2; ++handle) {
        if (::fcntl(handle, F_GETFD) >= 0 || errno != EBADF) continue;
        if (handle == STDOUT_FILENO) outputWasClosed = true;
        // The lowest free number is the one just found closed.
        const int opened = ::open("/dev/null", handle == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != handle) ::close(opened);
    }
}

bool StandardOutputWasClosed() { return outputWasClosed; }

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // With argc 0 the range below would start after its end. With argc 3 the result holds two
    // words, the program's name being left out.
    if (argc <= 1) return {};
    return {argv + 1, argv + argc};
}

std::filesystem::path ExecutablePath() {
    // Linux names the running executable in /proc.
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

void* LoadModule(const std::filesystem::path& file, std::string& reason) {
    // RTLD_NOW makes unresolved functions fail here, with a reason to report, rather than at their
    // first call.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = ::dlerror();
        reason = error != nullptr ? error : file.string();
    }
    return module;
}

void* ModuleFunction(void* module, const char* name) { return ::dlsym(module, name); }

LocalDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) return {};
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 become year 2000, month 1.
    return {local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
            static_cast<unsigned>(local.tm_mday)};
}

bool SharedStickyFolder(const std::filesystem::path& folder) {
    struct stat state {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &state) != 0) return false;
    // Both bits are needed, as in mode 1777: anyone may create files there, but the sticky bit
    // restricts who may remove or rename them.
    return (state.st_mode & S_ISVTX) && (state.st_mode & S_IWOTH);
}

// In a sticky folder open to all, a link is followed only if it belongs to the effective user or
// to the folder's owner. Elsewhere every link may be followed; a path that cannot be examined
// gives false.
bool LinkFollowAllowed(const std::filesystem::path& link) {
    struct stat linkState {};
    if (::lstat(link.c_str(), &linkState) != 0) return false;
    if (!S_ISLNK(linkState.st_mode)) return true;
    const std::filesystem::path folder =
        link.parent_path().empty() ? std::filesystem::path(".") : link.parent_path();
    struct stat folderState {};
    if (::stat(folder.c_str(), &folderState) != 0) return false;
    const bool stickyForAll = (folderState.st_mode & S_ISVTX) && (folderState.st_mode & S_IWOTH);
    return !stickyForAll || linkState.st_uid == ::geteuid() ||
           linkState.st_uid == folderState.st_uid;
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? std::filesystem::path(home) : std::filesystem::path();
}

std::filesystem::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
    // A relative HOME would put the data under whatever folder the program runs in.
    const std::filesystem::path home = HomeFolder();
    return home.is_absolute() ? home / ".local" / "share" : std::filesystem::path();
}

std::error_code CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    // Parents come first: for a/b/c it makes a, a/b, then a/b/c. The root is its own parent, which
    // ends the recursion. Folders already there keep their permissions.
    if (const auto parent = folder.parent_path(); parent != folder) {
        if (auto e = CreateOwnerOnlyFolders(parent)) return e;
    }
    // EEXIST is accepted because another process may create the folder after the check above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
    return {};
}

std::uint64_t PeakMemoryBytes() {
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

bool IsTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) != 0; }

// With the signal ignored, a write to a pipe without a reader fails with EPIPE, which WriteAll
// returns.
void ReportBrokenPipeAsError() { std::signal(SIGPIPE, SIG_IGN); }

// A write past the limit then fails with EFBIG instead of ending the process.
void ReportFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

void EndAsBrokenPipe() {
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    // Reached only if the signal did not end the process, for example while it is blocked. The
    // status is 128 + 13 = 141, as a shell reports a death by SIGPIPE.
    std::_Exit(128 + SIGPIPE);
}

}  // namespace platform
