#include "JadroBezOkna.h"

#include "d_stranka.h"

namespace {

// The document's pages are design pages of the same core; nothing is written to a file.
class TStrankyJadra : public TStrankyKontejneru {
public:
    explicit TStrankyJadra(EditorContext& jadro) : m_jadro(jadro) {}
    std::unique_ptr<TbaseStranka> Vytvor(const QString& jmeno, bool predloha) override
    {
        auto s = std::make_unique<TdesignStranka>(m_jadro);
        if (predloha)
            s->NastavPredlohu(true);
        else
            s->SetName(jmeno);
        return s;
    }
    void Zapis(const TbaseStranka&, TqxWriter&, bool, const QString&) override {}
    bool Zmenena(const TbaseStranka& stranka) const override
    {
        const auto* s = qobject_cast<const TdesignStranka*>(&stranka);
        return s && s->Zmenena;
    }
    void NastavZmenena(TbaseStranka& stranka, bool zmenena) override
    {
        if (auto* s = qobject_cast<TdesignStranka*>(&stranka))
            s->NastavZmenena(zmenena);
    }
    void PouzijPredlohu(TbaseStranka&, TbaseStranka*) override {}
    QStringList DruhyKomponent(const TbaseStranka&) const override { return {}; }

private:
    EditorContext& m_jadro;
};

} // namespace

TJadroBezOkna::TJadroBezOkna()
    : m_stranky(std::make_unique<TStrankyJadra>(*this)), m_dokument(std::make_unique<TDokumentTestu>(*m_stranky))
{
}

TJadroBezOkna::~TJadroBezOkna() = default;

TdesignStranka* TJadroBezOkna::NajdiStranku(const QString& jmeno) const
{
    if (jmeno.compare(QStringLiteral("_Predloha"), Qt::CaseInsensitive) == 0)
        return m_dokument->DesignovaPredloha();
    return m_dokument->NajdiDesignovouStranku(jmeno);
}
