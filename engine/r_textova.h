#pragma once
// What the run-time label and button share: a text whose bracketed expressions are replaced by
// their values, made when the text is first needed and again whenever the page refreshes its
// texts, and the visibility in the test being the window's own.
#include "b_zaznam.h"
#include "r_komponenta.h"
#include "r_utils.h"

#include <QString>

class QWidget;
class TqxReader;

class TDosazenyText {
public:
    // Substitutes the authored text on behalf of the component, when it sits on a run-time page
    // that is not reading its record; false when it could not (the old value stays).
    bool Obnov(QWidget& komponenta, const QString& autorsky);
    // The substituted text, substituting first when that has not been done yet.
    const QString& Hodnota(QWidget& komponenta, const QString& autorsky);
    // No substitution has been made yet.
    bool Ceka() const { return m_ceka; }

private:
    QString m_hodnota;
    bool m_ceka = true;
    // A report of a bad expression shows a message box whose event loop repaints the page;
    // a paint meanwhile must not start the same substitution (and report) again.
    bool m_probiha = false;
};

// The run-time leaf of a kind whose model shows one authored text (TbaseLabel, TbaseButton).
template <class TModel>
class TrtTextova : public TModel, public TrtKomponenta {
public:
    using TModel::TModel;

    // The window's own visibility; a component without a page only keeps the value, since
    // showing it would open it as a window of its own.
    bool GetViditelne() const override
    {
        return this->parentWidget() ? !zaznam::JeSkryty(*this) : this->m_viditelne;
    }
    void SetViditelne(bool viditelne) override
    {
        this->m_viditelne = viditelne;
        if (this->parentWidget())
            this->setVisible(viditelne);
    }
    QString GetCaptionSubst() override { return m_dosazeny.Hodnota(*this, this->m_captionNoSubst); }
    // Stores the text, substitutes it at once and repaints.
    void SetCaptionNoSubst(const QString& text) override
    {
        this->m_captionNoSubst = text;
        ObnovText();
        this->update();
    }
    void NactiKomponentu(TqxReader& reader) override { TModel::NactiKomponentu(reader); }

    // Substitutes now, when the component sits on a page that is not being read.
    void ObnovText()
    {
        if (m_dosazeny.Obnov(*this, this->m_captionNoSubst))
            ZobrazDosazeny();
    }

    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    // The master page lends its labels and buttons to the pages that show them.
    bool SdilenaPredlohou() const override { return true; }
    // Only texts that hold an expression are substituted and repainted again; every text is
    // substituted the first time (the page's showing), so that painting finds it ready.
    void ObnovTexty() override
    {
        if (!MaVyrazy() && !m_dosazeny.Ceka())
            return;
        ObnovText();
        this->update();
    }
    bool MaVyrazy() const override { return ContainsExpressions(this->m_captionNoSubst); }
    void PoPrirazeniTextu() override { this->update(); }

protected:
    // Puts the substituted text into the control.
    virtual void ZobrazDosazeny() = 0;

    TDosazenyText m_dosazeny;
};
