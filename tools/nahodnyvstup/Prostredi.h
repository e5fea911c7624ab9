#pragma once
// What a random-input run stands on: a temporary folder with a copy of the program and of the
// sample test, an X server and a window manager of its own, and the program started in a mount
// namespace in which everything but that folder is read-only, so that no file dialog it is
// steered into can write into the repository or the user's files.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

struct _XDisplay;

namespace nahodnyvstup {

using Hodiny = std::chrono::steady_clock;

// A started process, the leader of a process group of its own; it dies with the tool.
class Proces {
public:
    Proces() = default;
    Proces(const Proces&) = delete;
    Proces& operator=(const Proces&) = delete;
    ~Proces() { Ukonci(); }

    // Runs `argv` in `slozka` with the environment `env`, standard output and errors into the file
    // `vystup` (or /dev/null when empty). With `zapisovatelna`, only that folder is writable.
    bool Spust(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::filesystem::path& slozka, const std::filesystem::path& vystup,
               const std::filesystem::path& zapisovatelna = {}, int vystupniPopisovac = -1);
    pid_t Pid() const { return m_pid; }
    // Whether it still runs; once it ended, its wait status is kept.
    bool Bezi();
    int StavKonce() const { return m_status; }
    // Sends `signal` to its group and waits for it to end (at most `cekat`, then SIGKILL).
    void Ukonci(int signal = 9, std::chrono::milliseconds cekat = std::chrono::milliseconds(3000));
    // Signals only the process itself, leaving it running.
    void Posli(int signal);

private:
    pid_t m_pid = -1;
    int m_status = 0;
};

// The temporary folder and the copy of the program in it.
class Slozka {
public:
    // A new folder under the system's temporary folder; the program `program` of `binSlozka` is
    // linked (or copied) into it with the files it reads beside itself.
    Slozka(const std::filesystem::path& binSlozka, const std::string& program);
    ~Slozka();
    const std::filesystem::path& Cesta() const { return m_cesta; }
    std::filesystem::path Program() const { return m_cesta / m_program; }
    // A fresh copy of the sample test for the next start; returns the arguments of the start.
    std::vector<std::string> PripravStart(int start);
    // The folder stays after the tool ends (it holds the log of a fault).
    void Ponech() { m_ponechat = true; }
    bool Pripravena() const { return !m_cesta.empty(); }

private:
    std::filesystem::path m_bin;
    std::filesystem::path m_cesta;
    std::string m_program;
    bool m_ponechat = false;
};

// An X server of its own with the window manager, both ended with the object.
class Displej {
public:
    Displej() = default;
    Displej(const Displej&) = delete;
    Displej& operator=(const Displej&) = delete;
    // Asked to end, the server removes its lock file and socket.
    ~Displej();

    // Starts Xvfb and openbox (openbox without key or mouse bindings of its own, so that every key
    // and click reaches the program); false when either did not start within `limit`.
    bool Spust(const std::filesystem::path& slozka, std::chrono::seconds limit);
    const std::string& Jmeno() const { return m_jmeno; }

private:
    enum class Start { Pripraven, Skoncil, CasVyprsel };
    _XDisplay* SpustServer(const std::filesystem::path& slozka, const std::vector<std::string>& env,
                           Hodiny::time_point konec);
    Start CekejNaServer(const std::string& jmeno, Hodiny::time_point konec, _XDisplay*& spojeni);
    bool SpustSpravce(_XDisplay* spojeni, const std::filesystem::path& slozka, std::vector<std::string> env,
                      Hodiny::time_point konec);

    Proces m_server;
    Proces m_spravce;
    std::string m_jmeno;
};

// Keeps the tool and all it starts on at most `jader` processors (the highest of those allowed).
void OmezJadra(int jader);

} // namespace nahodnyvstup
