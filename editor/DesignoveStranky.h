#pragma once
// The pages the editor's test container keeps as design pages: each page of the test and the
// master page is a TdesignStranka window that reads and writes its record through the
// designer's readers and writers. The container asks for pages through this seam; the active
// page the main window names never outlives the page.
#include "KontejnerTestu.h"

class EditorContext;
class TdesignStranka;

class TDesignoveStranky : public TStrankyKontejneru {
public:
    explicit TDesignoveStranky(EditorContext& editor) : m_editor(editor) {}

    // A design page, hidden, not parented (each page is a window of its own).
    std::unique_ptr<TbaseStranka> Vytvor(const QString& jmeno, bool predloha) override;
    // The record as the designer writes it; the page's changed flag is left to the caller, so a
    // write that fails on the way leaves the page changed.
    void Zapis(const TbaseStranka& stranka, TqxWriter& writer, bool maHeslo, const QString& heslo) override;
    bool Zmenena(const TbaseStranka& stranka) const override;
    void PouzijPredlohu(TbaseStranka& stranka, TbaseStranka* predloha) override;
    QStringList DruhyKomponent(const TbaseStranka& stranka) const override;

protected:
    void NastavZmenena(TbaseStranka& stranka, bool zmenena) override;

private:
    EditorContext& m_editor;
};

// The design page behind a container page; none for a page of another class.
TdesignStranka* DesignovaStranka(TbaseStranka* stranka);
const TdesignStranka* DesignovaStranka(const TbaseStranka* stranka);
