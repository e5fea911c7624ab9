#include "r_rtftext.h"

#include "r_stranka.h"
#include "r_utils.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

TrtRTFText::TrtRTFText(QWidget* parent) : TrtViditelna<TbaseRTFText>(parent)
{
    zobraz(std::unique_ptr<QTextDocument>(m_text.Document().clone()));
}

TrtRTFText::~TrtRTFText() = default;

QTextDocument& TrtRTFText::VratRichEdit() { return ZobrazenyDokument(); }

QTextDocument& TrtRTFText::ZobrazenyDokument() { return m_zobrazeny ? *m_zobrazeny : m_text.Document(); }

void TrtRTFText::zobraz(std::unique_ptr<QTextDocument> document)
{
    m_zobrazeny = std::move(document);
    RozvrhniText();
    update();
}

void TrtRTFText::NactiKomponentu(TqxReader& reader)
{
    TbaseRTFText::NactiKomponentu(reader);
    zobraz(std::unique_ptr<QTextDocument>(m_text.Document().clone()));
}

void TrtRTFText::ObnovText()
{
    auto* page = qobject_cast<TrtStranka*>(parentWidget());
    if (!page || page->Nacitani() || m_probiha)
        return;
    // A report of a bad expression shows a message box whose event loop may refresh the page's
    // texts again; that must not start the same substitution (and report) once more.
    m_probiha = true;
    struct Konec {
        bool& flag;
        ~Konec() { flag = false; }
    } konec{m_probiha};
    std::unique_ptr<QTextDocument> copy(m_text.Document().clone());
    DosadVyrazy(*copy, objectName(), *page);
    zobraz(std::move(copy));
}

void TrtRTFText::ObnovTexty()
{
    if (MaVyrazy())
        ObnovText();
}

bool TrtRTFText::MaVyrazy() const { return ContainsExpressions(PlainText()); }

void DosadVyrazy(QTextDocument& document, const QString& komponenta, TrtStranka& stranka)
{
    // The text with one character per document position: blocks joined by a line feed.
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += u'\n';
        text += block.text();
    }
    struct Zmena {
        qsizetype od, po;
        QString hodnota;
    };
    std::vector<Zmena> zmeny;
    qsizetype otevrena = -1;
    bool uvnitr = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'[' && i > 0 && text[i - 1] == u'\\') {
            zmeny.push_back({i - 1, i, QString()}); // the backslash goes
        } else if (c == u'[') {
            otevrena = i;
            uvnitr = true;
        } else if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator) {
            uvnitr = false;
        } else if (c == u']' && uvnitr) {
            // The expression is evaluated exactly as in a plain text; what it replaces holds
            // any "\[" met inside it.
            while (!zmeny.empty() && zmeny.back().od >= otevrena)
                zmeny.pop_back();
            QString hodnota;
            SubstituteExpressions(text.mid(otevrena, i - otevrena + 1), komponenta, stranka, hodnota);
            hodnota.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
            hodnota.replace(u'\r', QChar::LineSeparator);
            hodnota.replace(u'\n', QChar::LineSeparator);
            hodnota.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
            zmeny.push_back({otevrena, i + 1, hodnota});
            uvnitr = false;
        }
    }
    // From the end, so earlier positions stay valid.
    for (auto it = zmeny.rbegin(); it != zmeny.rend(); ++it) {
        QTextCursor format(&document);
        format.setPosition(static_cast<int>(it->od) + 1);
        const QTextCharFormat vzhled = format.charFormat();
        QTextCursor cursor(&document);
        cursor.setPosition(static_cast<int>(it->od));
        cursor.setPosition(static_cast<int>(it->po), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (!it->hodnota.isEmpty())
            cursor.insertText(it->hodnota, vzhled);
    }
}
