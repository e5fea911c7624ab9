/*
 * Drives a program under test with synthetic X input on a display of its own. The constructor
 * opens a separate connection, requires the XTest extension, and resolves the atoms and keycodes
 * it needs. Each step, Akce reads the top-level windows in stacking order with their client
 * windows and owning pids, picks a random key, click, drag, wheel turn or held modifier, and sends
 * it as fake events. Between steps, Odpovida pings the program's topmost window to tell a hung
 * program from a busy one. Held modifiers (m_drzene) carry over from one step to the next until
 * their count runs out, and the destructor lets go of all of them.
 */
#include "Vstup.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <thread>

namespace nahodnyvstup {

namespace {

// Windows come and go between two requests; an error about one that went is no fault.
int PrehledniChyby(Display*, XErrorEvent*)
{
    // Returning 0 lets Xlib go on after a failed request on a vanished window instead of running
    // its default handler, which ends the process; the handler is set for the whole process, not
    // just this connection.
    return 0;
}

// Keys an author uses, the editing and moving keys more often than letters.
const char* const kKlavesy[] = {
    "Return",   "Return", "KP_Enter", "Escape", "Escape", "Tab",   "Tab",    "BackSpace", "Delete", "Delete",
    "Insert",   "Home",   "End",      "Prior",  "Next",   "Left",  "Right",  "Up",        "Down",   "Left",
    "Right",    "Up",     "Down",     "space",  "space",  "F1",    "F2",     "F3",        "F4",     "F5",
    "F6",       "F7",     "F8",       "F9",     "F10",    "F11",   "F12",    "Menu",      "a",      "b",
    "c",        "d",      "e",        "f",      "g",      "h",     "i",      "j",         "k",      "l",
    "m",        "n",      "o",        "p",      "q",      "r",     "s",      "t",         "u",      "v",
    "w",        "x",      "y",        "z",      "0",      "1",     "2",      "5",         "9",      "minus",
    "plus",     "comma",  "period",   "slash",  "backslash", "equal", "apostrophe", "semicolon", "bracketleft",
    "bracketright",
};
// The position of each name matters: Klavesa reads its chance from the array at the same index, so
// Control is pressed with 30, Alt with 12 and Shift with 20.
const char* const kModifikatory[] = {"Control_L", "Alt_L", "Shift_L"};

} // namespace

Vstup::Vstup(const std::string& displej)
{
    // On any failure here m_d stays null, and the destructor then does nothing.
    m_d = XOpenDisplay(displej.c_str());
    if (!m_d)
        return;
    int udalost, chyba, hlavni, vedlejsi;
    if (!XTestQueryExtension(m_d, &udalost, &chyba, &hlavni, &vedlejsi)) {
        XCloseDisplay(m_d);
        m_d = nullptr;
        return;
    }
    XSetErrorHandler(PrehledniChyby);
    m_root = DefaultRootWindow(m_d);
    m_atomPid = XInternAtom(m_d, "_NET_WM_PID", False);
    m_atomStav = XInternAtom(m_d, "WM_STATE", False);
    m_atomJmeno = XInternAtom(m_d, "_NET_WM_NAME", False);
    m_atomUtf8 = XInternAtom(m_d, "UTF8_STRING", False);
    m_atomProtokoly = XInternAtom(m_d, "WM_PROTOCOLS", False);
    m_atomPing = XInternAtom(m_d, "_NET_WM_PING", False);
    // The answers to pings come to the root window, sent to those who follow its structure.
    XSelectInput(m_d, m_root, StructureNotifyMask);
    // Keysyms the server's keymap has no keycode for are dropped; duplicates stay in the list, so
    // those keys are drawn more often.
    for (const char* jmeno : kKlavesy)
        if (const KeyCode kod = XKeysymToKeycode(m_d, XStringToKeysym(jmeno)))
            m_klavesy.push_back({kod, jmeno});
    // Modifiers are kept even when their keycode is 0, so that indexes still match the chance
    // table; a code of 0 is skipped wherever one is pressed.
    for (const char* jmeno : kModifikatory)
        m_modifikatory.push_back({XKeysymToKeycode(m_d, XStringToKeysym(jmeno)), jmeno});
}

Vstup::~Vstup()
{
    if (!m_d)
        return;
    UvolniVse();
    XCloseDisplay(m_d);
}

// Reads _NET_WM_PID; returns 0 when the property is missing or is not exactly one 32-bit CARDINAL.
// Xlib hands 32-bit items back as longs, hence the unsigned long read.
pid_t Vstup::PidOkna(XID okno)
{
    Atom typ;
    int format;
    unsigned long pocet, zbyva;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(m_d, okno, m_atomPid, 0, 1, False, XA_CARDINAL, &typ, &format, &pocet, &zbyva, &data)
            == Success
        && data) {
        if (pocet == 1 && format == 32)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Searches depth-first, at most hloubka levels below ramec, for the first window carrying
// WM_STATE, i.e. the client a window manager frame wraps. Asking for zero length only reports
// whether the property exists, through typ. Returns 0 when no such window is found.
XID Vstup::Klient(XID ramec, int hloubka)
{
    Atom typ = None;
    int format;
    unsigned long pocet, zbyva;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_d, ramec, m_atomStav, 0, 0, False, AnyPropertyType, &typ, &format, &pocet, &zbyva,
                           &data)
        == Success) {
        if (data)
            XFree(data);
        if (typ != None)
            return ramec;
    }
    if (hloubka == 0)
        return 0;
    Window koren, rodic, *deti = nullptr;
    unsigned int pocetDeti = 0;
    XID nalezen = 0;
    if (XQueryTree(m_d, ramec, &koren, &rodic, &deti, &pocetDeti)) {
        for (unsigned int i = 0; i < pocetDeti && !nalezen; ++i)
            nalezen = Klient(deti[i], hloubka - 1);
        if (deti)
            XFree(deti);
    }
    return nalezen;
}

// XQueryTree lists the root's children from bottom to top, so the last entry in the result is the
// topmost window. The r-fields hold the whole frame with its border; x, y, sirka and vyska hold
// the client area in root coordinates.
std::vector<Okno> Vstup::Okna(pid_t pid)
{
    std::vector<Okno> okna;
    Window koren, rodic, *deti = nullptr;
    unsigned int pocet = 0;
    if (!XQueryTree(m_d, m_root, &koren, &rodic, &deti, &pocet))
        return okna;
    for (unsigned int i = 0; i < pocet; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_d, deti[i], &a) || a.map_state != IsViewable || a.c_class == InputOnly)
            continue;
        Okno o;
        o.rx = a.x;
        o.ry = a.y;
        o.rsirka = a.width + 2 * a.border_width;
        o.rvyska = a.height + 2 * a.border_width;
        o.popup = a.override_redirect;
        // Override-redirect windows (menus, tooltips) have no frame, so they are their own client.
        o.id = o.popup ? deti[i] : Klient(deti[i], 3);
        if (!o.id) {
            // A frame without a client, or a window of the window manager's: it still covers.
            o.id = deti[i];
            o.x = o.rx, o.y = o.ry, o.sirka = o.rsirka, o.vyska = o.rvyska;
            okna.push_back(o);
            continue;
        }
        XWindowAttributes k;
        Window dite;
        if (!XGetWindowAttributes(m_d, o.id, &k)
            || !XTranslateCoordinates(m_d, o.id, m_root, 0, 0, &o.x, &o.y, &dite))
            continue;
        o.sirka = k.width;
        o.vyska = k.height;
        // With a pid of 0 or less no window counts as the program's own.
        o.vlastni = pid > 0 && PidOkna(o.id) == pid;
        if (o.vlastni && !o.popup) {
            Atom typ;
            int format;
            unsigned long delka, zbyva;
            unsigned char* data = nullptr;
            // At most 256 longs (1024 bytes) of the UTF-8 title are read; it only labels the log
            // line.
            if (XGetWindowProperty(m_d, o.id, m_atomJmeno, 0, 256, False, m_atomUtf8, &typ, &format, &delka, &zbyva,
                                   &data)
                    == Success
                && data) {
                o.titulek.assign(reinterpret_cast<const char*>(data), delka);
                XFree(data);
            }
        }
        okna.push_back(o);
    }
    if (deti)
        XFree(deti);
    return okna;
}

// Picks a point in the client area of one of the program's windows that nothing covers, and
// describes it. Zero-sized windows are never chosen. It gives up and returns false after 8 random
// points that each landed under another window or on the frame.
bool Vstup::Bod(Nahoda& nahoda, const std::vector<Okno>& okna, int& x, int& y, std::string& kde)
{
    std::vector<size_t> vlastni;
    for (size_t i = 0; i < okna.size(); ++i)
        if (okna[i].vlastni && okna[i].sirka > 0 && okna[i].vyska > 0)
            vlastni.push_back(i);
    if (vlastni.empty())
        return false;
    // Mostly the topmost window (an open dialog or menu), now and then any other.
    const size_t i = nahoda.Sance(65) ? vlastni.back() : vlastni[nahoda.Cislo(static_cast<int>(vlastni.size()))];
    const Okno& o = okna[i];
    for (int pokus = 0; pokus < 8; ++pokus) {
        const int px = o.x + nahoda.Cislo(o.sirka);
        const int py = o.y + nahoda.Cislo(o.vyska);
        // The topmost window at the point must be this one, and the point in its client area.
        size_t nahore = okna.size();
        // Scans from the top of the stack down, so the first frame that holds the point is the one
        // a click there would reach.
        for (size_t j = okna.size(); j-- > 0;)
            if (okna[j].RamecObsahuje(px, py)) {
                nahore = j;
                break;
            }
        if (nahore != i || !o.Obsahuje(px, py))
            continue;
        x = px;
        y = py;
        // For example, the point (140, 260) in a window titled Test whose client area starts at
        // (100, 200) is described as 'Test' +40+60.
        kde = (o.popup ? std::string("popup") : "'" + o.titulek + "'") + " +" + std::to_string(px - o.x) + "+"
            + std::to_string(py - o.y);
        return true;
    }
    return false;
}

// Walks from the focus window up through at most 8 ancestors and returns true when any of them
// carries the program's pid. With no focus, PointerRoot focus or focus on the root window, it
// returns false.
bool Vstup::FokusVProcesu(pid_t pid)
{
    Window fokus = None;
    int navrat;
    XGetInputFocus(m_d, &fokus, &navrat);
    for (int hloubka = 0; fokus != None && fokus != PointerRoot && fokus != m_root && hloubka < 8; ++hloubka) {
        if (PidOkna(fokus) == pid)
            return true;
        Window koren, rodic = None, *deti = nullptr;
        unsigned int pocet = 0;
        if (!XQueryTree(m_d, fokus, &koren, &rodic, &deti, &pocet))
            return false;
        if (deti)
            XFree(deti);
        fokus = rodic;
    }
    return false;
}

void Vstup::Pauza(int ms)
{
    // The fake events wait in Xlib's output buffer until flushed; without this the sleep would not
    // space them apart on the server.
    XFlush(m_d);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Vstup::Stiskni(unsigned keycode, bool dolu)
{
    XTestFakeKeyEvent(m_d, keycode, dolu, CurrentTime);
}

void Vstup::Tlacitko(int tlacitko, bool dolu)
{
    XTestFakeButtonEvent(m_d, static_cast<unsigned>(tlacitko), dolu, CurrentTime);
}

void Vstup::Presun(int x, int y)
{
    // A screen of -1 moves the pointer on the current screen, in absolute coordinates.
    XTestFakeMotionEvent(m_d, -1, x, y, CurrentTime);
}

// Returns an empty description when Bod found no point; Akce passes that on unchanged.
std::string Vstup::Klik(Nahoda& nahoda, const std::vector<Okno>& okna, int tlacitko, int kliku)
{
    int x, y;
    std::string kde;
    if (!Bod(nahoda, okna, x, y, kde))
        return {};
    Presun(x, y);
    Pauza(10);
    for (int k = 0; k < kliku; ++k) {
        Tlacitko(tlacitko, true);
        Pauza(15);
        Tlacitko(tlacitko, false);
        Pauza(30);
    }
    return "button " + std::to_string(tlacitko) + " x" + std::to_string(kliku) + " in " + kde;
}

std::string Vstup::Tah(Nahoda& nahoda, const std::vector<Okno>& okna)
{
    int x, y;
    std::string kde;
    if (!Bod(nahoda, okna, x, y, kde))
        return {};
    const Okno* okno = nullptr;
    // Bod returned a point inside an own window's client area, so this loop always finds at least
    // that window.
    for (const Okno& o : okna)
        if (o.vlastni && o.Obsahuje(x, y))
            okno = &o;
    // Within the client area of the window pressed; the implicit grab keeps the motion its own.
    const int cilX = okno->x + nahoda.Cislo(okno->sirka);
    const int cilY = okno->y + nahoda.Cislo(okno->vyska);
    const int kroku = 3 + nahoda.Cislo(10);
    Presun(x, y);
    Pauza(10);
    Tlacitko(1, true);
    Pauza(20);
    for (int k = 1; k <= kroku; ++k) {
        // Integer steps that land exactly on the target: from x = 100 to cilX = 160 in 4 steps,
        // the pointer goes to 115, 130, 145 and then 160.
        Presun(x + (cilX - x) * k / kroku, y + (cilY - y) * k / kroku);
        Pauza(15);
    }
    Tlacitko(1, false);
    Pauza(20);
    return "drag in " + kde + " to +" + std::to_string(cilX - okno->x) + "+" + std::to_string(cilY - okno->y);
}

// Either clicks into the program to win the focus, or presses one random key with randomly chosen
// modifiers. Modifiers go down in table order and come up in reverse order. A long press is held
// for 400 plus Cislo(800) ms, a short one for 15 ms.
std::string Vstup::Klavesa(Nahoda& nahoda, const std::vector<Okno>& okna, pid_t pid, bool dlouho)
{
    if (m_klavesy.empty())
        return {};
    // Keys go where the focus is; a click gives it to the program first.
    if (!FokusVProcesu(pid)) {
        const std::string klik = Klik(nahoda, okna, 1, 1);
        return klik.empty() ? klik : klik + " (for the focus)";
    }
    const Kod& k = m_klavesy[nahoda.Cislo(static_cast<int>(m_klavesy.size()))];
    std::vector<const Kod*> s;
    const int sance[] = {30, 12, 20};
    for (size_t i = 0; i < m_modifikatory.size(); ++i)
        if (nahoda.Sance(sance[i]) && m_modifikatory[i].kod)
            s.push_back(&m_modifikatory[i]);
    const int drzet = dlouho ? 400 + nahoda.Cislo(800) : 15;
    std::string popis = dlouho ? "key held " + std::to_string(drzet) + " ms " : std::string("key ");
    for (const Kod* m : s) {
        Stiskni(m->kod, true);
        popis += m->jmeno + "+";
    }
    Stiskni(k.kod, true);
    Pauza(drzet);
    Stiskni(k.kod, false);
    for (size_t i = s.size(); i-- > 0;)
        Stiskni(s[i]->kod, false);
    Pauza(10);
    return popis + k.jmeno;
}

std::string Vstup::Modifikator(Nahoda& nahoda)
{
    const Kod& m = m_modifikatory[nahoda.Cislo(static_cast<int>(m_modifikatory.size()))];
    // Drawn before the checks so that every call uses the same number of random draws, whatever
    // the outcome.
    const int akci = 1 + nahoda.Cislo(12);
    if (!m.kod)
        return {};
    for (const Drzena& d : m_drzene)
        if (d.keycode == m.kod)
            return {};
    Stiskni(m.kod, true);
    Pauza(10);
    // Stored as akci + 1 because Akce counts this very step down too. With akci = 3 it is stored
    // as 4, drops to 3 at once, and is released on the third step after this one.
    m_drzene.push_back({m.kod, akci + 1});
    return "hold " + m.jmeno + " for " + std::to_string(akci) + " actions";
}

// Runs one random step against the program with pid. Out of volba's 100 values: 38 short keys, 3
// long keys, 21 single and 4 double left clicks, 6 right clicks, 2 middle clicks, 12 drags, 4
// wheel turns (buttons 4 or 5, 1 + Cislo(3) times) and 10 modifier holds. Returns an empty string
// when the program has no window or the step found no point.
std::string Vstup::Akce(Nahoda& nahoda, pid_t pid)
{
    const std::vector<Okno> okna = Okna(pid);
    if (std::none_of(okna.begin(), okna.end(), [](const Okno& o) { return o.vlastni; }))
        return {};
    const int volba = nahoda.Cislo(100);
    std::string popis;
    if (volba < 38)
        popis = Klavesa(nahoda, okna, pid, false);
    else if (volba < 41)
        popis = Klavesa(nahoda, okna, pid, true);
    else if (volba < 62)
        popis = Klik(nahoda, okna, 1, 1);
    else if (volba < 66)
        popis = Klik(nahoda, okna, 1, 2);
    else if (volba < 72)
        popis = Klik(nahoda, okna, 3, 1);
    else if (volba < 74)
        popis = Klik(nahoda, okna, 2, 1);
    else if (volba < 86)
        popis = Tah(nahoda, okna);
    else if (volba < 90)
        popis = Klik(nahoda, okna, nahoda.Sance(50) ? 4 : 5, 1 + nahoda.Cislo(3));
    else
        popis = Modifikator(nahoda);
    // A held modifier is let go after its count of actions.
    for (auto i = m_drzene.begin(); i != m_drzene.end();)
        if (--i->akci <= 0) {
            Stiskni(i->keycode, false);
            i = m_drzene.erase(i);
        } else
            ++i;
    XFlush(m_d);
    return popis;
}

// Releases the counted modifiers and then, whether held or not, every modifier and buttons 1 to 3.
// XSync waits until the server has handled all of them, before the connection closes.
void Vstup::UvolniVse()
{
    for (const Drzena& d : m_drzene)
        Stiskni(d.keycode, false);
    m_drzene.clear();
    for (const Kod& m : m_modifikatory)
        if (m.kod)
            Stiskni(m.kod, false);
    for (int tlacitko = 1; tlacitko <= 3; ++tlacitko)
        Tlacitko(tlacitko, false);
    XSync(m_d, False);
}

// Returns false once a ping has gone unanswered for longer than limit. Answers are taken from the
// queue first; any number from 1 up to the last one sent clears the wait, so a late answer to an
// earlier ping counts.
bool Vstup::Odpovida(pid_t pid, std::chrono::seconds limit)
{
    const auto ted = std::chrono::steady_clock::now();
    while (XPending(m_d)) {
        XEvent e;
        XNextEvent(m_d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == m_atomProtokoly
            && static_cast<Atom>(e.xclient.data.l[0]) == m_atomPing && e.xclient.data.l[1] > 0
            && e.xclient.data.l[1] <= m_pingCislo)
            m_cekaNaOdpoved = false;
    }
    // A ping every two seconds to the topmost window: one sent to a dialog that closed before it
    // answered is never answered, but the next one reaches a window that is still there.
    if (ted - m_posledniPing >= std::chrono::seconds(2)) {
        const std::vector<Okno> okna = Okna(pid);
        for (auto o = okna.rbegin(); o != okna.rend(); ++o) {
            if (!o->vlastni || o->popup)
                continue;
            Atom* protokoly = nullptr;
            int pocet = 0;
            bool pinga = false;
            if (XGetWMProtocols(m_d, o->id, &protokoly, &pocet)) {
                pinga = std::find(protokoly, protokoly + pocet, m_atomPing) != protokoly + pocet;
                XFree(protokoly);
            }
            // Only windows that list _NET_WM_PING in WM_PROTOCOLS are pinged; when none does,
            // nothing is sent and the program counts as responsive.
            if (!pinga)
                continue;
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = o->id;
            e.xclient.message_type = m_atomProtokoly;
            e.xclient.format = 32;
            e.xclient.data.l[0] = static_cast<long>(m_atomPing);
            e.xclient.data.l[1] = ++m_pingCislo;
            // Under the window manager protocol, the third item names the window, and the client
            // sends the message back to the root window. The root's StructureNotify selection from
            // the constructor is what lets that answer arrive here.
            e.xclient.data.l[2] = static_cast<long>(o->id);
            XSendEvent(m_d, o->id, False, NoEventMask, &e);
            XFlush(m_d);
            m_posledniPing = ted;
            // The wait is dated from the first unanswered ping, not the latest one, so repeated
            // pings to a hung program do not keep moving its deadline forward.
            if (!m_cekaNaOdpoved) {
                m_cekaNaOdpoved = true;
                m_cekaOd = ted;
            }
            break;
        }
    }
    return !m_cekaNaOdpoved || ted - m_cekaOd < limit;
}

} // namespace nahodnyvstup
