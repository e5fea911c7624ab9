#pragma once
// A templates folder built with the program's own writers: a template is a page record in
// <base>.sbl, its description in <base>.txt (raw bytes, so a test can write any form) and an
// optional preview in <base>.bmp.
#include "CodePage.h"
#include "KindFixtures.h"
#include "RecordFixtures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace vzory {

inline void zapisBajty(const QString& soubor, const QByteArray& bajty)
{
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly))
        f.write(bajty);
}

// A page of a template: a caption, a button "TlacitkoDalsi" with one action, a label.
inline fixtures::Page stranka(const QString& jmeno = QStringLiteral("Vzor"))
{
    fixtures::Page p;
    p.Name = jmeno;
    p.Data.Caption = QStringLiteral("Otázka – žluťoučký kůň");
    p.Data.Width = 420;
    p.Data.Height = 300;
    p.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=0"), 0);
    fixtures::Button dalsi;
    dalsi.Name = QStringLiteral("TlacitkoDalsi");
    dalsi.Text = QStringLiteral("Další");
    dalsi.Actions.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    p.Components.push_back(fixtures::ButtonRecord(dalsi));
    fixtures::Label napis;
    napis.Name = QStringLiteral("NapisOtazka");
    napis.Text = QStringLiteral("Kolik je [2+2]?");
    p.Components.push_back(fixtures::LabelRecord(napis));
    return p;
}

// <base>.sbl holding the page; the description line (CP1250) unless it is null; a preview of
// the given size unless it is empty.
inline void zapisSablonu(const QString& slozka, const QString& zaklad, const QString& popis,
                         const fixtures::Page& p = stranka(), QSize nahled = {})
{
    QDir().mkpath(slozka);
    zapisBajty(QDir(slozka).filePath(zaklad + QStringLiteral(".sbl")), fixtures::PageRecord(p));
    if (!popis.isNull())
        zapisBajty(QDir(slozka).filePath(zaklad + QStringLiteral(".txt")), StringToCp1250(popis));
    if (!nahled.isEmpty()) {
        QImage obrazek(nahled, QImage::Format_RGB32);
        obrazek.fill(QColor(0, 128, 255));
        obrazek.save(QDir(slozka).filePath(zaklad + QStringLiteral(".bmp")), "BMP");
    }
}

} // namespace vzory
