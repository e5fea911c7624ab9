#include "SluzbaDialogu.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>

namespace {

TSluzbaDialogu*& vPlatnosti()
{
    static TSkutecnaSluzbaDialogu skutecna;
    static TSluzbaDialogu* sluzba = &skutecna;
    return sluzba;
}

} // namespace

int TSkutecnaSluzbaDialogu::Spust(QDialog& dialog)
{
    return dialog.exec();
}

bool TSkutecnaSluzbaDialogu::VyberBarvu(TColor& barva, QWidget* rodic)
{
    const QColor vybrana = QColorDialog::getColor(ToQColor(ColorToRGB(barva)), rodic);
    if (!vybrana.isValid())
        return false;
    barva = FromQColor(vybrana);
    return true;
}

bool TSkutecnaSluzbaDialogu::VyberPismo(TFont& pismo, QWidget* rodic)
{
    bool ok = false;
    const QFont vybrane = QFontDialog::getFont(&ok, pismo.ToQFont(), rodic);
    if (!ok)
        return false;
    pismo.Name = vybrane.family();
    if (vybrane.pointSize() > 0)
        pismo.Size = vybrane.pointSize();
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
