/*
 * Four test kinds implement the script-object interface by returning a name and a property table.
 * The three component kinds build their tables with a chained TTabulkaPro builder, and the page
 * reuses TabulkaVlastnostiStranky. Each table entry pairs a script name with a second name and a
 * getter, plus a setter when one is passed. The page owns its components and finds them by name. A
 * test builds a page, adds components with Pridej, and reaches them through KomponentaSkriptu as
 * script code would.
 */
#pragma once
// Small stand-ins for component kinds and a page, each publishing a script-property table the
// way the real kinds do, so variables and expressions are tested without windows.
#include "Vlastnosti.h"

#include <QString>
#include <memory>
#include <vector>

// A button-like kind: position, size, caption, visibility.
class TFakeTlacitko : public TSkriptovyObjekt {
public:
    explicit TFakeTlacitko(QString jmeno) : Jmeno(std::move(jmeno)) {}
    QString JmenoObjektu() const override { return Jmeno; }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override
    {
        // Built once on first call and shared by every instance. Each entry gets the same data
        // member as both getter and setter, so reads and writes go straight to the fields below.
        static const TTabulkaVlastnosti t =
            TTabulkaPro<TFakeTlacitko>()
                .Logicka("povolene", "Enabled", &TFakeTlacitko::Povolene, &TFakeTlacitko::Povolene)
                .CeleCislo("sirka", "Width", &TFakeTlacitko::Sirka, &TFakeTlacitko::Sirka)
                .Text("text", "CaptionNoSubst", &TFakeTlacitko::Text, &TFakeTlacitko::Text)
                .Logicka("viditelne", "Viditelne", &TFakeTlacitko::Viditelne, &TFakeTlacitko::Viditelne)
                .CeleCislo("x", "Left", &TFakeTlacitko::X, &TFakeTlacitko::X)
                .CeleCislo("y", "Top", &TFakeTlacitko::Y, &TFakeTlacitko::Y);
        return t;
    }
    // Counts each call so a test can check how often the hook ran.
    void PoPrirazeniTextu() override { ++Prekresleni; }

    QString Jmeno;
    bool Povolene = true;
    int Sirka = 75;
    QString Text;
    bool Viditelne = true;
    int X = 0;
    int Y = 0;
    int Prekresleni = 0;
};

// An answer kind with its read-only points.
class TFakeOdpoved : public TSkriptovyObjekt {
public:
    explicit TFakeOdpoved(QString jmeno) : Jmeno(std::move(jmeno)) {}
    QString JmenoObjektu() const override { return Jmeno; }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override
    {
        // Entries given only a lambda pass no setter. procent is derived, so Body 7 reads as 70.
        static const TTabulkaVlastnosti t =
            TTabulkaPro<TFakeOdpoved>()
                .CeleCislo("body", "Body", [](const TFakeOdpoved& o) { return o.Body; })
                .Logicka("prozrazene", "Prozrazeno", &TFakeOdpoved::Prozrazeno, &TFakeOdpoved::Prozrazeno)
                .CeleCislo("procent", "Procent", [](const TFakeOdpoved& o) { return o.Body * 10; });
        return t;
    }

    QString Jmeno;
    int Body = 0;
    bool Prozrazeno = false;
};

// A calculator-like kind with a real result, and a random number with its read-only draw.
class TFakeCisla : public TSkriptovyObjekt {
public:
    explicit TFakeCisla(QString jmeno) : Jmeno(std::move(jmeno)) {}
    QString JmenoObjektu() const override { return Jmeno; }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override
    {
        static const TTabulkaVlastnosti t =
            TTabulkaPro<TFakeCisla>()
                .RealneCislo("vysledek", "CalcResult", &TFakeCisla::Vysledek, &TFakeCisla::Vysledek)
                .RealneCislo("cislo", "RandomNumber", [](const TFakeCisla& o) { return o.Cislo; })
                .RealneCislo("od", "Min", &TFakeCisla::Od, &TFakeCisla::Od);
        return t;
    }

    QString Jmeno;
    Extended Vysledek = 0;
    Extended Cislo = 0;
    Extended Od = 0;
};

class TFakeStranka : public TSkriptovaStranka {
public:
    explicit TFakeStranka(QString jmeno) : Jmeno(std::move(jmeno)) {}
    QString JmenoObjektu() const override { return Jmeno; }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override { return TabulkaVlastnostiStranky<TFakeStranka>(); }
    int GetBody() const { return Body; }
    // Linear, case-insensitive search in insertion order: with two components of the same name the
    // first one added wins, and an unknown name yields nullptr.
    TSkriptovyObjekt* KomponentaSkriptu(QStringView jmeno) const override
    {
        for (const auto& k : Komponenty)
            if (jmeno.compare(k->JmenoObjektu(), Qt::CaseInsensitive) == 0)
                return k.get();
        return nullptr;
    }
    template <class T>
    T* Pridej(const QString& jmeno)
    {
        // The page keeps ownership, and the returned pointer stays valid while the page lives,
        // since growing the vector moves the unique_ptrs, not the objects.
        Komponenty.push_back(std::make_unique<T>(jmeno));
        return static_cast<T*>(Komponenty.back().get());
    }

    QString Jmeno;
    int Body = 0;
    std::vector<std::unique_ptr<TSkriptovyObjekt>> Komponenty;
};
