#pragma once

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// A private X server for one test or benchmark: Xvfb picks a free display
// number itself and writes it to a pipe once it accepts clients, so nothing
// is guessed and nothing is waited for by the clock. Stopped on destruction.
class XvfbServer {
public:
    explicit XvfbServer(const char* screen = "1280x1024x24")
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO); // its notes on busy display numbers
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        char number[16] = {};
        const ssize_t got = pid > 0 ? read(ready[0], number, sizeof number - 1) : -1;
        close(ready[0]);
        if (got > 0) {
            std::string text(number);
            text.erase(text.find_last_not_of("\n") + 1);
            display = ":" + text;
        }
    }
    ~XvfbServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool IsRunning() const { return !display.empty(); }
    // ":N", empty when the server did not start.
    const std::string& Display() const { return display; }

private:
    pid_t pid = -1;
    std::string display;
};
