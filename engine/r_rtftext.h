#pragma once
// The rich text while a test runs: it shows a copy of its text in which the bracketed
// expressions are replaced by their values, made again whenever the page refreshes its texts.
#include "b_rtftext.h"
#include "r_viditelna.h"

#include <memory>

class QTextDocument;
class TrtStranka;

class TrtRTFText : public TrtViditelna<TbaseRTFText> {
    Q_OBJECT
public:
    explicit TrtRTFText(QWidget* parent = nullptr);
    ~TrtRTFText() override;

    QString TridaKomponenty() const override { return QStringLiteral("TrtRTFText"); }
    bool SdilenaPredlohou() const override { return true; }
    // The shown copy.
    QTextDocument& VratRichEdit() override;
    // Reads the record; the shown copy starts as the text itself.
    void NactiKomponentu(TqxReader& reader) override;

    // Substitutes now into a fresh copy of the text, when the component sits on a run-time
    // page that is not reading its record.
    void ObnovText();
    void ObnovTexty() override;
    bool MaVyrazy() const override;

protected:
    QTextDocument& ZobrazenyDokument() override;

private:
    void zobraz(std::unique_ptr<QTextDocument> document);

    std::unique_ptr<QTextDocument> m_zobrazeny;
    bool m_probiha = false;
};

// Replaces every bracketed expression of the document's text by its value, as a label's text
// is substituted, with the rules of SubstituteExpressions: a value goes in as plain text with
// the format of its opening bracket, so it can never change the formatting or start a
// paragraph; "\[" leaves one bracket; an expression never spans lines.
void DosadVyrazy(QTextDocument& document, const QString& komponenta, TrtStranka& stranka);
