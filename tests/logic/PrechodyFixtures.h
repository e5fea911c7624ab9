#pragma once
// A test's pages as the transition grid sees them, without a main window; and a grid built
// from transition lines with every message box and internal error caught.
#include "DefinicePrechodu.h"
#include "MessageCatcher.h"

#include "Dialogs.h"

#include <QMap>
#include <QMessageBox>
#include <QTimer>

struct FakeStranky : TStrankyProPrechody {
    // Page name (upper-cased) -> its page ends and page calls; "_PREDLOHA" is the master page.
    QMap<QString, std::pair<QStringList, QStringList>> Stranky;
    bool Nahoru = false;

    FakeStranky& Stranka(const QString& jmeno, QStringList konce, QStringList volani = {})
    {
        Stranky[jmeno.toUpper()] = {std::move(konce), std::move(volani)};
        return *this;
    }
    bool JeStrankaTestu(const QString& jmeno) const override
    {
        return jmeno.toUpper() != QStringLiteral("_PREDLOHA") && Stranky.contains(jmeno.toUpper());
    }
    bool PredlohaExistuje() const override { return Stranky.contains(QStringLiteral("_PREDLOHA")); }
    void SeznamKoncuAVolaniStranky(const QString& jmeno, QStringList& konce, QStringList& volani) const override
    {
        const auto it = Stranky.find(jmeno.toUpper());
        konce = it == Stranky.end() ? QStringList{} : it->first;
        volani = it == Stranky.end() ? QStringList{} : it->second;
    }
    bool PrechodyNoveUmisteneStrankyRozvijetINahoru() const override { return Nahoru; }
};

// Catches the plain message boxes (the internal errors) apart from the program's own, which go on
// to the catcher before it. Its end puts the one before it back, so a message nobody expects
// still fails the test after it.
struct ErrorLogCatcher : FalesneDialogy {
    ErrorLogCatcher()
    {
        Na<QMessageBox>([this](QMessageBox& box) {
            Messages.append(box.text());
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });
    }
    QStringList Messages;
};

struct Mrizka {
    explicit Mrizka(const QStringList& radky = {}, int sloupcu = 8, int radku = 10, FakeStranky stranky = {},
                    int odpoved = mrOk)
        : Stranky(std::move(stranky)), Zpravy(odpoved)
    {
        D.NastavStranky(&Stranky);
        D.NactiDefiniciPrechodu(radky, sloupcu, radku);
    }
    QStringList Radky() const
    {
        QStringList r;
        int c = 0, n = 0;
        D.UlozDefiniciPrechodu(r, c, n);
        return r;
    }

    FakeStranky Stranky;
    MessageCatcher Zpravy;
    ErrorLogCatcher Chyby;
    TDefinicePrechodu D;
};

inline QStringList L(std::initializer_list<const char*> radky)
{
    QStringList l;
    for (const char* r : radky)
        l.append(QString::fromUtf8(r));
    return l;
}
