// The template browser in its three modes and the save-as-template dialog, filled from real
// template files written by the program's own writers into a temporary templates folder.
#include "Gallery.h"
#include "SablonyStranek.h"
#include "TestWriter.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgUlozitSablonuUnit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

struct TSablonaGalerie {
    const char* Soubor;
    const char* Popis; // the description file as the save command writes it
    QColor Barva;      // of the page, drawn in its preview
};

// A templates folder with a start page, two question pages and a final page, each with its
// description and a preview made as the save command makes it.
struct SlozkaSablon {
    QTemporaryDir d;
    SlozkaSablon()
    {
        const TSablonaGalerie sablony[] = {
            {"uvod", "Úvodní stránka se jménem;Úvodní stránky;Obecné;Se jménem\r\nStránka s polem pro jméno žáka "
                     "a tlačítkem Další.",
             QColor(230, 240, 255)},
            {"otazka", "Otázka s výběrem odpovědi;Otázky;Matematika;S prozrazením\r\nTři možnosti, jedna správná.",
             QColor(255, 250, 220)},
            {"slovni", "Slovní úloha;otázky;Matematika;Bez prozrazení\r\n", QColor(235, 255, 235)},
            {"zaver", "Závěr s hodnocením;Závěrečné stránky;Obecné;Se záznamem\r\nPochvala nebo pokárání podle bodů.",
             QColor(255, 235, 235)},
        };
        for (const TSablonaGalerie& s : sablony) {
            testwriter::Page p;
            p.Name = QString::fromLatin1(s.Soubor);
            p.Data.Caption = QString::fromUtf8(s.Popis).section(u';', 0, 0);
            testwriter::Button dalsi;
            dalsi.Name = QStringLiteral("TlacitkoDalsi");
            dalsi.Text = QStringLiteral("Další");
            p.Components.push_back(testwriter::ButtonRecord(dalsi));
            QFile sbl(cesta(s.Soubor, PriponaSablony));
            if (sbl.open(QIODevice::WriteOnly))
                sbl.write(testwriter::PageRecord(p));
            const QString popis = QString::fromUtf8(s.Popis);
            ZapisPopisSablony(cesta(s.Soubor, PriponaPopisuSablony), popis.section(u';', 0, 0),
                              popis.section(u';', 1, 1), popis.section(u';', 2, 2),
                              popis.section(u';', 3).section(QStringLiteral("\r\n"), 0, 0),
                              popis.section(QStringLiteral("\r\n"), 1));
            QImage stranka(420, 300, QImage::Format_RGB32);
            stranka.fill(s.Barva);
            QPainter kresba(&stranka);
            kresba.setPen(Qt::darkGray);
            kresba.setFont(QFont(QStringLiteral("Arial"), 20));
            kresba.drawText(QRect(0, 20, 420, 60), Qt::AlignCenter, p.Data.Caption);
            kresba.setBrush(QColor(212, 208, 200));
            kresba.drawRect(320, 250, 80, 30);
            kresba.end();
            QImage nahled;
            VytvorNahledSablony(stranka, SirkaNahleduSablony, VyskaNahleduSablony, nahled);
            nahled.save(cesta(s.Soubor, PriponaNahleduSablony), "BMP");
        }
        QFile ini(QDir(d.path()).filePath(QStringLiteral("pruvodce.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[STRANKY_S_PROZRAZENIM]\r\notazka=\r\nslovni=\r\n");
    }
    QString cesta(const char* zaklad, const QString& pripona) const
    {
        return CestaSablony(d.path(), QString::fromLatin1(zaklad), pripona);
    }
};

// The browser as it is shown in a mode: drawn while it runs modally, then closed.
QImage prohlizec(const std::function<void(TdlgSablonyStranek&, const QString&)>& spust, bool vybratSablonu = true)
{
    SlozkaSablon slozka;
    QImage obrazek;
    TGalleryDialog<TdlgSablonyStranek> snimek([&obrazek, vybratSablonu](TdlgSablonyStranek& d) {
        QTimer::singleShot(0, &d, [&obrazek, &d, vybratSablonu] {
            // The first template shown with its preview and description (groups come first).
            if (vybratSablonu) {
                QModelIndex prvni = d.Model()->index(0, 0);
                if (d.Model()->hasChildren(prvni))
                    prvni = d.Model()->index(0, 0, prvni);
                d.TreeViewSablony()->setCurrentIndex(prvni);
            }
            obrazek = GrabWidget(d);
            d.reject();
        });
    });
    TdlgSablonyStranek d;
    d.SouborPruvodce = QDir(slozka.d.path()).filePath(QStringLiteral("pruvodce.ini"));
    spust(d, slozka.d.path());
    return obrazek;
}

GALLERY_RENDER("dialog_sablony_vyber", [] {
    return prohlizec([](TdlgSablonyStranek& d, const QString& slozka) { d.VyberSablonu(slozka); });
});

// The starter templates the editor is installed with, which decide the browser's size on a desktop.
GALLERY_RENDER("dialog_sablony_vychozi", [] {
    return prohlizec([](TdlgSablonyStranek& d, const QString&) {
        d.VyberSablonu(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sablony")));
    });
});

GALLERY_RENDER("dialog_sablony_pruvodce", [] {
    return prohlizec([](TdlgSablonyStranek& d, const QString& slozka) {
        d.VyberSablonuPruvodce(slozka, QStringLiteral("STRANKY_S_PROZRAZENIM"), QStringLiteral("Výběr stránky s úlohou"),
                               QStringLiteral("Stránky s úlohou"));
    });
});

GALLERY_RENDER("dialog_sablony_sprava", [] {
    return prohlizec([](TdlgSablonyStranek& d, const QString& slozka) { d.SpravujSablony(slozka); });
});

GALLERY_RENDER("dialog_sablony_zacatecnik", [] {
    return prohlizec([](TdlgSablonyStranek& d, const QString& slozka) {
        d.NastavUrovenOvladani(0);
        d.VyberSablonu(slozka);
    }, false);
});

GALLERY_RENDER("dialog_ulozit_sablonu", [] {
    SlozkaSablon slozka;
    TdlgUlozitSablonu d(slozka.d.path());
    d.findChild<QLineEdit*>(QStringLiteral("EditJmeno"))->setText(QStringLiteral("Otázka se dvěma poli"));
    d.findChild<QPlainTextEdit*>(QStringLiteral("MemoPopis"))
        ->setPlainText(QStringLiteral("Dvě editační pole,\nkaždé za jeden bod."));
    d.findChild<QComboBox*>(QStringLiteral("ComboBoxKat1"))->setEditText(QStringLiteral("Otázky"));
    d.findChild<QComboBox*>(QStringLiteral("ComboBoxKat2"))->setEditText(QStringLiteral("Matematika"));
    return GrabWidget(d);
});

} // namespace
