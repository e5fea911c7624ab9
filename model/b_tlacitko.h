#pragma once
// The button kind's model: the shaped button plus its action list, tab-order number, the text as
// the author wrote it and the visibility in the test. It reads and writes the "btn" record and
// publishes the button's script properties. The run-time and design leaves derive from it.
#include "Picture.h"
#include "Typy.h"
#include "Vlastnosti.h"
#include "qxButton.h"

#include <QString>
#include <cstdint>

class TqxReader;
class TqxWriter;

class TbaseButton : public TqxButton, public TSkriptovyObjekt {
    Q_OBJECT
public:
    // A new button takes its parent page's font, draws its glyph transparently and counts
    // itself last in its parent's tab order.
    explicit TbaseButton(QWidget* parent = nullptr);
    ~TbaseButton() override;

    // The button's action list, run when it is clicked in a test.
    TAkceList Akce;
    // The tab-order number of the record ("tob").
    std::int16_t Poradi = 0;
    // The text as the author wrote it, bracketed expressions unreplaced.
    const QString& CaptionNoSubst() const { return m_captionNoSubst; }
    // Follows the parent's font; kept with the record.
    bool ParentFont = true;

    // Visibility in the test. The model keeps it apart from the window's visibility, so a
    // hidden button stays on the design page; the run-time button shows or hides itself.
    virtual bool GetViditelne() const;
    virtual void SetViditelne(bool viditelne);
    // The text the pupil sees; the model shows the authored text unchanged.
    virtual QString GetCaptionSubst();
    virtual void SetCaptionNoSubst(const QString& text);
    // The kind tag that opens the record.
    static const QString& ZnackaZaznamu();
    // Reads the record after its kind tag, up to and including its end of list.
    virtual void NactiKomponentu(TqxReader& reader);

    // Writes the whole record: kind tag, entries, the glyph when there is one, the action list.
    void UlozKomponentu(TqxWriter& writer) const;

    // Stores the number and puts the button at that place of its parent's tab order. A page
    // that is still being read applies the final order itself once every record is read.
    void NastavPoradi(std::int16_t poradi);

    // The glyph as stored (its original bytes are written back unchanged). A metafile's drawing
    // comes later, asked for while the button shows: the glyph is set when it comes.
    const TPicture& GlyphPicture() const { return m_glyphPicture; }
    void SetGlyphPicture(const TPicture& picture);

    QString JmenoObjektu() const override { return objectName(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;

protected:
    void showEvent(QShowEvent* e) override;

    QString m_captionNoSubst;
    bool m_viditelne = true;

private:
    TPicture m_glyphPicture;
    // A metafile glyph is drawn by the helper program: set when its drawing comes.
    QMetaObject::Connection m_glyphDrawn;
    // Takes a metafile glyph's drawing when it is there, or asks for it while the button shows.
    void VezmiGlyfMetafilu();
};
