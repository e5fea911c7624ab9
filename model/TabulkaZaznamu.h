#pragma once
// One table of fields per record kind, walked by the kind's reader and by its writer, so that a
// field's ident, its value's form and its place in the record are written down once.
//
// The writer writes the kind's komp name, then the entries in table order (each entry whose
// condition holds), then the end of list. The reader offers every ident it meets to every entry
// (none stops the others) and consumes the end of list; an ident no entry knows leaves its value
// unread, so reading fails at it as it always has. Entries may come in any order and repeat.
//
//   static const TTabulkaZaznamu<TbaseButton> t =
//       TTabulkaZaznamu<TbaseButton>("btn")
//           .Jmeno()
//           .Rozmery()
//           .Cislo("tob", &TbaseButton::Poradi)                // read and written through one member
//           .Font("p", &TbaseButton::Font, &TbaseButton::SetFont)
//           .Pouze([](const TbaseButton& b) { return !b.GlyphHolder().IsEmpty(); })
//           .Pole("bmp", ctiGlyph, zapisGlyph)                 // written only when the condition holds
//           .Vzdy()
//           .Akce("a", &TbaseButton::Akce);
//
// The typed entries read into the model and write from it. A kind that applies some values only
// once the whole record is read keeps them in a reading state C, which holds the model as
// `Model`; its own entries (`Pole`, `Skupina`) read into that state.
#include "b_IO.h"
#include "b_zaznam.h"
#include "qxFiler.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zaznam {

template <class Z, class C = Z>
class TTabulkaZaznamu {
public:
    using Podminka = std::function<bool(const Z&)>;
    using CteniPole = std::function<void(TqxReader&, C&)>;
    using CteniSkupiny = std::function<bool(TqxReader&, const QString&, C&)>;
    using ZapisHodnoty = std::function<void(TqxWriter&, const Z&)>;

    explicit TTabulkaZaznamu(const char* druh) : m_druh(QLatin1String(druh)) {}

    const QString& Druh() const { return m_druh; }

    // Entries added from here on are written only when `kdy` holds; they are read whenever they come.
    TTabulkaZaznamu& Pouze(Podminka kdy)
    {
        m_kdy = std::move(kdy);
        return *this;
    }
    // Entries added from here on are always written.
    TTabulkaZaznamu& Vzdy()
    {
        m_kdy = nullptr;
        return *this;
    }

    // A field of one ident: `cti` reads the value(s) behind the ident into the reading state,
    // `zapis` writes them behind it (without one the field is read but never written).
    TTabulkaZaznamu& Pole(const char* ident, CteniPole cti, ZapisHodnoty zapis)
    {
        m_pole.push_back({QLatin1String(ident), std::move(cti), nullptr, std::move(zapis), m_kdy});
        return *this;
    }
    // Entries of several idents: `cti` acts only on its own idents and says whether it did;
    // `zapis` writes the idents and their values.
    TTabulkaZaznamu& Skupina(CteniSkupiny cti, ZapisHodnoty zapis)
    {
        m_pole.push_back({QString(), nullptr, std::move(cti), std::move(zapis), m_kdy});
        return *this;
    }

    // Typed fields. `get` is called on the model being written, `set` on the model being read,
    // with the stored value as the reader gives it (a 64-bit integer, a bool, a text, a real);
    // member pointers serve as both. The one-accessor forms take an accessor of the member itself.
    template <class G, class S>
    TTabulkaZaznamu& Cislo(const char* ident, G get, S set)
    {
        return Pole(
            ident, [set](TqxReader& r, C& c) { std::invoke(set, ModelOf(c), r.ReadInteger()); },
            [get](TqxWriter& w, const Z& z) { w.WriteInteger(static_cast<std::int64_t>(std::invoke(get, z))); });
    }
    template <class R>
    TTabulkaZaznamu& Cislo(const char* ident, R clen)
    {
        return Cislo(ident, clen, [clen](Z& z, std::int64_t v) {
            auto& hodnota = std::invoke(clen, z);
            hodnota = static_cast<std::remove_cvref_t<decltype(hodnota)>>(v);
        });
    }
    template <class G, class S>
    TTabulkaZaznamu& Logicka(const char* ident, G get, S set)
    {
        return Pole(
            ident, [set](TqxReader& r, C& c) { std::invoke(set, ModelOf(c), r.ReadBoolean()); },
            [get](TqxWriter& w, const Z& z) { w.WriteBoolean(std::invoke(get, z)); });
    }
    template <class R>
    TTabulkaZaznamu& Logicka(const char* ident, R clen)
    {
        return Logicka(ident, clen, [clen](Z& z, bool v) { std::invoke(clen, z) = v; });
    }
    template <class G, class S>
    TTabulkaZaznamu& Text(const char* ident, G get, S set)
    {
        return Pole(
            ident, [set](TqxReader& r, C& c) { std::invoke(set, ModelOf(c), r.ReadString()); },
            [get](TqxWriter& w, const Z& z) { w.WriteString(std::invoke(get, z)); });
    }
    template <class R>
    TTabulkaZaznamu& Text(const char* ident, R clen)
    {
        return Text(ident, clen, [clen](Z& z, const QString& v) { std::invoke(clen, z) = v; });
    }
    template <class G, class S>
    TTabulkaZaznamu& Realne(const char* ident, G get, S set)
    {
        return Pole(
            ident, [set](TqxReader& r, C& c) { std::invoke(set, ModelOf(c), r.ReadFloat()); },
            [get](TqxWriter& w, const Z& z) { w.WriteFloat(std::invoke(get, z)); });
    }

    // "jmn": the component's name, first in every kind's record.
    TTabulkaZaznamu& Jmeno()
    {
        return Text(
            "jmn", [](const Z& z) { return z.objectName(); }, [](Z& z, const QString& v) { z.setObjectName(v); });
    }

    // "hlx", "hly", "sir", "vys": the bounds every visual kind stores; a kind that stores its
    // place only reads a stored size but writes none.
    TTabulkaZaznamu& Rozmery(bool sVelikosti = true)
    {
        return Skupina([](TqxReader& r, const QString& ident, C& c) { return CtiRozmery(r, ident, ModelOf(c)); },
                       [sVelikosti](TqxWriter& w, const Z& z) { ZapisRozmery(w, z, sVelikosti); });
    }

    // The answer settings of a kind that evaluates an answer; `nastaveni` gives them (its members
    // are those of TNastaveniOdpovedi). "bok", "bko": the points for a right and a wrong answer.
    template <class R>
    TTabulkaZaznamu& Body(R nastaveni)
    {
        return Cislo("bok", [nastaveni](auto& z) -> auto& { return std::invoke(nastaveni, z).BodyZaSpravnou; })
            .Cislo("bko", [nastaveni](auto& z) -> auto& { return std::invoke(nastaveni, z).BodyZaSpatnou; });
    }
    // "bzs": whether revealing colours the answer.
    template <class R>
    TTabulkaZaznamu& Zvyrazneni(R nastaveni)
    {
        return Logicka("bzs",
                       [nastaveni](auto& z) -> auto& { return std::invoke(nastaveni, z).BarevneZvyraznovatSpravnouOdpoved; });
    }
    // "vpo", then "vpt" and "vpc" (the author's own texts), which are written only when chosen.
    template <class R>
    TTabulkaZaznamu& VlastniProzrazeni(R nastaveni)
    {
        return Logicka("vpo", [nastaveni](auto& z) -> auto& { return std::invoke(nastaveni, z).VlastniProzrazeniOdpovedi; })
            .Pouze([nastaveni](const Z& z) { return std::invoke(nastaveni, z).VlastniProzrazeniOdpovedi; })
            .Text("vpt", [nastaveni](auto& z) -> auto& { return std::invoke(nastaveni, z).VlastniTextProzrazeniOdpovediOK; })
            .Text("vpc", [nastaveni](auto& z) -> auto& { return std::invoke(nastaveni, z).VlastniTextProzrazeniOdpovediKO; })
            .Vzdy();
    }
    // A list of texts up to an end of list; read, it replaces the list.
    template <class R>
    TTabulkaZaznamu& Texty(const char* ident, R seznam)
    {
        return Pole(
            ident,
            [seznam](TqxReader& r, C& c) {
                QStringList& list = std::invoke(seznam, ModelOf(c));
                list.clear();
                while (!r.EndOfList())
                    list.append(r.ReadString());
                r.ReadListEnd();
            },
            [seznam](TqxWriter& w, const Z& z) {
                for (const QString& s : std::invoke(seznam, z))
                    w.WriteString(s);
                w.WriteListEnd();
            });
    }

    // "paf" of a kind whose font setter clears its parent-font flag: the stored flag wins
    // wherever it stands in the record, so the reading state (TCteniParentFont) keeps it until
    // the whole record is read.
    TTabulkaZaznamu& ParentFontNakonec()
    {
        return Pole(
            "paf", [](TqxReader& r, C& c) { c.ParentFont = r.ReadBoolean() ? 1 : 0; },
            [](TqxWriter& w, const Z& z) { w.WriteBoolean(z.ParentFont()); });
    }

    // The shared property groups under the kind's prefix. A font is read into a copy of the
    // model's font and set once one of its idents has been read.
    template <class G, class S>
    TTabulkaZaznamu& Font(const char* prefix, G get, S set)
    {
        const QString p = QLatin1String(prefix);
        return Skupina(
            [p, get, set](TqxReader& r, const QString& ident, C& c) {
                Z& z = ModelOf(c);
                TFont font = std::invoke(get, std::as_const(z));
                if (!ReadFont(r, ident, font, p))
                    return false;
                std::invoke(set, z, font);
                return true;
            },
            [p, get](TqxWriter& w, const Z& z) { WriteFont(w, std::invoke(get, z), p); });
    }
    // `efekty` gives the model's text effects to change in place (and to write).
    template <class R>
    TTabulkaZaznamu& Efekty(const char* prefix, R efekty)
    {
        const QString p = QLatin1String(prefix);
        return Skupina(
            [p, efekty](TqxReader& r, const QString& ident, C& c) {
                return ReadTextEffects(r, ident, std::invoke(efekty, ModelOf(c)), p);
            },
            [p, efekty](TqxWriter& w, const Z& z) { WriteTextEffects(w, std::invoke(efekty, z), p); });
    }
    template <class R>
    TTabulkaZaznamu& Akce(const char* prefix, R seznam)
    {
        const QString p = QLatin1String(prefix);
        return Skupina(
            [p, seznam](TqxReader& r, const QString& ident, C& c) {
                return ReadActionList(r, ident, std::invoke(seznam, ModelOf(c)), p);
            },
            [p, seznam](TqxWriter& w, const Z& z) { WriteActionList(w, std::invoke(seznam, z), p); });
    }

    template <class R>
    TTabulkaZaznamu& Prechod(const char* prefix, R gradient)
    {
        const QString p = QLatin1String(prefix);
        return Skupina(
            [p, gradient](TqxReader& r, const QString& ident, C& c) {
                return ReadGradient(r, ident, std::invoke(gradient, ModelOf(c)), p);
            },
            [p, gradient](TqxWriter& w, const Z& z) { WriteGradient(w, std::invoke(gradient, z), p); });
    }

    // Offers one ident to every entry; whether any knew it.
    bool Cti(TqxReader& r, const QString& ident, C& c) const
    {
        bool znamy = false;
        for (const TPole& pole : m_pole) {
            if (pole.Skupina) {
                znamy = pole.Skupina(r, ident, c) || znamy;
            } else if (ident == pole.Ident) {
                pole.Cti(r, c);
                znamy = true;
            }
        }
        return znamy;
    }
    // Reads the record after its komp name, up to and including its end of list.
    void CtiZaznam(TqxReader& r, C& c) const
    {
        while (!r.EndOfList())
            Cti(r, r.ReadIdent(), c);
        r.ReadListEnd();
    }
    // Writes the whole record: komp name, entries, end of list.
    void ZapisZaznam(TqxWriter& w, const Z& z) const
    {
        w.WriteKomp(m_druh);
        ZapisPolozky(w, z);
        w.WriteListEnd();
    }
    // Writes the entries alone (a record whose head or tail is written by others).
    void ZapisPolozky(TqxWriter& w, const Z& z) const
    {
        for (const TPole& pole : m_pole) {
            if (!pole.Zapis || (pole.Kdy && !pole.Kdy(z)))
                continue;
            if (!pole.Ident.isEmpty())
                w.WriteIdent(pole.Ident);
            pole.Zapis(w, z);
        }
    }

    static Z& ModelOf(C& c)
    {
        if constexpr (std::is_same_v<C, Z>)
            return c;
        else
            return c.Model;
    }

private:
    struct TPole {
        QString Ident; // empty for a group
        CteniPole Cti;
        CteniSkupiny Skupina;
        ZapisHodnoty Zapis;
        Podminka Kdy;
    };
    QString m_druh;
    std::vector<TPole> m_pole;
    Podminka m_kdy;
};

// The reading state of a kind that applies its stored parent-font flag last.
template <class Z>
struct TCteniParentFont {
    Z& Model;
    int ParentFont = -1; // the stored "paf"; -1 while none was read
    void Dokonci() const
    {
        if (ParentFont >= 0)
            Model.SetParentFont(ParentFont == 1);
    }
};

// The model's text effects, to change (on a model) or to write (on a constant one).
inline constexpr auto EfektyTextu = [](auto& model) -> decltype(auto) { return model.TextEffects(); };

} // namespace zaznam
