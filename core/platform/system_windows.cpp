// What the program asks of Windows: Win32 calls on UTF-16 names, the program's own names being
// UTF-8 throughout.
#include "platform/windows_api.h"
// After windows.h.
#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <psapi.h>
#include <shellapi.h>
#include <shlobj.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>

#include "platform/system.h"
#include "platform/windows_errors.h"

namespace platform {

namespace {

HANDLE Native(NativeHandle handle) { return reinterpret_cast<HANDLE>(handle); }
NativeHandle Kept(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE || handle == nullptr
               ? -1
               : reinterpret_cast<NativeHandle>(handle);
}

std::wstring Wide(const std::filesystem::path& path) {
    return path.empty() ? std::wstring(L".") : path.wstring();
}

FileState FromInformation(const BY_HANDLE_FILE_INFORMATION& info) {
    FileState state;
    state.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Directory
                                                                    : FileKind::Regular;
    state.device = info.dwVolumeSerialNumber;
    state.node = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    // Windows has no mode bits: what the read-only attribute leaves of the usual ones.
    const bool readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    state.permissions = state.kind == FileKind::Directory ? 0777 : readOnly ? 0444 : 0666;
    state.links = info.nNumberOfLinks;
    state.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return state;
}

FileState StateOfHandle(HANDLE handle) {
    FileState state;
    const DWORD type = ::GetFileType(handle);
    if (type == FILE_TYPE_DISK) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileInformationByHandle(handle, &info)) return FromInformation(info);
        return state;
    }
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR) return state;
    // A pipe, console or device: it has no number; its handle tells it from another.
    state.kind = FileKind::Other;
    state.device = 0;
    state.node = reinterpret_cast<std::uintptr_t>(handle);
    return state;
}

HANDLE OpenForState(const std::filesystem::path& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens folders as well; no access right is needed to read the
    // state of a file.
    return ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH;
}

std::error_code WriteAll(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return LastWindowsError();
        bytes.remove_prefix(written);
    }
    return {};
}

// Reads the whole file `handle` from its start and hands each block to `write`; the total read.
template <typename Write>
std::error_code ReadAll(HANDLE handle, Write write, std::uint64_t& total) {
    total = 0;
    char buffer[1 << 16];
    for (;;) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(total);
        at.OffsetHigh = static_cast<DWORD>(total >> 32);
        DWORD n = 0;
        if (!::ReadFile(handle, buffer, sizeof buffer, &n, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF) return {};
            return LastWindowsError();
        }
        if (n == 0) return {};
        if (const auto error = write(std::string_view(buffer, n))) return error;
        total += n;
    }
}

std::string Utf8(const wchar_t* text, int length = -1) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    if (length < 0) result.pop_back();  // the terminating null
    return result;
}

std::filesystem::path KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR folder = nullptr;
    std::filesystem::path result;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder)))
        result = std::filesystem::path(folder);
    ::CoTaskMemFree(folder);
    return result;
}

// An absolute path from the environment variable `name`; empty otherwise.
std::filesystem::path AbsoluteFromEnvironment(const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    if (value == nullptr || *value == L'\0') return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

bool outputWasClosed = false;

}  // namespace

FileState StateOf(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    const HANDLE handle = OpenForState(path);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD cause = ::GetLastError();
        if (!IsMissing(cause)) error = WindowsError(cause);
        return {};
    }
    const FileState state = StateOfHandle(handle);
    ::CloseHandle(handle);
    return state;
}

FileState StandardOutputState() {
    const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return {};
    return StateOfHandle(handle);
}

std::error_code CheckWritable(const std::filesystem::path& path) {
    const std::wstring name = Wide(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastWindowsError();
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!folder && (attributes & FILE_ATTRIBUTE_READONLY))
        return std::make_error_code(std::errc::permission_denied);
    // The access lists decide: the file, or the folder, opened for what a writer does there.
    const HANDLE handle =
        ::CreateFileW(name.c_str(), folder ? FILE_ADD_FILE : FILE_WRITE_DATA,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, folder ? FILE_FLAG_BACKUP_SEMANTICS : 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD cause = ::GetLastError();
        // Another program holding the file open is no refusal: the writer meets it later.
        if (cause == ERROR_SHARING_VIOLATION) return {};
        return WindowsError(cause);
    }
    ::CloseHandle(handle);
    return {};
}

bool HasExtendedAttributes(const std::filesystem::path&) {
    // Every Windows file has an access list, which the writer's copy inherits from its folder.
    return false;
}

std::size_t MaxNameLength(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(Wide(folder), error);
    const std::filesystem::path root = absolute.root_path();
    DWORD longest = 0;
    if (error ||
        !::GetVolumeInformationW(root.wstring().c_str(), nullptr, 0, nullptr, &longest, nullptr,
                                 nullptr, 0) ||
        longest == 0)
        return 255;
    // In UTF-16 units, as the native names the writer measures.
    return longest;
}

std::optional<std::uint64_t> FreeSpace(const std::filesystem::path& folder) {
    ULARGE_INTEGER available{};
    if (!::GetDiskFreeSpaceExW(Wide(folder).c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return available.QuadPart;
}

// Files carry no owner number here: every file is the user's own.
std::uint32_t EffectiveUser() { return 0; }

bool MayChangeAnyOwner() { return false; }

OutputFile::~OutputFile() {
    if (handle_ != -1) ::CloseHandle(Native(handle_));
}

OutputFile::OutputFile(OutputFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (handle_ != -1) ::CloseHandle(Native(handle_));
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

std::error_code OutputFile::CreateNew(const std::filesystem::path& path, bool) {
    // Shared for deletion, so that the finished file can be renamed while still open. The
    // access list comes from the folder: the user's own folders are his alone already.
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastWindowsError();
    handle_ = Kept(handle);
    return {};
}

std::error_code OutputFile::OpenExisting(const std::filesystem::path& path,
                                         const FileState& expected, int readerWaitMs) {
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int waited = 0;; waited += 10) {
        handle =
            ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_PIPE_BUSY ||
            waited >= readerWaitMs)
            break;
        ::Sleep(10);
    }
    if (handle == INVALID_HANDLE_VALUE) return LastWindowsError();
    const FileState state = StateOfHandle(handle);
    if (state.kind != FileKind::Other || expected.kind != FileKind::Other) {
        ::CloseHandle(handle);
        return std::make_error_code(std::errc::file_exists);
    }
    handle_ = Kept(handle);
    return {};
}

std::error_code OutputFile::OpenInPlace(const std::filesystem::path& path,
                                        const FileState& expected) {
    const HANDLE handle = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return LastWindowsError();
    const FileState state = StateOfHandle(handle);
    if (!state.SameFileAs(expected) || state.kind != FileKind::Regular) {
        ::CloseHandle(handle);
        return std::make_error_code(std::errc::file_exists);
    }
    handle_ = Kept(handle);
    return {};
}

std::error_code OutputFile::CreateAnonymous() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return LastWindowsError();
    wchar_t name[MAX_PATH + 1];
    if (::GetTempFileNameW(folder, L"cjr", 0, name) == 0) return LastWindowsError();
    // Removed by the system when its last handle is closed, even when the process is killed.
    const HANDLE handle =
        ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const auto error = LastWindowsError();
        ::DeleteFileW(name);
        return error;
    }
    handle_ = Kept(handle);
    return {};
}

std::error_code OutputFile::Write(std::string_view bytes) {
    return WriteAll(Native(handle_), bytes);
}

FileState OutputFile::State() const { return StateOfHandle(Native(handle_)); }

std::error_code OutputFile::CopyContentTo(OutputFile& target, bool replace) {
    const HANDLE out = Native(target.handle_);
    std::uint64_t total = 0;
    if (replace) {
        LARGE_INTEGER start{};
        if (!::SetFilePointerEx(out, start, nullptr, FILE_BEGIN)) return LastWindowsError();
    }
    if (const auto error = ReadAll(
            Native(handle_), [&](std::string_view block) { return WriteAll(out, block); }, total))
        return error;
    if (!replace) return {};
    return ::SetEndOfFile(out) ? std::error_code() : LastWindowsError();
}

std::error_code OutputFile::CopyContentToStandardOutput() {
    std::uint64_t total = 0;
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    return ReadAll(
        Native(handle_), [&](std::string_view block) { return WriteAll(out, block); }, total);
}

std::error_code OutputFile::SyncToDisk() {
    return ::FlushFileBuffers(Native(handle_)) ? std::error_code() : LastWindowsError();
}

std::error_code OutputFile::CopyAttributes(const FileState& model) {
    // Of the permission bits, Windows keeps one: whether the owner may write.
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(Native(handle_), FileBasicInfo, &info, sizeof info))
        return LastWindowsError();
    const DWORD before = info.FileAttributes;
    if (model.permissions & 0200)
        info.FileAttributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    else
        info.FileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (info.FileAttributes == before) return {};
    if (info.FileAttributes == 0) info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(Native(handle_), FileBasicInfo, &info, sizeof info)
               ? std::error_code()
               : LastWindowsError();
}

std::error_code OutputFile::Close() {
    const HANDLE handle = Native(std::exchange(handle_, -1));
    return ::CloseHandle(handle) ? std::error_code() : LastWindowsError();
}

std::error_code RenameReplacing(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
    // Written through: the new name is on the disk when this returns, as SyncFolder makes it
    // elsewhere.
    if (::MoveFileExW(from.wstring().c_str(), to.wstring().c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return LastWindowsError();
}

void SyncFolder(const std::filesystem::path&) {
    // The renames were written through (RenameReplacing); Windows cannot flush a folder.
}

FolderLock::~FolderLock() {
    if (handle_ != -1) {
        ::ReleaseMutex(Native(handle_));
        ::CloseHandle(Native(handle_));
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

std::error_code FolderLock::Lock(const std::filesystem::path& folder) {
    // Windows locks ranges of files, not folders: the lock is a mutex of the session named
    // after the folder's volume and number, which every writer of the folder finds. A writer
    // that dies releases it, as a lock on a file is released.
    const HANDLE directory = OpenForState(folder);
    if (directory == INVALID_HANDLE_VALUE) return LastWindowsError();
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(directory, &info);
    const auto cause = LastWindowsError();
    ::CloseHandle(directory);
    if (!known) return cause;
    wchar_t name[96];
    std::swprintf(name, 96, L"Local\\conjer-folder-%08lx-%08lx%08lx",
                  static_cast<unsigned long>(info.dwVolumeSerialNumber),
                  static_cast<unsigned long>(info.nFileIndexHigh),
                  static_cast<unsigned long>(info.nFileIndexLow));
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
    if (mutex == nullptr) return LastWindowsError();
    const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        const auto error = LastWindowsError();
        ::CloseHandle(mutex);
        return error;
    }
    handle_ = Kept(mutex);
    return {};
}

bool ProcessAlive(unsigned long id) {
    if (id == 0) return false;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (process == nullptr) return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool alive = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return alive;
}

namespace {

// The files to remove when the console asks the process to end: fixed storage, read by the
// handler, which Windows runs in a thread of its own.
constexpr int Slots = 8;
constexpr int LongestName = 1024;
wchar_t removals[Slots][LongestName];
std::atomic<bool> used[Slots];
std::atomic<int> deferrals{0};
std::atomic<bool> handlerInstalled{false};

BOOL WINAPI RemoveAndEnd(DWORD) {
    // Steps that must be done together are left to finish first (a little while: Windows ends
    // a closing console's processes after five seconds).
    for (int waited = 0; deferrals.load() > 0 && waited < 3000; waited += 10) ::Sleep(10);
    for (int i = 0; i < Slots; ++i)
        if (used[i].load()) ::DeleteFileW(removals[i]);
    return FALSE;  // then the usual end
}

}  // namespace

bool RemoveOnTermination(const std::filesystem::path& file) {
    const std::wstring& text = file.native();
    if (text.size() >= LongestName) return false;
    if (!handlerInstalled.exchange(true)) ::SetConsoleCtrlHandler(RemoveAndEnd, TRUE);
    for (int i = 0; i < Slots; ++i) {
        if (used[i].load()) continue;
        std::wmemcpy(removals[i], text.c_str(), text.size() + 1);
        bool expected = false;
        if (used[i].compare_exchange_strong(expected, true)) return true;
    }
    return false;
}

void KeepOnTermination(const std::filesystem::path& file) {
    for (int i = 0; i < Slots; ++i)
        if (used[i].load() && file.native() == removals[i]) used[i].store(false);
}

TerminationDeferred::TerminationDeferred() { ++deferrals; }

TerminationDeferred::~TerminationDeferred() { --deferrals; }

void ReopenClosedStandardStreams() {
    constexpr DWORD Streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int number = 0; number <= 2; ++number) {
        const HANDLE handle = ::GetStdHandle(Streams[number]);
        const bool closed = handle == nullptr || handle == INVALID_HANDLE_VALUE ||
                            _get_osfhandle(number) == -1 || _get_osfhandle(number) == -2;
        if (closed) {
            if (number == 1) outputWasClosed = true;
            std::FILE* stream = number == 0 ? stdin : number == 1 ? stdout : stderr;
            (void)std::freopen("NUL", number == 0 ? "rb" : "wb", stream);
        }
        // Bytes as they are: a line written ends as the program ends it.
        _setmode(number, _O_BINARY);
    }
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
}

bool StandardOutputWasClosed() { return outputWasClosed; }

unsigned long ProcessId() { return ::GetCurrentProcessId(); }

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr)
        return argc <= 1 ? std::vector<std::string>()
                         : std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
    ::LocalFree(words);
    return arguments;
}

std::filesystem::path ExecutablePath() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        if (name.size() >= 32768) return {};
        name.resize(name.size() * 2);
    }
}

void* LoadModule(const std::filesystem::path& file, std::string& reason) {
    // The module's own folder is searched for the libraries it needs.
    const HMODULE module =
        ::LoadLibraryExW(file.wstring().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr) {
        const DWORD cause = ::GetLastError();
        reason = file.string() + ": " + WindowsError(cause).message();
    }
    return reinterpret_cast<void*>(module);
}

void* ModuleFunction(void* module, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

LocalDate Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

bool SharedStickyFolder(const std::filesystem::path&) { return false; }

bool LinkFollowAllowed(const std::filesystem::path& link) {
    return ::GetFileAttributesW(Wide(link).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::filesystem::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment(L"USERPROFILE"); !home.empty()) return home;
    return KnownFolder(FOLDERID_Profile);
}

std::filesystem::path UserDataFolder() {
    // %APPDATA% first, so that a test can give a program a folder of its own.
    if (auto data = AbsoluteFromEnvironment(L"APPDATA"); !data.empty()) return data;
    return KnownFolder(FOLDERID_RoamingAppData);
}

std::error_code CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    // Created with the access list of the folder above: the user's own profile is his alone.
    if (folder.empty()) return {};
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return {};
    if (const auto parent = folder.parent_path(); parent != folder && !parent.empty()) {
        if (auto e = CreateOwnerOnlyFolders(parent)) return e;
    }
    if (!::CreateDirectoryW(folder.wstring().c_str(), nullptr) &&
        ::GetLastError() != ERROR_ALREADY_EXISTS)
        return LastWindowsError();
    return {};
}

std::uint64_t PeakMemoryBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PeakWorkingSetSize;
}

bool IsTerminal(std::FILE* stream) {
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    if (handle == -1 || handle == -2) return false;
    DWORD mode = 0;
    return ::GetFileType(Native(handle)) == FILE_TYPE_CHAR &&
           ::GetConsoleMode(Native(handle), &mode);
}

// Windows reports both as errors of the write already: ERROR_NO_DATA for a pipe whose reader
// has gone, ERROR_DISK_FULL past a quota. No signal ends the process.
void ReportBrokenPipeAsError() {}

void ReportFileSizeLimitAsError() {}

void EndAsBrokenPipe() {
    std::fflush(nullptr);
    ::ExitProcess(ERROR_NO_DATA);
}

}  // namespace platform
