#pragma once
// The label kind's model: the rotated label plus the text as the author wrote it and the
// visibility in the test. It reads and writes the "lbl" record and publishes the label's script
// properties. The run-time and design leaves derive from it.
#include "Vlastnosti.h"
#include "qxLabel.h"

#include <QString>

class TqxReader;
class TqxWriter;

class TbaseLabel : public TqxLabel, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new label takes its parent page's font, is transparent and has no text yet.
    explicit TbaseLabel(QWidget* parent = nullptr);
    ~TbaseLabel() override;

    // The text as the author wrote it, bracketed expressions unreplaced.
    const QString& CaptionNoSubst() const { return m_captionNoSubst; }

    // Visibility in the test, kept apart from the window's visibility in the model (a hidden
    // label stays on the design page); the run-time label shows or hides itself.
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // The text the pupil sees; the model shows the authored text unchanged.
    virtual QString GetCaptionSubst();
    virtual void SetCaptionNoSubst(const QString& text);
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list. Automatic size
    // goes off first, so a record without "ats" gives a label of fixed size.
    virtual void NactiKomponentu(TqxReader& reader);

    // Writes the whole record: kind tag, entries and end of list.
    void UlozKomponentu(TqxWriter& writer) const;

    // What is drawn: the shown text, of a rotated label only its first line.
    QString ZobrazenyText();
    // Turns the label; the shown text follows (a rotated label shows one line).
    void SetAngle(int angle);

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    // Puts the shown text into the control, which sizes itself to it when it sizes automatically.
    void ZobrazText();

    QString m_captionNoSubst;
    bool m_viditelne = true;
};
