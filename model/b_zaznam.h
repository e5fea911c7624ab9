#pragma once
// Small pieces that the component records share: stored integers to their fields, the
// one-ident entries and the bounds every kind stores.
#include "Graphics.h"
#include "qxFiler.h"

#include <QLatin1String>
#include <QWidget>
#include <cstdint>

namespace zaznam {

inline std::int32_t Int32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

inline void ZapisCislo(TqxWriter& w, const char* ident, std::int64_t v)
{
    w.WriteIdent(QLatin1String(ident));
    w.WriteInteger(v);
}

inline void ZapisLogickou(TqxWriter& w, const char* ident, bool v)
{
    w.WriteIdent(QLatin1String(ident));
    w.WriteBoolean(v);
}

inline void ZapisText(TqxWriter& w, const char* ident, const QString& v)
{
    w.WriteIdent(QLatin1String(ident));
    w.WriteString(v);
}

// "hlx", "hly", "sir", "vys": applied one by one as they come, kept to what a screen shows.
inline bool CtiRozmery(TqxReader& r, const QString& ident, QWidget& w)
{
    if (ident == QLatin1String("hlx"))
        w.move(ClampScreenPosition(Int32(r.ReadInteger())), w.y());
    else if (ident == QLatin1String("hly"))
        w.move(w.x(), ClampScreenPosition(Int32(r.ReadInteger())));
    else if (ident == QLatin1String("sir"))
        w.resize(ClampScreenSize(Int32(r.ReadInteger())), w.height());
    else if (ident == QLatin1String("vys"))
        w.resize(w.width(), ClampScreenSize(Int32(r.ReadInteger())));
    else
        return false;
    return true;
}

// A kind of a fixed size stores its place only.
inline void ZapisRozmery(TqxWriter& w, const QWidget& widget, bool sVelikosti = true)
{
    ZapisCislo(w, "hlx", widget.x());
    ZapisCislo(w, "hly", widget.y());
    if (!sVelikosti)
        return;
    ZapisCislo(w, "sir", widget.width());
    ZapisCislo(w, "vys", widget.height());
}

// A stored enumeration number; one beyond the known ones (a damaged file) gives the fallback.
template <class E>
E Vyctem(std::int64_t v, E posledni, E jinak)
{
    return v >= 0 && v <= static_cast<std::int64_t>(posledni) ? static_cast<E>(v) : jinak;
}

// Focusable siblings before the control: where a new control joins its parent's tab order.
inline std::int16_t PocetPredchudcu(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return 0;
    int n = 0;
    for (const QObject* child : parent->children()) {
        if (child == control)
            break;
        if (auto* w = qobject_cast<const QWidget*>(child); w && !w->isWindow() && (w->focusPolicy() & Qt::TabFocus))
            ++n;
    }
    return static_cast<std::int16_t>(n);
}
// Sets a loading flag for the time a record is read, and puts its old value back however the
// reading ends.
struct TNacitani {
    bool& flag;
    bool old;
    explicit TNacitani(bool& f) : flag(f), old(f) { flag = true; }
    ~TNacitani() { flag = old; }
    TNacitani(const TNacitani&) = delete;
    TNacitani& operator=(const TNacitani&) = delete;
};

// Hidden on purpose: a new child of a shown window is not shown yet either, but it is not hidden.
inline bool JeSkryty(const QWidget& w) { return w.isHidden() && w.testAttribute(Qt::WA_WState_ExplicitShowHide); }

// Getters and setters of the script properties every visual kind has ("x", "sirka" ...),
// for the kinds' tables.
inline constexpr auto Left = [](const auto& w) { return static_cast<std::int32_t>(w.x()); };
inline constexpr auto SetLeft = [](auto& w, std::int32_t v) { w.move(ClampScreenPosition(v), w.y()); };
inline constexpr auto Top = [](const auto& w) { return static_cast<std::int32_t>(w.y()); };
inline constexpr auto SetTop = [](auto& w, std::int32_t v) { w.move(w.x(), ClampScreenPosition(v)); };
inline constexpr auto Width = [](const auto& w) { return static_cast<std::int32_t>(w.width()); };
inline constexpr auto SetWidth = [](auto& w, std::int32_t v) { w.resize(ClampScreenSize(v), w.height()); };
inline constexpr auto Height = [](const auto& w) { return static_cast<std::int32_t>(w.height()); };
inline constexpr auto SetHeight = [](auto& w, std::int32_t v) { w.resize(w.width(), ClampScreenSize(v)); };
inline constexpr auto Viditelne = [](const auto& w) { return w.GetViditelne(); };
inline constexpr auto SetViditelne = [](auto& w, bool v) { w.SetViditelne(v); };
inline constexpr auto Text = [](const auto& w) { return w.CaptionNoSubst(); };
inline constexpr auto SetText = [](auto& w, const QString& v) { w.SetCaptionNoSubst(v); };

} // namespace zaznam
