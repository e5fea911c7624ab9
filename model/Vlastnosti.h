#pragma once
// Script properties: the short Czech names ("x", "sirka", "viditelne", "body" ...) under which
// expressions and assignments reach the state of a component or of the page.
//
// A kind publishes its table once, by declaring for each script name the model's property
// name, the type letter and how to read and write it:
//
//   const TTabulkaVlastnosti& TbaseButton::TabulkaVlastnosti() const
//   {
//       static const TTabulkaVlastnosti t = TTabulkaPro<TbaseButton>()
//           .Logicka("povolene", "Enabled", &TbaseButton::isEnabled, &TbaseButton::setEnabled)
//           .CeleCislo("sirka", "Width", [](const TbaseButton& b) { return b.width(); },
//                      [](TbaseButton& b, int v) { b.resize(v, b.height()); })
//           ...;
//       return t;
//   }
//
// Design and run-time classes inherit their model's table, so they share it.
#include "Extended.h"
#include "SysUtils.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A component lacks a script property, or a value does not fit the property's type.
class EqxPropertyError : public Exception {
public:
    using Exception::Exception;
};

// What variables and expressions see of a property: 1 text ("B" and "S"), 2 number ("R"),
// 3 integer ("I"). The same numbers are the kinds of variables.
enum : int { TypText = 1, TypCislo = 2, TypCeleCislo = 3 };

using THodnotaVlastnosti = std::variant<bool, QString, std::int32_t, Extended>;

class TSkriptovyObjekt;

struct TPopisVlastnosti {
    QString Skript;    // lower case
    QString Vlastnost; // the model's property name
    char Typ = 'S';    // 'B', 'S', 'I' or 'R'
    std::function<THodnotaVlastnosti(const TSkriptovyObjekt&)> Cti;
    std::function<void(TSkriptovyObjekt&, const THodnotaVlastnosti&)> Zapis; // empty: read-only
};

class TTabulkaVlastnosti {
public:
    TTabulkaVlastnosti() = default;
    explicit TTabulkaVlastnosti(std::vector<TPopisVlastnosti> polozky) : m_polozky(std::move(polozky)) {}
    // The entry of a script name, compared lower-cased; nullptr when the table lacks it.
    const TPopisVlastnosti* Najdi(QStringView skript) const;
    const std::vector<TPopisVlastnosti>& Polozky() const { return m_polozky; }

private:
    std::vector<TPopisVlastnosti> m_polozky;
};

// Anything whose state expressions address by name: a component model or a page.
class TSkriptovyObjekt {
public:
    virtual ~TSkriptovyObjekt() = default;
    // The name as the author gave it (component or page name), used in messages and lookups.
    virtual QString JmenoObjektu() const = 0;
    virtual const TTabulkaVlastnosti& TabulkaVlastnosti() const = 0;
    // Called after an assignment wrote a text property, for kinds that show a text with
    // substituted expressions (the run-time label repaints itself).
    virtual void PoPrirazeniTextu() {}
};

// The page as expressions see it: its own properties and the components it owns.
class TSkriptovaStranka : public TSkriptovyObjekt {
public:
    // A component this page owns, by name without regard to case; nullptr when there is none.
    // A master-page component lent to the page while it is shown is not the page's own.
    virtual TSkriptovyObjekt* KomponentaSkriptu(QStringView jmeno) const = 0;
};

// Builds a kind's table in its fixed order. Getters and setters are member functions or
// callables taking the kind (or plain data members); a setter may take the value by value or
// by const reference.
template <class T>
class TTabulkaPro {
public:
    template <class G, class S = std::nullptr_t>
    TTabulkaPro& Logicka(const char* skript, const char* vlastnost, G cti, S zapis = nullptr)
    {
        return pridej<bool>(skript, vlastnost, 'B', std::move(cti), std::move(zapis));
    }
    template <class G, class S = std::nullptr_t>
    TTabulkaPro& Text(const char* skript, const char* vlastnost, G cti, S zapis = nullptr)
    {
        return pridej<QString>(skript, vlastnost, 'S', std::move(cti), std::move(zapis));
    }
    template <class G, class S = std::nullptr_t>
    TTabulkaPro& CeleCislo(const char* skript, const char* vlastnost, G cti, S zapis = nullptr)
    {
        return pridej<std::int32_t>(skript, vlastnost, 'I', std::move(cti), std::move(zapis));
    }
    template <class G, class S = std::nullptr_t>
    TTabulkaPro& RealneCislo(const char* skript, const char* vlastnost, G cti, S zapis = nullptr)
    {
        return pridej<Extended>(skript, vlastnost, 'R', std::move(cti), std::move(zapis));
    }

    operator TTabulkaVlastnosti() const { return TTabulkaVlastnosti(m_polozky); }

private:
    template <class V, class G, class S>
    TTabulkaPro& pridej(const char* skript, const char* vlastnost, char typ, G cti, S zapis)
    {
        TPopisVlastnosti p;
        p.Skript = QString::fromUtf8(skript).toLower();
        p.Vlastnost = QString::fromUtf8(vlastnost);
        p.Typ = typ;
        // The table is reached only through the object's own virtual, so the object is a T.
        p.Cti = [cti](const TSkriptovyObjekt& o) -> THodnotaVlastnosti {
            return V(std::invoke(cti, static_cast<const T&>(o)));
        };
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            p.Zapis = [zapis](TSkriptovyObjekt& o, const THodnotaVlastnosti& v) {
                if constexpr (std::is_member_object_pointer_v<S>)
                    static_cast<T&>(o).*zapis = std::get<V>(v);
                else
                    std::invoke(zapis, static_cast<T&>(o), std::get<V>(v));
            };
        }
        m_polozky.push_back(std::move(p));
        return *this;
    }

    std::vector<TPopisVlastnosti> m_polozky;
};

// The page's one script property: its points, read-only. A page class publishes it with
//   const TTabulkaVlastnosti& TabulkaVlastnosti() const override
//   { return TabulkaVlastnostiStranky<TbaseStranka>(); }
// and answers GetBody() with its points.
template <class TStranka>
const TTabulkaVlastnosti& TabulkaVlastnostiStranky()
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TStranka>().CeleCislo("body", "Body", [](const TStranka& s) { return s.GetBody(); });
    return t;
}

// The table of the object's kind as three parallel lists; all empty without an object.
void SeznamVlastnostiKomponenty(const TSkriptovyObjekt* objekt, QStringList& skriptoveNazvy,
                                QStringList& nazvyVlastnosti, QStringList& typy);
bool MaVlastnost(const TSkriptovyObjekt& objekt, QStringView skript);
bool JeVlastnostLogicka(const TSkriptovyObjekt& objekt, QStringView skript);
// Whether the entry exists and has a setter ("body", "cislo" and "procent" have none).
bool JeVlastnostZapisovatelna(const TSkriptovyObjekt& objekt, QStringView skript);
int TypVlastnosti(const TSkriptovyObjekt& objekt, QStringView skript);
void NastavVlastnost(TSkriptovyObjekt& objekt, QStringView skript, const QString& text);
QString VlastnostJakoText(const TSkriptovyObjekt& objekt, QStringView skript);
std::int32_t VlastnostJakoCeleCislo(const TSkriptovyObjekt& objekt, QStringView skript);
Extended VlastnostJakoRealneCislo(const TSkriptovyObjekt& objekt, QStringView skript);

// The entry of a script name; raises "Komponenta '%s' nemá vlastnost '%s'!" when it is missing.
const TPopisVlastnosti& PopisVlastnosti(const TSkriptovyObjekt& objekt, QStringView skript);
