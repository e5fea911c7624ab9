#pragma once
// A picture of a test that could not be opened: the reason in the user's words and where the
// picture is. The component's reader names the component, the page's reader the page and whoever
// opened the file the file, each as the error passes on its way out.
#include "Picture.h"
#include "Texty.h"
#include "qxFiler.h"

struct TMistoObrazku {
    QString Komponenta; // empty for the page's background
    QString Stranka;
    QString Soubor;
};

class EChybaObrazku : public EqxReadError {
public:
    EChybaObrazku(QString duvod, TMistoObrazku misto);
    const QString& Duvod() const { return m_duvod; }
    const TMistoObrazku& Misto() const { return m_misto; }
    // The same error with one more part of the place (page, file) named, unless it was named.
    EChybaObrazku Doplnena(QString TMistoObrazku::*pole, const QString& hodnota) const;

private:
    QString m_duvod;
    TMistoObrazku m_misto;
};

// Reads one picture of the component `komponenta` (empty: the page's background); whatever fails
// in it leaves as an EChybaObrazku that names the component.
template <typename F>
void CtiObrazek(const QString& komponenta, F&& cti)
{
    try {
        cti();
    } catch (const EChybaObrazku&) {
        throw;
    } catch (const EInvalidGraphic& e) {
        throw EChybaObrazku(e.Message(), {komponenta, {}, {}});
    } catch (const EqxReadError&) {
        // The blob's count or bytes: the file ends inside the picture, or its count is damaged.
        throw EChybaObrazku(Texty::sObrazekNeuplny, {komponenta, {}, {}});
    }
}

// Runs `f`; a picture error leaving it names the page, or the file (`pole`), unless a reader
// nearer the picture named one.
template <typename F>
decltype(auto) SMistemObrazku(QString TMistoObrazku::*pole, const QString& hodnota, F&& f)
{
    try {
        return f();
    } catch (const EChybaObrazku& e) {
        throw e.Doplnena(pole, hodnota);
    }
}
template <typename F>
decltype(auto) SeStrankouObrazku(const QString& stranka, F&& f)
{
    return SMistemObrazku(&TMistoObrazku::Stranka, stranka, std::forward<F>(f));
}
template <typename F>
decltype(auto) SeSouboremObrazku(const QString& soubor, F&& f)
{
    return SMistemObrazku(&TMistoObrazku::Soubor, soubor, std::forward<F>(f));
}
