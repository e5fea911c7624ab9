/*
 * Holds the dialog service in force in a function-local static pointer that starts at a
 * process-wide real service. TNahradaSluzbyDialogu swaps in a replacement in its constructor and
 * puts back the previous one in its destructor, so nested replacements unwind in reverse order.
 * The real service positions each dialog before running it modally, and its colour and font
 * choosers run through its own Spust.
 */
#include "SluzbaDialogu.h"

#include "UmisteniOken.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>

namespace {

// Returns the pointer by reference, so a replacement can overwrite it and later restore it.
TSluzbaDialogu*& vPlatnosti()
{
    static TSkutecnaSluzbaDialogu skutecna;
    static TSluzbaDialogu* sluzba = &skutecna;
    return sluzba;
}

} // namespace

int TSkutecnaSluzbaDialogu::Spust(QDialog& dialog)
{
    UmistiDialog(dialog);
    return dialog.exec();
}

bool TSkutecnaSluzbaDialogu::VyberBarvu(TColor& barva, QWidget* rodic)
{
    QColorDialog dialog(ToQColor(ColorToRGB(barva)), rodic);
    if (Spust(dialog) != QDialog::Accepted)
        return false;
    const QColor vybrana = dialog.selectedColor();
    // An invalid colour after acceptance is reported as a cancel, and barva is left unchanged.
    if (!vybrana.isValid())
        return false;
    barva = FromQColor(vybrana);
    return true;
}

bool TSkutecnaSluzbaDialogu::VyberPismo(TFont& pismo, QWidget* rodic)
{
    QFontDialog dialog(pismo.ToQFont(), rodic);
    if (Spust(dialog) != QDialog::Accepted)
        return false;
    const QFont vybrane = dialog.selectedFont();
    pismo.Name = vybrane.family();
    // pointSize() is -1 for a font sized in pixels; the old Size is then kept.
    if (vybrane.pointSize() > 0)
        pismo.Size = vybrane.pointSize();
    // The style is rebuilt from these four flags only; any other style bits of the old font are
    // dropped.
    pismo.Style = static_cast<TFontStyles>((vybrane.bold() ? fsBold : 0) | (vybrane.italic() ? fsItalic : 0) |
                                           (vybrane.underline() ? fsUnderline : 0) |
                                           (vybrane.strikeOut() ? fsStrikeOut : 0));
    return true;
}

void TSkutecnaSluzbaDialogu::Zvuk(TEditSound)
{
    QApplication::beep();
}

TSluzbaDialogu& SluzbaDialogu()
{
    return *vPlatnosti();
}

TNahradaSluzbyDialogu::TNahradaSluzbyDialogu(TSluzbaDialogu& nahrada) : m_predchozi(vPlatnosti())
{
    vPlatnosti() = &nahrada;
}

TNahradaSluzbyDialogu::~TNahradaSluzbyDialogu()
{
    vPlatnosti() = m_predchozi;
}
