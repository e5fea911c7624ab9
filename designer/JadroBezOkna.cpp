/*
 * Builds a core with no window: a page container that makes design pages bound to this core, and a
 * test document over that container. The container member is declared first, so it exists when the
 * document's constructor receives it.
 */
#include "JadroBezOkna.h"

#include "d_stranka.h"

TStrankyJadra::TStrankyJadra(EditorContext& jadro) : m_jadro(jadro) {}

std::unique_ptr<TbaseStranka> TStrankyJadra::Vytvor(const QString& jmeno, bool predloha)
{
    auto s = std::make_unique<TdesignStranka>(m_jadro);
    // A master page is only flagged as one and is given no name here.
    if (predloha)
        s->NastavPredlohu(true);
    else
        s->SetName(jmeno);
    return s;
}

bool TStrankyJadra::Zmenena(const TbaseStranka& stranka) const
{
    // Pages that are not design pages count as unchanged and are left untouched.
    const auto* s = qobject_cast<const TdesignStranka*>(&stranka);
    return s && s->Zmenena();
}

void TStrankyJadra::NastavZmenena(TbaseStranka& stranka, bool zmenena)
{
    if (auto* s = qobject_cast<TdesignStranka*>(&stranka))
        nastavPriznakStranky(*s, zmenena);
}

TJadroBezOkna::TJadroBezOkna()
    : m_stranky(std::make_unique<TStrankyJadra>(*this)), m_dokument(std::make_unique<TDokumentTestu>(*m_stranky))
{
}

TJadroBezOkna::~TJadroBezOkna() = default;
