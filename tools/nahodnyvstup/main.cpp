// nahodnyvstup: random keys (with Ctrl, Alt and Shift, some held across actions), clicks and drags
// in every window of the editor or the player, from a seed, for a given time, on an X display and
// window manager of its own; the program runs on a fresh copy of the sample test in a temporary
// folder. A program that ends normally is started again until the time is up. Ends non-zero when
// the program crashed, stopped answering, ended with an error or its sanitizers reported.
//
//   nahodnyvstup [--seconds N] [--seed N] [--player] [--cores N]
//
// It drives the program of its own bin/ folder: build-asan/bin/nahodnyvstup the sanitizer build.
#include "Prostredi.h"
#include "Vstup.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace nahodnyvstup;

namespace {

// Set by SIGTERM and SIGINT (CI's `timeout`, Ctrl+C): the run ends as when its time is up, and the
// temporary folder goes with it.
volatile std::sig_atomic_t g_ukoncit = 0;

struct Volby {
    long sekundy = 60;
    std::uint64_t seed = 1;
    bool prehravac = false;
    int jader = 2;
};

bool CtiVolby(int argc, char** argv, Volby& v)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hodnota = i + 1 < argc;
        try {
            if (a == "--seconds" && hodnota)
                v.sekundy = std::stol(argv[++i]);
            else if (a == "--seed" && hodnota)
                v.seed = std::stoull(argv[++i]);
            else if (a == "--cores" && hodnota)
                v.jader = std::stoi(argv[++i]);
            else if (a == "--player")
                v.prehravac = true;
            else
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return v.sekundy > 0 && v.jader > 0;
}

// The first line of the log by which a sanitizer, the C library's heap checks or the C++ runtime
// said that something went wrong; empty when none did.
std::string Hlaseni(const fs::path& log, std::string* vypis)
{
    static const char* const znamky[] = {
        "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer",
        "AddressSanitizer:DEADLYSIGNAL", "munmap_chunk", "free(): ", "double free", "malloc(): ", "corrupted ",
        "terminate called", "Fatal Python error", "stack smashing detected",
    };
    std::ifstream f(log);
    std::string radek, prvni;
    std::ostringstream dalsi;
    int radku = 0;
    while (std::getline(f, radek)) {
        if (prvni.empty()) {
            for (const char* z : znamky)
                if (radek.find(z) != std::string::npos) {
                    prvni = radek;
                    break;
                }
        }
        if (!prvni.empty() && radku < 120) {
            dalsi << radek << '\n';
            ++radku;
        }
    }
    if (vypis)
        *vypis = dalsi.str();
    return prvni;
}

std::vector<std::string> ProstrediProgramu(const fs::path& slozka, const std::string& displej)
{
    static const char* const vynechat[] = {"DISPLAY=", "HOME=", "XDG_RUNTIME_DIR=", "TMPDIR=", "QT_QPA_", "XAUTHORITY=",
                                           "ASAN_OPTIONS=", "UBSAN_OPTIONS=", "LSAN_OPTIONS=", "SESSION_MANAGER=",
                                           "DBUS_SESSION_BUS_ADDRESS="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (std::none_of(std::begin(vynechat), std::end(vynechat), [&](const char* p) { return s.rfind(p, 0) == 0; }))
            env.push_back(s);
    }
    env.push_back("DISPLAY=" + displej);
    env.push_back("HOME=" + (slozka / "domov").string());
    env.push_back("XDG_RUNTIME_DIR=" + (slozka / "run").string());
    env.push_back("TMPDIR=" + (slozka / "tmp").string());
    env.push_back("QT_QPA_PLATFORM=xcb");
    // The sanitizers' options as CI has them, unless given; a report ends the program at once.
    const auto prevezmi = [&](const char* jmeno, const std::string& vychozi) {
        const char* dane = std::getenv(jmeno);
        env.push_back(std::string(jmeno) + "=" + (dane && *dane ? std::string(dane) : vychozi));
    };
    prevezmi("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1");
    prevezmi("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1");
    prevezmi("LSAN_OPTIONS", std::string("suppressions=") + NAHODNYVSTUP_LSAN_SUPP);
    return env;
}

std::string PopisKonce(int status)
{
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    return "ended with exit code " + std::to_string(WEXITSTATUS(status));
}

bool CasBezi(steady_clock::time_point konec) { return steady_clock::now() < konec && !g_ukoncit; }

// What a run found so far, and the actions it is kept with.
struct Beh {
    std::ofstream zaznam;
    std::deque<std::string> posledni;
    long akci = 0;
    int startu = 0, konciNormalne = 0;
    std::string nalez;
};

// A program that is not answering pings for this long is taken as hung; one that shows no window
// for this long after its start or its last window likewise.
const seconds limitOdpovedi(60);
const seconds limitBezOkna(120);

// Drives one start of the program until it ends, the time is up or it is found at fault.
void Rid(Vstup& vstup, Nahoda& nahoda, Proces& proces, Beh& beh, steady_clock::time_point konec)
{
    vstup.ZrusPing();
    auto posledniOkno = steady_clock::now();
    while (CasBezi(konec)) {
        if (!proces.Bezi())
            break;
        const std::string popis = vstup.Akce(nahoda, proces.Pid());
        const auto ted = steady_clock::now();
        if (!popis.empty()) {
            ++beh.akci;
            posledniOkno = ted;
            beh.zaznam << beh.akci << ' ' << popis << '\n';
            beh.posledni.push_back(popis);
            if (beh.posledni.size() > 25)
                beh.posledni.pop_front();
        } else if (ted - posledniOkno > limitBezOkna) {
            beh.nalez = "showed no window it could be driven in for " + std::to_string(limitBezOkna.count()) + " s";
            break;
        } else
            std::this_thread::sleep_for(milliseconds(50));
        if (!vstup.Odpovida(proces.Pid(), limitOdpovedi)) {
            beh.nalez = "stopped answering for " + std::to_string(limitOdpovedi.count()) + " s";
            // Under the sanitizer a SEGV prints where it was.
            proces.Posli(SIGSEGV);
            std::this_thread::sleep_for(seconds(5));
            break;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
}

// Ends the start and judges how it ended; false when the program could not be isolated (its log
// says why).
bool UkonciStart(Proces& proces, Beh& beh, const fs::path& log)
{
    const bool bezel = proces.Bezi();
    if (bezel && beh.nalez.empty()) {
        // The time is up: the program ends here, not by a fault.
        proces.Ukonci();
    } else {
        proces.Ukonci();
        if (beh.nalez.empty()) {
            const int status = proces.StavKonce();
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                ++beh.konciNormalne;
            else if (WIFEXITED(status) && WEXITSTATUS(status) == 126)
                return false;
            else
                beh.nalez = PopisKonce(status);
        }
    }
    std::string vypis;
    const std::string hlaseni = Hlaseni(log, &vypis);
    if (!hlaseni.empty() && beh.nalez.empty())
        beh.nalez = "reported: " + hlaseni;
    if (!beh.nalez.empty())
        std::cout << vypis;
    return true;
}

// The run's summary; after a fault, the last actions and where its log is kept. The exit code.
int Shrnuti(const Volby& v, const std::string& program, const Beh& beh, Slozka& slozka,
            steady_clock::time_point zacatek)
{
    const auto trvalo = duration_cast<seconds>(steady_clock::now() - zacatek).count();
    std::cout << "nahodnyvstup: " << program << ", seed " << v.seed << ": " << beh.akci << " actions in " << trvalo
              << " s, " << beh.startu << " starts (" << beh.konciNormalne << " ended normally)";
    if (beh.nalez.empty()) {
        std::cout << "; no report" << std::endl;
        return 0;
    }
    std::cout << "\nnahodnyvstup: FAULT in start " << beh.startu << ": the program " << beh.nalez << "\nlast actions:\n";
    for (const std::string& p : beh.posledni)
        std::cout << "  " << p << '\n';
    slozka.Ponech();
    const std::string opakovani = "nahodnyvstup --seed " + std::to_string(v.seed) + " --seconds "
                                  + std::to_string(v.sekundy) + (v.prehravac ? " --player" : "");
    std::cout << "the program's log and every action are kept in " << slozka.Cesta().string() << "\nreplay: "
              << opakovani << std::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    Volby v;
    if (!CtiVolby(argc, argv, v)) {
        std::cerr << "usage: nahodnyvstup [--seconds N] [--seed N] [--player] [--cores N]\n";
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTERM, [](int) { g_ukoncit = 1; });
    std::signal(SIGINT, [](int) { g_ukoncit = 1; });
    OmezJadra(v.jader);
    const std::string program = v.prehravac ? "quilrun" : "quilora";
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const auto zacatek = steady_clock::now();
    const auto konec = zacatek + seconds(v.sekundy);
    std::cout << "nahodnyvstup: " << (bin / program).string() << ", seed " << v.seed << ", " << v.sekundy << " s"
              << std::endl;

    Slozka slozka(bin, program);
    if (!slozka.Pripravena()) {
        std::cerr << "nahodnyvstup: no " << (bin / program).string() << " to copy into a temporary folder\n";
        return 2;
    }
    Displej displej;
    if (!displej.Spust(slozka.Cesta(), seconds(30))) {
        std::cerr << "nahodnyvstup: Xvfb or openbox did not start (tools/setup installs them)\n";
        return 2;
    }
    Vstup vstup(displej.Jmeno());
    if (!vstup.Pripojen()) {
        std::cerr << "nahodnyvstup: cannot drive the display " << displej.Jmeno() << " through XTest\n";
        return 2;
    }
    const std::vector<std::string> env = ProstrediProgramu(slozka.Cesta(), displej.Jmeno());

    Nahoda nahoda(v.seed);
    Beh beh;
    beh.zaznam.open(slozka.Cesta() / "akce.log");
    Proces proces;
    while (beh.nalez.empty() && CasBezi(konec)) {
        const fs::path log = slozka.Cesta() / ("program-" + std::to_string(beh.startu + 1) + ".log");
        if (!proces.Spust(slozka.PripravStart(beh.startu), env, slozka.Cesta(), log, slozka.Cesta())) {
            std::cerr << "nahodnyvstup: cannot start " << slozka.Program().string() << "\n";
            return 2;
        }
        ++beh.startu;
        beh.zaznam << "-- start " << beh.startu << std::endl;
        Rid(vstup, nahoda, proces, beh, konec);
        vstup.UvolniVse();
        beh.zaznam.flush();
        if (!UkonciStart(proces, beh, log))
            return 2; // it could not be isolated: the log says why
    }
    return Shrnuti(v, program, beh, slozka, zacatek);
}
