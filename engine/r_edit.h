#pragma once
// The edit line while a test runs: it starts empty, gives points for the pupil's answer, and when
// revealed it freezes the points, turns green or red, becomes read-only and shows its evaluation
// in a popup that follows the mouse.
#include "b_edit.h"
#include "r_komponenta.h"
#include "r_prozrazeni.h"

class TrtEdit : public TbaseEdit, public TrtKomponenta {
    Q_OBJECT
public:
    explicit TrtEdit(QWidget* parent = nullptr);
    ~TrtEdit() override;

    // The window's own visibility; a line without a page only keeps the value.
    bool GetViditelne() const override;
    void SetViditelne(bool viditelne) override;
    // Reveals (freezing the points and the evaluation text) or takes the reveal back. A real
    // type's expected value that does not convert raises, and the line stays as it was.
    void SetProzrazeno(bool prozrazeno) override;
    int GetBody() override;
    void NactiKomponentu(TqxReader& reader) override;

    int BodyPriProzrazeni = 0;
    QString TextProzrazeni;
    const TOknoProzrazeni& OknoProzrazeni() const { return m_okno; }

    // TrtKomponenta
    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtEdit"); }
    int PoradiZaznamu() const override { return Poradi; }
    bool JeOdpoved() const override { return true; }
    void Prozrad() override { SetProzrazeno(true); }
    void PovolOdpoved(bool povolit) override { setEnabled(povolit); }
    QString TextOdpovedi() const override;
    QString TextVyhodnoceni() const override;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TVyhodnoceniEditu vyhodnoceni() const;

    TColor m_barvaZaznamu = clWindow;
    TOknoProzrazeni m_okno;
};
