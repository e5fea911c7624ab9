#include "DesignoveStranky.h"

#include "EditorContext.h"
#include "d_IO.h"
#include "d_stranka.h"

TdesignStranka* DesignovaStranka(TbaseStranka* stranka) { return qobject_cast<TdesignStranka*>(stranka); }

const TdesignStranka* DesignovaStranka(const TbaseStranka* stranka)
{
    return qobject_cast<const TdesignStranka*>(stranka);
}

std::unique_ptr<TbaseStranka> TDesignoveStranky::Vytvor(const QString& jmeno, bool predloha)
{
    auto stranka = std::make_unique<TdesignStranka>(m_editor);
    TdesignStranka* s = stranka.get();
    if (predloha)
        s->NastavPredlohu(true);
    else
        s->SetName(jmeno);
    // The active page is emptied when the page goes, however it goes (removed, the master page
    // dropped, the test closed or rolled back after a failed open).
    EditorContext* editor = &m_editor;
    QObject::connect(s, &QObject::destroyed, [editor, s] {
        if (editor->AktivniStranka == s)
            editor->AktivniStranka = nullptr;
    });
    return stranka;
}

void TDesignoveStranky::Zapis(const TbaseStranka& stranka, TqxWriter& writer, bool maHeslo, const QString& heslo)
{
    const TdesignStranka* s = DesignovaStranka(&stranka);
    if (!s)
        return;
    s->ZapisZaznam(writer, maHeslo, heslo, [s](TqxWriter& w) { s->ZapisKomponenty(w); });
}

bool TDesignoveStranky::Zmenena(const TbaseStranka& stranka) const
{
    const TdesignStranka* s = DesignovaStranka(&stranka);
    return s && s->Zmenena();
}

void TDesignoveStranky::NastavZmenena(TbaseStranka& stranka, bool zmenena)
{
    if (TdesignStranka* s = DesignovaStranka(&stranka))
        nastavPriznakStranky(*s, zmenena);
}

void TDesignoveStranky::PouzijPredlohu(TbaseStranka& stranka, TbaseStranka* predloha)
{
    TdesignStranka* s = DesignovaStranka(&stranka);
    if (!s)
        return;
    // The design page applies the test's master page, which the document holds by now.
    (void)predloha;
    s->PouzijPredlohu();
}

QStringList TDesignoveStranky::DruhyKomponent(const TbaseStranka& stranka) const
{
    QStringList tagy;
    for (QObject* o : stranka.children())
        if (auto* w = qobject_cast<QWidget*>(o)) {
            const TDruhKomponenty druh = DruhKomponenty(w);
            if (druh != TDruhKomponenty::Zadny)
                tagy << TagDruhu(druh);
        }
    return tagy;
}
