#pragma once
// The one-line edit of the system: restricted to integers or reals if asked (refusing other keys
// while typing and checking the text when the focus leaves), converting the decimal separator
// while typing, taking Enter for Tab, changing its colour while focused, in six frames.
#include "Graphics.h"
#include "SluzbaDialogu.h"
#include "qxLabel.h"

#include <QLineEdit>
#include <cstdint>
#include <functional>

enum TEditType : std::uint8_t { etString, etInteger, etReal };
enum TConversionType : std::uint8_t { tcNoConversion, tcCommaToPeriod, tcPeriodToComma };
// The grids have a style enumeration of the same name; the edit's frames keep their own scope.
namespace qxEdit {
enum TEditStyle : std::uint8_t { edsNormal, edsLowered, edsRaised, edsLoweredFrame, edsRaisedFrame, edsNoFrame };
}
using enum qxEdit::TEditStyle;


class TqxEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TqxEdit(QWidget* parent = nullptr);
    ~TqxEdit() override;

    bool EnterIsTab() const { return m_enterIsTab; }
    void SetEnterIsTab(bool value) { m_enterIsTab = value; }
    TEditType EditType() const { return m_editType; }
    void SetEditType(TEditType value) { m_editType = value; }
    bool ShowWarning() const { return m_showWarning; }
    void SetShowWarning(bool value) { m_showWarning = value; }
    TConversionType Conversion() const { return m_conversion; }
    void SetConversion(TConversionType value) { m_conversion = value; }
    bool HighlightFocus() const { return m_highlightFocus; }
    void SetHighlightFocus(bool value) { m_highlightFocus = value; }
    TColor FocusColor() const { return m_focusColor; }
    void SetFocusColor(TColor value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    qxEdit::TEditStyle EditStyle() const { return m_editStyle; }
    void SetEditStyle(qxEdit::TEditStyle value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }

    // What the key filter does with a typed character: the character to insert, or none when
    // the key is refused. `text` is the edit's text before the key.
    static QChar FilterKey(TEditType type, TConversionType conversion, QChar key, const QString& text);
    // Whether the text passes the check made on leaving (an empty text always does).
    static bool TextIsValid(TEditType type, const QString& text);

signals:
    // The focus left and the text passed the check.
    void Exited();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // The check on leaving: true when the focus may go.
    virtual bool DoExit();

private:
    void ApplyPalette();

    bool m_enterIsTab = false;
    TEditType m_editType = etString;
    bool m_showWarning = true;
    TConversionType m_conversion = tcNoConversion;
    bool m_highlightFocus = false;
    TColor m_focusColor = clInfoBk;
    TColor m_colorBeforeFocus = clWindow;
    TAlignment m_alignment = taLeftJustify;
    qxEdit::TEditStyle m_editStyle = edsNormal;
    TColor m_color = clWindow;
    TFont m_font;
    bool m_checking = false;
    bool m_highlighted = false;
};
