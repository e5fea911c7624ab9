#pragma once
// Which keys a modal box or dialog acts on: only those pressed while it is shown. A key held down
// from before it showed (a pupil keeping Enter down, a stuck key, the key that opened it, the key
// that answered a box over it) reaches it neither by its repeats nor by its release, until it is
// let go and pressed again; each press of a finger reaches it once, whether or not the program saw
// the release before it. Keys pressed while it is shown repeat as ever (a held arrow in an edit
// line), but are let go only when the finger lets go: the releases X sends between a held key's
// repeats (a button answers on the release of Space) do not reach it.
#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

// What the window system knows of the keyboard itself, beside the key events it sends the
// program's windows: it sees every press and release of a finger, also those that went to no
// window of the program (while its windows switch) or that the toolkit dropped (a release on a
// window a modal box blocks). Each answer is empty where the window system does not tell (no X
// display, an event the program made itself). Keys are the window system's key codes.
class TFaktaKlavesnice {
public:
    virtual ~TFaktaKlavesnice() = default;
    // The keys held down now.
    virtual std::optional<QSet<qint64>> KlavesyDole() const = 0;
    // Whether the key was held down once its event of the time had happened (the release X sends
    // first of each repeat leaves it down); 0: now.
    virtual std::optional<bool> Dole(qint64 kod, unsigned long cas) const = 0;
    // Whether the key's press of the time is the keyboard's auto-repeat, not a finger's press.
    virtual std::optional<bool> Opakovani(qint64 kod, unsigned long cas) const = 0;
};

// The rule for the modal windows, without windows: the windows are told by their address, the keys
// by their code. Without facts from the window system it goes by the events it is shown: a press
// after a release it saw is a new one.
class TStrazKlaves {
public:
    enum class TDruh { Stisk, Uvolneni, Zkratka };

    explicit TStrazKlaves(const TFaktaKlavesnice* fakta = nullptr) : m_fakta(fakta) {}

    // A modal window shows: the keys down now are held from before for it.
    void Ukazano(const void* okno);
    // A window hides or goes: the modal windows below it start again, a key that answered the one
    // above them being held from before for them.
    void Skryto(const void* okno);
    // Whether a key's event passes to the modal window on top (nullptr: none; the events of every
    // window are shown here, as they keep what the program has seen of the keys). The time is the
    // window system's (0: an event the program or a test made); `opakovani` is the toolkit's own
    // mark of a repeat. One event may be shown twice (for its window and for its widget): the
    // second look decides as the first.
    bool Propustit(const void* nahore, TDruh druh, qint64 kod, unsigned long cas, bool opakovani);

private:
    struct TOkno {
        const void* okno;
        // Keys held from before it showed, with the time of the last release of a finger seen
        // (0: none): a press of the same time is the window system's repeat.
        QHash<qint64, unsigned long> drzene;
        // Keys pressed while it is shown: theirs are all their events.
        QSet<qint64> stisknute;
    };
    QHash<qint64, unsigned long> DoleTed() const;

    const TFaktaKlavesnice* m_fakta;
    std::vector<TOkno> m_okna;
    // The keys down by the presses and releases shown here, where the window system does not tell.
    QSet<qint64> m_videne;
};
