// A program for the tests of platform::RunProgram on Windows, where /bin/sh is missing. Its
// first argument says what it does:
//   echo ARG...       writes "[ARG]" for each argument, in UTF-8 (from the UTF-16 command line)
//   copy              copies its input to its output, then "fin\n" to its error output
//   exit N            ends with the status N
//   sleep MS          waits MS milliseconds
//   flood             writes without end
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/system.h"

int main(int argc, char** argv) {
    platform::ReopenClosedStandardStreams();
    const auto arguments = platform::CommandLineArguments(argc, argv);
    if (arguments.empty()) return 2;
    const std::string& what = arguments[0];
    if (what == "echo") {
        for (std::size_t i = 1; i < arguments.size(); ++i)
            std::printf("[%s]", arguments[i].c_str());
        return 0;
    }
    if (what == "copy") {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
            std::fwrite(buffer, 1, n, stdout);
        std::fflush(stdout);
        std::fputs("fin\n", stderr);
        return 3;
    }
    if (what == "exit" && arguments.size() == 2) return std::atoi(arguments[1].c_str());
    if (what == "sleep" && arguments.size() == 2) {
        ::Sleep(static_cast<DWORD>(std::atoi(arguments[1].c_str())));
        return 0;
    }
    if (what == "flood") {
        const std::string line(1000, 'x');
        while (std::fwrite(line.data(), 1, line.size(), stdout) == line.size()) {
        }
        return 0;
    }
    return 2;
}
