// Programs started by this one, on Windows: CreateProcessW with pipes, read by threads while
// the process is waited for within its time limit.
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/system.h"
#include "platform/windows_api.h"
#include "platform/windows_errors.h"

namespace platform {

namespace {

constexpr std::size_t MaxErrorBytes = 4096;

HANDLE Native(NativeHandle handle) { return reinterpret_cast<HANDLE>(handle); }

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CloseKept(NativeHandle& handle) {
    if (handle != -1) ::CloseHandle(Native(handle));
    handle = -1;
}

bool IsExecutableFile(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.wstring().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A word of the command line as the C runtime of the program started splits it again:
// backslashes are doubled only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& word) {
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += word;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            line.append(backslashes * 2 + 1, L'\\');
        else
            line.append(backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

// Both ends of a pipe; the end that the child gets is inherited, the other is not.
struct Pipe {
    HANDLE read = nullptr, write = nullptr;
    std::error_code Open(bool childReads) {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        if (!::CreatePipe(&read, &write, &inherited, 0)) return LastWindowsError();
        ::SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
        return {};
    }
    ~Pipe() {
        if (read != nullptr) ::CloseHandle(read);
        if (write != nullptr) ::CloseHandle(write);
    }
};

// Reads what the pipe holds without waiting; false at its end (every writer gone).
bool ReadAvailable(HANDLE pipe, std::string& into, std::size_t limit, bool& tooLong,
                   bool& readSome) {
    DWORD waiting = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) return false;
    if (waiting == 0) return true;
    char buffer[65536];
    DWORD n = 0;
    if (!::ReadFile(pipe, buffer, std::min<DWORD>(waiting, sizeof buffer), &n, nullptr))
        return false;
    readSome = true;
    const std::size_t room = limit > into.size() ? limit - into.size() : 0;
    if (n > room) tooLong = true;
    into.append(buffer, std::min<std::size_t>(room, n));
    return true;
}

}  // namespace

std::filesystem::path FindProgram(std::string_view name) {
    if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos) return {};
    std::filesystem::path file(std::u8string(name.begin(), name.end()));
    const bool hasExtension = file.has_extension();
    const wchar_t* path = ::_wgetenv(L"PATH");
    std::wstring_view folders = path ? path : L"";
    while (!folders.empty()) {
        const std::size_t semicolon = folders.find(L';');
        const std::filesystem::path folder(std::wstring(folders.substr(0, semicolon)));
        // An empty entry or a relative one would name the working folder: not followed.
        if (folder.is_absolute()) {
            // Only programs the system starts itself: never a script that needs a shell.
            for (const wchar_t* extension : {L"", L".exe", L".com"}) {
                if (hasExtension != (*extension == L'\0')) continue;
                std::filesystem::path candidate = folder / file;
                candidate += extension;
                if (IsExecutableFile(candidate)) return candidate;
            }
        }
        if (semicolon == std::wstring_view::npos) break;
        folders.remove_prefix(semicolon + 1);
    }
    return {};
}

RunningProgram::~RunningProgram() {
    if (pid_ != -1) {
        ::TerminateProcess(Native(pid_), 1);
        ::WaitForSingleObject(Native(pid_), INFINITE);
        CloseKept(pid_);
    }
    CloseKept(input_);
    CloseKept(output_);
    CloseKept(errors_);
}

std::error_code RunningProgram::Start(const ProgramRun& run) {
    if (pid_ != -1) return std::make_error_code(std::errc::device_or_resource_busy);
    run_ = run;
    Pipe in, out, err;
    if (auto e = in.Open(true)) return e;
    if (auto e = out.Open(false)) return e;
    if (auto e = err.Open(false)) return e;

    std::wstring line;
    AppendQuoted(line, run.program.filename().wstring());
    for (const std::string& argument : run.arguments) {
        line += L' ';
        AppendQuoted(
            line, std::filesystem::path(std::u8string(argument.begin(), argument.end())).wstring());
    }

    // Only the three ends of the child are inherited, even while other threads start programs.
    HANDLE inherited[3] = {in.read, out.write, err.write};
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::string storage(size, '\0');
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!::InitializeProcThreadAttributeList(attributes, 1, 0, &size)) return LastWindowsError();
    ::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                sizeof inherited, nullptr, nullptr);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = in.read;
    startup.StartupInfo.hStdOutput = out.write;
    startup.StartupInfo.hStdError = err.write;
    startup.lpAttributeList = attributes;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(
        run.program.wstring().c_str(), line.data(), nullptr, nullptr, TRUE,
        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT, nullptr,
        nullptr, &startup.StartupInfo, &process);
    const auto error = LastWindowsError();
    ::DeleteProcThreadAttributeList(attributes);
    if (!started) return error;
    ::CloseHandle(process.hThread);

    pid_ = reinterpret_cast<NativeHandle>(process.hProcess);
    deadline_ = NowMs() + run.timeLimitMs;
    input_ = reinterpret_cast<NativeHandle>(std::exchange(in.write, nullptr));
    output_ = reinterpret_cast<NativeHandle>(std::exchange(out.read, nullptr));
    errors_ = reinterpret_cast<NativeHandle>(std::exchange(err.read, nullptr));
    return {};
}

ProgramOutcome RunningProgram::Finish() {
    ProgramOutcome outcome;
    if (pid_ == -1) {
        outcome.error = std::make_error_code(std::errc::no_child_process);
        return outcome;
    }
    const HANDLE process = Native(pid_);
    // Anonymous pipes cannot be waited on with the process: the input is written by a thread
    // of its own (its write fails once the program has ended), the outputs are read as they
    // fill.
    std::thread writer([input = Native(input_), rest = std::string_view(run_.input)]() mutable {
        while (!rest.empty()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 16));
            if (!::WriteFile(input, rest.data(), chunk, &written, nullptr)) break;
            rest.remove_prefix(written);
        }
        ::CloseHandle(input);
    });
    input_ = -1;
    bool tooLong = false, errorsTooLong = false, timedOut = false, ended = false;
    while (output_ != -1 || errors_ != -1) {
        if (NowMs() >= deadline_) {
            timedOut = true;
            break;
        }
        bool readSome = false;
        if (output_ != -1 &&
            !ReadAvailable(Native(output_), outcome.output, run_.maxOutputBytes, tooLong, readSome))
            CloseKept(output_);
        if (errors_ != -1 &&
            !ReadAvailable(Native(errors_), outcome.errors, MaxErrorBytes, errorsTooLong, readSome))
            CloseKept(errors_);
        if (tooLong) break;
        if (readSome) continue;
        // Ended with its outputs drained: a child of its own that keeps them is not waited for.
        if (ended) break;
        ended = ::WaitForSingleObject(process, 1) == WAIT_OBJECT_0;
    }
    CloseKept(output_);
    CloseKept(errors_);
    if (!timedOut && !tooLong) {
        const long long left = std::max(0LL, deadline_ - NowMs());
        timedOut = ::WaitForSingleObject(process, static_cast<DWORD>(left)) == WAIT_TIMEOUT;
    }
    if (timedOut || tooLong) ::TerminateProcess(process, 1);
    ::WaitForSingleObject(process, INFINITE);
    writer.join();

    DWORD status = 0;
    ::GetExitCodeProcess(process, &status);
    CloseKept(pid_);
    if (timedOut)
        outcome.end = ProgramEnd::TimedOut;
    else if (tooLong)
        outcome.end = ProgramEnd::OutputTooLong;
    else if (status >= 0xC0000000u) {
        // An exception status (access violation, Ctrl+C...): Windows' counterpart of a signal.
        outcome.end = ProgramEnd::Signalled;
    } else {
        outcome.end = ProgramEnd::Exited;
        outcome.exitStatus = static_cast<int>(status);
    }
    return outcome;
}

ProgramOutcome RunProgram(const ProgramRun& run) {
    RunningProgram program;
    if (const auto error = program.Start(run)) {
        ProgramOutcome outcome;
        outcome.error = error;
        return outcome;
    }
    return program.Finish();
}

}  // namespace platform
