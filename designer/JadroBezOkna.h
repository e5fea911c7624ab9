#pragma once
// The editor core where no main window exists (the gallery, benchmarks, tests that need none): the
// settings and state of a new main window, a test document of its own whose pages are design
// pages of this core, and services that do nothing, as there is no window to serve them.
#include "EditorContext.h"

#include <memory>

// The pages of a document that no file backs: design pages of one core; nothing is written.
class TStrankyJadra : public TStrankyKontejneru {
public:
    explicit TStrankyJadra(EditorContext& jadro);
    std::unique_ptr<TbaseStranka> Vytvor(const QString& jmeno, bool predloha) override;
    void Zapis(const TbaseStranka&, TqxWriter&, bool, const QString&) override {}
    bool Zmenena(const TbaseStranka& stranka) const override;
    void PouzijPredlohu(TbaseStranka&, TbaseStranka*) override {}
    QStringList DruhyKomponent(const TbaseStranka&) const override { return {}; }

protected:
    void NastavZmenena(TbaseStranka& stranka, bool zmenena) override;
    EditorContext& m_jadro;
};

class TJadroBezOkna : public EditorContext {
public:
    TJadroBezOkna();
    ~TJadroBezOkna() override;

    TDokumentTestu& Dokument() const override { return *m_dokument; }

    void UpdateZobrazeniNastrojovehoOkna(TNastrojoveOkno) override {}
    bool JePlatneJmenoStranky(const QString&, QString& zprava) const override
    {
        zprava.clear();
        return true;
    }
    void SeznamKoncuAVolaniStranky(const QString&, QStringList& konce, QStringList& volani) const override
    {
        konce.clear();
        volani.clear();
    }
    void ZobrazStranku(const QString&) override {}
    void SchovejStranku(const QString&) override {}
    void PrepniNaStrankuAKomponentu(const QString&, const QString&) override {}
    void ZobrazNahledStranky(const QString&, int, int) override {}
    void VratPaletuNaSipku() override {}
    void UpdateVybranouStrankuVSeznamu() override {}
    void UpdateViditelnostStranky(TdesignStranka*, bool) override {}
    void NastavInformaci(int, const QString&) override {}
    void EditujPrechodyNaPolicku(int, int) override {}

private:
    std::unique_ptr<TStrankyKontejneru> m_stranky;
    std::unique_ptr<TDokumentTestu> m_dokument;
};
