#include "Prostredi.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <linux/mount.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace nahodnyvstup {

namespace {

bool ZapisDoSouboru(const char* cesta, const std::string& text)
{
    const int fd = open(cesta, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

bool NastavAtributy(const char* cesta, std::uint64_t nastavit, std::uint64_t zrusit)
{
    mount_attr atributy{};
    atributy.attr_set = nastavit;
    atributy.attr_clr = zrusit;
    return syscall(SYS_mount_setattr, AT_FDCWD, cesta, AT_RECURSIVE, &atributy, sizeof atributy) == 0;
}

// In the child before exec: a mount namespace of its own in which every mount is read-only but
// `slozka`. A user without root gets a user namespace for it, with its own ids mapped to themselves.
bool Izoluj(const char* slozka)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const bool root = geteuid() == 0;
    if (unshare(CLONE_NEWNS | (root ? 0 : CLONE_NEWUSER)) != 0)
        return false;
    if (!root && !(ZapisDoSouboru("/proc/self/setgroups", "deny")
                   && ZapisDoSouboru("/proc/self/uid_map", std::to_string(uid) + ' ' + std::to_string(uid) + " 1")
                   && ZapisDoSouboru("/proc/self/gid_map", std::to_string(gid) + ' ' + std::to_string(gid) + " 1")))
        return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && mount(slozka, slozka, nullptr, MS_BIND, nullptr) == 0 && NastavAtributy("/", MOUNT_ATTR_RDONLY, 0)
        && NastavAtributy(slozka, 0, MOUNT_ATTR_RDONLY);
}

void ChybaDitete(const char* text)
{
    const ssize_t zapsano = write(2, text, std::strlen(text));
    (void)zapsano;
}

} // namespace

bool Proces::Spust(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& slozka,
                   const fs::path& vystup, const fs::path& zapisovatelna, int vystupniPopisovac)
{
    Ukonci();
    std::vector<char*> argumenty;
    for (const std::string& a : argv)
        argumenty.push_back(const_cast<char*>(a.c_str()));
    argumenty.push_back(nullptr);
    std::vector<char*> prostredi;
    for (const std::string& e : env)
        prostredi.push_back(const_cast<char*>(e.c_str()));
    prostredi.push_back(nullptr);
    const std::string kam = vystup.empty() ? std::string("/dev/null") : vystup.string();
    const int fd = open(kam.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int nic = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0 || nic < 0) {
        if (fd >= 0)
            close(fd);
        if (nic >= 0)
            close(nic);
        return false;
    }
    const std::string izolace = zapisovatelna.string();
    const std::string kde = slozka.string();
    const pid_t rodic = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        // Nothing outlives the tool, whatever ends it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != rodic)
            _exit(127);
        dup2(nic, 0);
        dup2(fd, 1);
        dup2(fd, 2);
        if (vystupniPopisovac >= 0)
            fcntl(vystupniPopisovac, F_SETFD, 0);
        const rlimit zadneJadro{0, 0};
        setrlimit(RLIMIT_CORE, &zadneJadro);
        if (!izolace.empty() && !Izoluj(izolace.c_str())) {
            ChybaDitete("nahodnyvstup: cannot make the rest of the file system read-only for the program "
                        "(needs mount namespaces)\n");
            _exit(126);
        }
        if (chdir(kde.c_str()) != 0)
            _exit(127);
        execvpe(argumenty[0], argumenty.data(), prostredi.data());
        ChybaDitete("nahodnyvstup: cannot start ");
        ChybaDitete(argumenty[0]);
        ChybaDitete("\n");
        _exit(127);
    }
    close(fd);
    close(nic);
    if (pid < 0)
        return false;
    setpgid(pid, pid);
    m_pid = pid;
    m_status = 0;
    return true;
}

bool Proces::Bezi()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    const pid_t r = waitpid(m_pid, &status, WNOHANG);
    if (r == 0)
        return true;
    if (r == m_pid)
        m_status = status;
    // Whatever it left in its group goes with it.
    kill(-m_pid, SIGKILL);
    m_pid = -1;
    return false;
}

void Proces::Posli(int signal)
{
    if (m_pid > 0)
        kill(m_pid, signal);
}

void Proces::Ukonci(int signal, std::chrono::milliseconds cekat)
{
    if (m_pid <= 0)
        return;
    kill(-m_pid, signal);
    const auto konec = Hodiny::now() + cekat;
    while (Bezi() && Hodiny::now() < konec)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (m_pid > 0) {
        kill(-m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_pid = -1;
    }
}

Slozka::Slozka(const fs::path& binSlozka, const std::string& program)
    : m_bin(binSlozka)
    , m_program(program)
{
    std::string vzor = (fs::temp_directory_path() / "nahodnyvstup-XXXXXX").string();
    if (!mkdtemp(vzor.data()))
        return;
    m_cesta = vzor;
    // Hard links where the folders share a file system: the sanitizer builds are large.
    const auto prevezmi = [this](const fs::path& jmeno) {
        const fs::path zdroj = m_bin / jmeno;
        if (!fs::exists(zdroj))
            return;
        std::error_code chyba;
        if (fs::is_directory(zdroj))
            fs::copy(zdroj, m_cesta / jmeno, fs::copy_options::recursive, chyba);
        else {
            fs::create_hard_link(zdroj, m_cesta / jmeno, chyba);
            if (chyba)
                fs::copy_file(zdroj, m_cesta / jmeno, chyba);
        }
    };
    // The programs read their help, templates, wizard and mail module beside themselves.
    for (const char* jmeno : {"Quilora.html", "pruvodce.ini", "sablony", "libquilmail.so"})
        prevezmi(jmeno);
    prevezmi(program);
    if (!fs::exists(Program())) {
        fs::remove_all(m_cesta);
        m_cesta.clear();
        return;
    }
    for (const char* jmeno : {"domov", "run", "tmp"})
        fs::create_directory(m_cesta / jmeno);
    fs::permissions(m_cesta / "run", fs::perms::owner_all);
    // The player offers the tests its ini lists: the sample in both of its forms.
    if (program == "quilrun")
        std::ofstream(m_cesta / "quilrun.ini", std::ios::binary)
            << "[Spustit]\r\n"
               "test\\ukazka.tst=Ukázkový test (stránky v souborech)\r\n"
               "test\\ukazka.tpt=Ukázkový test (v jednom souboru)\r\n";
}

Slozka::~Slozka()
{
    std::error_code chyba;
    if (!m_cesta.empty() && !m_ponechat)
        fs::remove_all(m_cesta, chyba);
}

std::vector<std::string> Slozka::PripravStart(int start)
{
    std::error_code chyba;
    fs::remove_all(m_cesta / "test", chyba);
    fs::copy(m_bin / "sample", m_cesta / "test", fs::copy_options::recursive, chyba);
    std::vector<std::string> argumenty{Program().string()};
    // The editor opens the sample from its command line, in each of its two forms by turns.
    if (m_program == "quilora")
        argumenty.push_back((m_cesta / "test" / (start % 2 == 0 ? "ukazka.tst" : "ukazka.tpt")).string());
    return argumenty;
}

namespace {

// Display numbers are tried from here up, as xvfb-run -a does from 99; starting apart from it and
// from the servers that ask Xvfb for any free number (those count up from 0) makes a race for
// the same number rare.
constexpr int PrvniDisplej = 160;
constexpr int PocetDispleju = 200;

// A number some server holds or may hold: its lock file or its socket is there.
bool ObsazenyDisplej(int cislo)
{
    const std::string n = std::to_string(cislo);
    std::error_code chyba;
    return fs::exists("/tmp/.X" + n + "-lock", chyba) || fs::exists("/tmp/.X11-unix/X" + n, chyba);
}

// The process at the other end of a local connection.
pid_t ProtejsiProces(int socket)
{
    ucred kdo{};
    socklen_t delka = sizeof kdo;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &kdo, &delka) == 0 ? kdo.pid : -1;
}

} // namespace

Displej::~Displej()
{
    m_spravce.Ukonci(SIGTERM);
    m_server.Ukonci(SIGTERM);
}

bool Displej::Spust(const fs::path& slozka, std::chrono::seconds limit)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "HOME=", 5) != 0)
            env.emplace_back(*e);
    const auto konec = Hodiny::now() + limit;
    // The first connection is the one the window manager's start is watched through.
    Display* d = SpustServer(slozka, env, konec);
    if (!d)
        return false;
    const bool pripraven = SpustSpravce(d, slozka, env, konec);
    XCloseDisplay(d);
    return pripraven;
}

// A display number of its own, held the way every X server holds one: Xvfb started with the
// number makes its lock file (/tmp/.X<n>-lock) and its socket, and ends at once when another
// server has either. (Xvfb that picks the number itself, -displayfd, makes no lock file, so that
// xvfb-run -a beside it would take the same number.) Returns a connection to it.
Display* Displej::SpustServer(const fs::path& slozka, const std::vector<std::string>& env, Hodiny::time_point konec)
{
    for (int cislo = PrvniDisplej; cislo < PrvniDisplej + PocetDispleju && Hodiny::now() < konec; ++cislo) {
        if (ObsazenyDisplej(cislo))
            continue;
        const std::string jmeno = ':' + std::to_string(cislo);
        // -noreset: the server would start over whenever its last client leaves, the program
        // restarted by the tool included.
        if (!m_server.Spust({"Xvfb", jmeno, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}, env,
                            slozka, {}))
            return nullptr;
        Display* d = nullptr;
        switch (CekejNaServer(jmeno, konec, d)) {
        case Start::Pripraven: m_jmeno = jmeno; return d;
        case Start::Skoncil: continue; // someone else's number after all
        case Start::CasVyprsel: return nullptr;
        }
    }
    return nullptr;
}

// Ready once a connection to the display reaches this server, not another one that holds the
// socket without a lock file.
Displej::Start Displej::CekejNaServer(const std::string& jmeno, Hodiny::time_point konec, Display*& spojeni)
{
    while (Hodiny::now() < konec) {
        if (!m_server.Bezi())
            return Start::Skoncil;
        if (Display* d = XOpenDisplay(jmeno.c_str())) {
            if (ProtejsiProces(ConnectionNumber(d)) == m_server.Pid()) {
                spojeni = d;
                return Start::Pripraven;
            }
            XCloseDisplay(d);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Start::CasVyprsel;
}

bool Displej::SpustSpravce(Display* d, const fs::path& slozka, std::vector<std::string> env, Hodiny::time_point konec)
{
    // No key and no mouse binding but focusing a clicked window: keys such as Alt+F4 and clicks
    // with Alt reach the program, and nothing of the window manager's own is ever driven.
    const fs::path nastaveni = slozka / "openbox.xml";
    std::ofstream(nastaveni) << R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
  <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>
)";
    env.push_back("DISPLAY=" + m_jmeno);
    env.push_back("HOME=" + (slozka / "domov").string());
    if (!m_spravce.Spust({"openbox", "--config-file", nastaveni.string()}, env, slozka, slozka / "openbox.log"))
        return false;
    // Ready once it names itself on the root window.
    const Atom kontrola = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    bool pripraven = false;
    while (!pripraven && Hodiny::now() < konec && m_spravce.Bezi()) {
        Atom typ;
        int format;
        unsigned long pocet, zbyva;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, DefaultRootWindow(d), kontrola, 0, 1, False, XA_WINDOW, &typ, &format, &pocet,
                               &zbyva, &data)
                == Success
            && data) {
            pripraven = pocet == 1;
            XFree(data);
        }
        if (!pripraven)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pripraven;
}

void OmezJadra(int jader)
{
    cpu_set_t povolene;
    CPU_ZERO(&povolene);
    if (jader <= 0 || sched_getaffinity(0, sizeof povolene, &povolene) != 0)
        return;
    cpu_set_t vybrane;
    CPU_ZERO(&vybrane);
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && jader > 0; --cpu)
        if (CPU_ISSET(cpu, &povolene)) {
            CPU_SET(cpu, &vybrane);
            --jader;
        }
    sched_setaffinity(0, sizeof vybrane, &vybrane);
}

} // namespace nahodnyvstup
