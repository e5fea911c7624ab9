#pragma once
// Random input through the XTest extension, sent only where it reaches a window of the driven
// process: a point is clicked only when that process's window is the topmost one there, a key is
// pressed only while one of its windows has the focus.
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <sys/types.h>

#include <X11/Xlib.h>

namespace nahodnyvstup {

// The one source of every random choice, so that a seed replays the same actions. Only the
// engine's raw numbers are used: they are the same in every standard library.
class Nahoda {
public:
    explicit Nahoda(std::uint64_t seed)
        : m_generator(seed)
    {
    }
    // 0 .. n-1.
    int Cislo(int n) { return n <= 1 ? 0 : static_cast<int>(m_generator() % static_cast<std::uint64_t>(n)); }
    bool Sance(int procent) { return Cislo(100) < procent; }

private:
    std::mt19937_64 m_generator;
};

// A top-level window on the screen: its client area and its frame, in root coordinates.
struct Okno {
    XID id = 0;
    int x = 0, y = 0, sirka = 0, vyska = 0;
    int rx = 0, ry = 0, rsirka = 0, rvyska = 0;
    bool vlastni = false;  // of the driven process
    bool popup = false;    // a menu, list or tip: not managed by the window manager
    std::string titulek;

    bool Obsahuje(int px, int py) const { return px >= x && py >= y && px < x + sirka && py < y + vyska; }
    bool RamecObsahuje(int px, int py) const { return px >= rx && py >= ry && px < rx + rsirka && py < ry + rvyska; }
};

class Vstup {
public:
    explicit Vstup(const std::string& displej);
    ~Vstup();
    Vstup(const Vstup&) = delete;
    Vstup& operator=(const Vstup&) = delete;
    bool Pripojen() const { return m_d != nullptr; }

    // The viewable top-level windows, bottom to top; `vlastni` marks those of `pid`.
    std::vector<Okno> Okna(pid_t pid);
    // One random action in the windows of `pid`; describes it, or is empty when none could be
    // done (no window of it shown).
    std::string Akce(Nahoda& nahoda, pid_t pid);
    // Lets go of every key and button the actions hold.
    void UvolniVse();

    // Whether `pid` still answers the window manager's ping: false once none of the pings sent to
    // its windows has been answered for `limit`.
    bool Odpovida(pid_t pid, std::chrono::seconds limit);
    // For a program just started.
    void ZrusPing()
    {
        m_cekaNaOdpoved = false;
        m_posledniPing = {};
    }

private:
    std::string Klik(Nahoda& nahoda, const std::vector<Okno>& okna, int tlacitko, int kliku);
    std::string Tah(Nahoda& nahoda, const std::vector<Okno>& okna);
    std::string Klavesa(Nahoda& nahoda, const std::vector<Okno>& okna, pid_t pid, bool dlouho);
    std::string Modifikator(Nahoda& nahoda);
    // A point of a window of the process where that window is on top; false if none was found.
    bool Bod(Nahoda& nahoda, const std::vector<Okno>& okna, int& x, int& y, std::string& kde);
    bool FokusVProcesu(pid_t pid);
    pid_t PidOkna(XID okno);
    XID Klient(XID ramec, int hloubka);
    void Stiskni(unsigned keycode, bool dolu);
    void Tlacitko(int tlacitko, bool dolu);
    void Presun(int x, int y);
    void Pauza(int ms);

    Display* m_d = nullptr;
    XID m_root = 0;
    unsigned long m_atomPid = 0, m_atomStav = 0, m_atomJmeno = 0, m_atomUtf8 = 0, m_atomProtokoly = 0,
                  m_atomPing = 0;
    struct Drzena {
        unsigned keycode;
        int akci;
    };
    std::vector<Drzena> m_drzene;
    struct Kod {
        unsigned kod;
        std::string jmeno;
    };
    std::vector<Kod> m_klavesy;
    std::vector<Kod> m_modifikatory;
    bool m_cekaNaOdpoved = false;
    long m_pingCislo = 0;
    std::chrono::steady_clock::time_point m_cekaOd;
    std::chrono::steady_clock::time_point m_posledniPing;
};

} // namespace nahodnyvstup
