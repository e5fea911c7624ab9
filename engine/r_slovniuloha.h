#pragma once
// The word problem while a test runs: the pupil's procedure scores the points for a right one
// when its reference form equals one of the author's right procedures; revealing freezes the
// points, locks the widget, colours it and shows the evaluation in the popup; "zapv" writes
// the procedure with the values put in and the evaluation into the results record.
#include "b_slovniuloha.h"
#include "r_komponenta.h"
#include "r_prozrazeni.h"

#include <QPointer>
#include <functional>
#include <memory>

class TrtStranka;

// What the evaluation text says: the points P (right when they are the points for a right
// procedure), the time weighting of the page's points, the author's texts already substituted,
// and the first right procedure with the values put in.
struct TVyhodnoceniUlohy {
    std::int32_t Body = 0;
    std::int32_t BodyZaSpravnou = 1;
    bool CasoveBody = false;
    std::int32_t Procento = 100;
    bool VlastniTexty = false;
    QString VlastniOK;
    QString VlastniKO;
    bool MaSpravnyPostup = false;
    QString SpravnyPostup;
};
QString TextVyhodnoceniUlohy(const TVyhodnoceniUlohy& v);

class TrtSlovniUloha : public TbaseSlovniUloha, public TrtKomponenta {
    Q_OBJECT
public:
    explicit TrtSlovniUloha(TrtStranka* page = nullptr);
    ~TrtSlovniUloha() override;

    bool GetViditelne() const override;
    void SetViditelne(bool viditelne) override;
    std::int32_t GetBody() override;
    void SetProzrazeno(bool prozrazeno) override;
    // Reads the record and remembers the colour it gave, for taking a reveal back.
    void NactiKomponentu(TqxReader& reader) override;

    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return this; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtSlovniUloha"); }
    int PoradiZaznamu() const override { return Poradi; }
    bool JeOdpoved() const override { return true; }
    void Prozrad() override { SetProzrazeno(true); }
    void PovolOdpoved(bool povolit) override { setEnabled(povolit); }
    QString TextOdpovedi() const override;
    QString TextVyhodnoceni() const override;

    std::int32_t BodyPriProzrazeni() const { return m_bodyPriProzrazeni; }
    const TOknoProzrazeni& OknoProzrazeni() const { return m_okno; }

protected:
    void MouseMove(const QPoint& pos) override;
    void leaveEvent(QEvent* event) override;

private:
    QString dosad(const QString& text) const;

    QPointer<TrtStranka> m_stranka;
    std::int32_t m_bodyPriProzrazeni = 0;
    QString m_textProzrazeni;
    TColor m_barvaZeZaznamu = clBtnFace;
    TOknoProzrazeni m_okno;
};
