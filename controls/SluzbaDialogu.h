#pragma once
// The one way the programs ask the author something in a modal dialog: message boxes, file, colour
// and font choosers, the program's own pickers and prompts, and the warning sound of an edit line.
// Tests put a fake in its place for a scope, so no test waits for a user and none leaves its fake
// behind when it fails.
#include "Graphics.h"

class QDialog;
class QWidget;

// The sounds an edit line makes: a refused key, a text that fails the check.
enum class TEditSound { Exclamation, Asterisk };

class TSluzbaDialogu {
public:
    virtual ~TSluzbaDialogu() = default;

    // Runs a dialog the program has made and filled modally and returns its result. A dialog made
    // on the heap may go while it waits (its owner closed): the caller holds it by a QPointer.
    virtual int Spust(QDialog& dialog) = 0;
    // Asks for a colour, starting at the given one; false when the author cancels.
    virtual bool VyberBarvu(TColor& barva, QWidget* rodic) = 0;
    // Asks for a font, starting at the given one; false when the author cancels.
    virtual bool VyberPismo(TFont& pismo, QWidget* rodic) = 0;
    virtual void Zvuk(TEditSound zvuk) = 0;
};

// What the programs use: the dialogs shown on the screen.
class TSkutecnaSluzbaDialogu : public TSluzbaDialogu {
public:
    int Spust(QDialog& dialog) override;
    bool VyberBarvu(TColor& barva, QWidget* rodic) override;
    bool VyberPismo(TFont& pismo, QWidget* rodic) override;
    void Zvuk(TEditSound zvuk) override;
};

// The service in force for the whole process: the real one unless a replacement is in place. The
// player has no editor core to carry it, so the controls reach it here.
TSluzbaDialogu& SluzbaDialogu();

// Puts another service in force for its own lifetime and the one before it back when it ends,
// also when the scope is left by an exception. Replacements nest.
class TNahradaSluzbyDialogu {
public:
    explicit TNahradaSluzbyDialogu(TSluzbaDialogu& nahrada);
    ~TNahradaSluzbyDialogu();
    TNahradaSluzbyDialogu(const TNahradaSluzbyDialogu&) = delete;
    TNahradaSluzbyDialogu& operator=(const TNahradaSluzbyDialogu&) = delete;

    // The service that was in force before this one.
    TSluzbaDialogu& Predchozi() const { return *m_predchozi; }

private:
    TSluzbaDialogu* m_predchozi;
};
