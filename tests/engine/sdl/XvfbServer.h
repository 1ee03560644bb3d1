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
        const std::string number = pid > 0 ? ReadLine(ready[0]) : std::string();
        close(ready[0]);
        if (!number.empty())
            display = ":" + number;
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
    // Xvfb writes the number and its newline in two writes, and dies if the
    // pipe is closed between them; so the whole line is read before closing.
    static std::string ReadLine(int fd)
    {
        std::string line;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    pid_t pid = -1;
    std::string display;
};
