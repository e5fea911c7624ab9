#pragma once
// The OK / Storno (/ "Nápověda") row of a modal dialog, built in one place for every dialog: OK
// is the default button and does what the dialog asks of it (its checks, then accept); Storno,
// Escape and the title bar's close give one and the same answer and change nothing.
#include <QString>

#include <functional>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

struct TNastaveniRadku {
    // How the row stands: in a button box (as most dialogs have it), as buttons pushed to the
    // right of a plain row (where the dialog adds buttons of its own after them), centred in a
    // plain row, or one under the other at the foot of a column (where the dialog sets the row
    // beside something of its own).
    enum class TTvar { Box, Vpravo, Uprostred, Sloupec } Tvar = TTvar::Box;
    // The program's own shaped buttons (75 x 25) instead of the toolkit's.
    bool QxTlacitka = false;
    // A dialog whose buttons say what they do keeps its own captions.
    QString TitulekOK = QStringLiteral("OK");
    QString TitulekStorna = QStringLiteral("Storno");
    QString JmenoOK = QStringLiteral("OKBtn");
    QString JmenoStorna = QStringLiteral("CancelBtn");
    // The result of Storno; QDialog::Rejected runs the dialog's own reject().
    int VysledekStorna = 0;
    // A "Nápověda" button that opens the dialog's help context.
    bool Napoveda = false;
};

struct TRadekOkStorno {
    QPushButton* OK = nullptr;
    QPushButton* Storno = nullptr;
    QPushButton* Napoveda = nullptr;
    QDialogButtonBox* Box = nullptr; // the row in a button box ...
    QHBoxLayout* Radek = nullptr;    // ... or in a plain row
    QVBoxLayout* Sloupec = nullptr;  // ... or in a column
    // Puts the row at the end of the dialog's layout.
    void PridejDo(QBoxLayout* layout) const;
};

// Builds the row; priOK runs on OK (empty: the dialog's accept()).
TRadekOkStorno RadekOkStorno(QDialog& dialog, std::function<void()> priOK = {}, const TNastaveniRadku& nastaveni = {});
