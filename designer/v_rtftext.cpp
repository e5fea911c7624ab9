/*
 * Edits a rich text component in a dialog with a basic tab and a text tab. The text tab holds two
 * toolbars, an indent ruler and a QTextEdit. NactiVlastnosti loads the component's stored lines
 * into the editor's document and marks it untouched. The file, font, style, alignment and bullet
 * commands and the ruler's markers then change the document and set m_upraveno. SelectionChange
 * mirrors the cursor's paragraph and character format onto the ruler markers and the checked
 * actions, and OKBtnClick writes the document back as RTF lines only when it was changed.
 */
#include "v_rtftext.h"

#include "CodePage.h"
#include "Rtf.h"
#include "Dialogs.h"
#include "MezeSouboru.h"
#include "SluzbaDialogu.h"
#include "SysUtils.h"
#include "Texty.h"
#include "b_rtftext.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxBackgroundImage.h"
#include "qxEdit.h"
#include "qxPictureDialogs.h"
#include "UmisteniOken.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Ruler pixels per point of indent, and the editor's gutter.
constexpr double kR = 4.0 / 3.0;
// This value is both the editor's document margin, so text starts 6 pixels in, and the offset of
// the ruler's ticks and markers.
constexpr int kGutter = 6;
// The document counts indents in pixels at 96 dpi, the ruler in points.
constexpr double kBodyNaPixel = 0.75;
// What the bullet action puts before a paragraph.
const QString kOdrazka = QStringLiteral("\u2022 ");

// Turns the filter text into the ;;-separated form that QFileDialog takes. Both the open and the
// save dialog use it.
QString filtrSouboru()
{
    return NameFiltersFromFilter(Texty::sRtfFiltr).join(QStringLiteral(";;"));
}

// An indent marker of the ruler: a small triangle drawn to fit its 11 x 9 pixels, pointing down
// (first line) or up (left and right indent). A character of a font would not fit that height.
class TZnackaOdsazeni : public QLabel {
public:
    TZnackaOdsazeni(bool dolu, QWidget* parent) : QLabel(parent), m_dolu(dolu) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(palette().color(QPalette::WindowText));
        p.setBrush(palette().color(QPalette::Base));
        // The corners sit on half pixels, so the one-pixel antialiased outline falls on whole
        // pixels inside the 11 x 9 label.
        const QPolygonF trojuhelnik = m_dolu ? QPolygonF({QPointF(0.5, 0.5), QPointF(10.5, 0.5), QPointF(5.5, 8.5)})
                                             : QPolygonF({QPointF(5.5, 0.5), QPointF(10.5, 8.5), QPointF(0.5, 8.5)});
        p.drawPolygon(trojuhelnik);
    }

private:
    bool m_dolu;
};

} // namespace


// The markers sit on fixed rows: the first-line marker at y 2, above the line at y 12, and the
// left and right markers at y 14, below it. Their x positions come later, from SelectionChange and
// from dragging.
TRtfRuler::TRtfRuler(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ruler"));
    setFixedHeight(26);
    auto marker = [this](const char* jmeno, bool dolu, int y) {
        auto* l = new TZnackaOdsazeni(dolu, this);
        l->setObjectName(QString::fromLatin1(jmeno));
        l->setFixedSize(11, 9);
        l->move(0, y);
        return l;
    };
    FirstInd = marker("FirstInd", true, 2);
    LeftInd = marker("LeftInd", false, 14);
    RightInd = marker("RightInd", false, 14);
    RulerLine = new QWidget(this);
    RulerLine->setObjectName(QStringLiteral("RulerLine"));
    RulerLine->setAutoFillBackground(true);
    RulerLine->setStyleSheet(QStringLiteral("background: black"));
    RulerLine->setGeometry(4, 12, 10, 1);
}

void TRtfRuler::resizeEvent(QResizeEvent*)
{
    // Keeps the line inset by its own x at both ends: at x 4 on a 400-pixel ruler the line is 392
    // pixels long. It never gets a negative width on a narrow ruler.
    RulerLine->setGeometry(RulerLine->x(), RulerLine->y(), std::max(0, width() - 2 * RulerLine->x()), 1);
}

void TRtfRuler::paintEvent(QPaintEvent*)
{
    // Tick marks at the default tab stops (half an inch).
    QPainter p(this);
    p.setPen(Qt::darkGray);
    // 48 pixels is half an inch at 96 dpi. The first tick is at 54, just past the gutter, then at
    // 102, 150 and so on up to the width.
    for (int x = kGutter + 48; x < width(); x += 48)
        p.drawLine(x, 9, x, 15);
}

Tv_rtftext_dlg::Tv_rtftext_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sRtfTitulek, 80, parent)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("v_rtftext_dlg"));
    // A small word processor: wide enough for its file and edit commands in one row.
    NastavNavrhovanouVelikost(QSize(520, 420));
    vytvorZalozkuZakladni();
    vytvorZalozkuText();
    propojAkce();
    PageControl1->setCurrentWidget(tabText);
    AktualizujUpravy();
}

void Tv_rtftext_dlg::vytvorZalozkuZakladni()
{
    tabZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("tabZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(tabZakladni->layout());
    PridejZakladniPole(zl, true, true);
    ckbViditelne->setToolTip(Napoveda(Texty::sViditelnaHint));
    QWidget* z = tabZakladni;
    BackgroundColorBitBtn = new QPushButton(PaletteGlyph(), Texty::sBarvaPozadi, z);
    BackgroundColorBitBtn->setObjectName(QStringLiteral("BackgroundColorBitBtn"));
    BackgroundColorSample = MakeColorSample(z, QStringLiteral("BackgroundColorSample"), Texty::sBarvaPozadiTextuHint,
                                            QSize(45, 24), [this] { vyberBarvuPozadi(); });
    connect(BackgroundColorBitBtn, &QPushButton::clicked, this, [this] { vyberBarvuPozadi(); });
    auto* barvaRadek = new QHBoxLayout;
    barvaRadek->addWidget(BackgroundColorBitBtn);
    barvaRadek->addWidget(BackgroundColorSample);
    barvaRadek->addStretch();
    zl->addLayout(barvaRadek);
    zl->addStretch();
}

void Tv_rtftext_dlg::vyberBarvuPozadi()
{
    TColor c = BackgroundColorSample->BackgroundColor();
    if (ChooseColor(c, this))
        BackgroundColorSample->SetBackgroundColor(c);
}

void Tv_rtftext_dlg::vytvorZalozkuText()
{
    tabText = PridejZalozku(Texty::sZalozkaText, QStringLiteral("tabText"));
    StandardToolBar = new QToolBar(tabText);
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    // The formats get a row of their own: in one row the dialog's width would hide them behind
    // the toolbar's overflow button.
    auto* formatToolBar = new QToolBar(tabText);
    formatToolBar->setObjectName(QStringLiteral("FormatToolBar"));
    vytvorAkceUprav();
    vytvorAkceFormatu(formatToolBar);

    Ruler = new TRtfRuler(tabText);
    // The dialog filters the markers' mouse events itself, in eventFilter.
    for (QLabel* m : {Ruler->FirstInd, Ruler->LeftInd, Ruler->RightInd})
        m->installEventFilter(this);
    Editor = new QTextEdit(tabText);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    Editor->document()->setDocumentMargin(kGutter);
    PripravDokument(*Editor->document());
    // The margin is set again after PripravDokument, so the gutter is the margin in effect
    // whatever that call leaves.
    Editor->document()->setDocumentMargin(kGutter);
    auto* tl = static_cast<QVBoxLayout*>(tabText->layout());
    tl->addWidget(StandardToolBar);
    tl->addWidget(formatToolBar);
    tl->addWidget(Ruler);
    tl->addWidget(Editor, 1);
}

// Creates a named action with a tooltip, whose trimmed call drops the trailing line break some
// hints carry. The action is added to the dialog as well as to the toolbar, and its shortcut only
// works while the focus is inside the dialog.
QAction* Tv_rtftext_dlg::pridejAkci(QToolBar* lista, const char* jmeno, const QString& text, const QString& hint,
                                    const QKeySequence& klavesa)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(jmeno));
    a->setToolTip(Napoveda(hint).trimmed());
    if (!klavesa.isEmpty()) {
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    addAction(a);
    lista->addAction(a);
    return a;
}

void Tv_rtftext_dlg::vytvorAkceUprav()
{
    QToolBar* lista = StandardToolBar;
    Action_FileNew = pridejAkci(lista, "Action_FileNew", QStringLiteral("Nový"), QStringLiteral("Vytvoří nový text\r\n"),
                                QKeySequence(Qt::CTRL | Qt::Key_N));
    Action_FileOpen = pridejAkci(lista, "Action_FileOpen", QStringLiteral("Otevřít"),
                                 QStringLiteral("Nahraje text ve formátu\r\nRTF z disku"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Action_FileSave = pridejAkci(lista, "Action_FileSave", QStringLiteral("Uložit"),
                                 QStringLiteral("Uloží text ve formátu\r\nRTF na disk"), QKeySequence(Qt::CTRL | Qt::Key_S));
    lista->addSeparator();
    Action_Cut = pridejAkci(lista, "Action_Cut", QStringLiteral("Vyjmout"),
                            QStringLiteral("Vyjme označenou část textu\r\ndo schránky"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Action_Copy = pridejAkci(lista, "Action_Copy", QStringLiteral("Kopírovat"),
                             QStringLiteral("Zkopíruje označenou část textu\r\ndo schránky"),
                             QKeySequence(Qt::CTRL | Qt::Key_C));
    Action_Paste = pridejAkci(lista, "Action_Paste", QStringLiteral("Vložit"), QStringLiteral("Vloží text ze schránky\r\n"),
                              QKeySequence(Qt::CTRL | Qt::Key_V));
    Action_Undo = pridejAkci(lista, "Action_Undo", QStringLiteral("Zpět"),
                             QStringLiteral("Odvolá poslední provedenou\r\nzměnu"), QKeySequence(Qt::CTRL | Qt::Key_Z));
}

void Tv_rtftext_dlg::vytvorAkceFormatu(QToolBar* lista)
{
    Action_Font = pridejAkci(lista, "Action_Font", QStringLiteral("Písmo"), QStringLiteral("Nastaví formát písma"), {});
    Action_FontBold = pridejAkci(lista, "Action_FontBold", QStringLiteral("B"), QStringLiteral("Tučné písmo"), {});
    Action_FontItalic =
        pridejAkci(lista, "Action_FontItalic", QStringLiteral("I"), QStringLiteral("Kurzíva (skloněné písmo)"), {});
    Action_FontUnderlined =
        pridejAkci(lista, "Action_FontUnderlined", QStringLiteral("U"), QStringLiteral("Podtržené písmo"), {});
    lista->addSeparator();
    Action_ParagraphAlignLeft = pridejAkci(lista, "Action_ParagraphAlignLeft", QStringLiteral("Vlevo"),
                                           QStringLiteral("Zarovná odstavec doleva"), {});
    Action_ParagraphAlignCenter = pridejAkci(lista, "Action_ParagraphAlignCenter", QStringLiteral("Na střed"),
                                             QStringLiteral("Zarovná odstavec na střed"), {});
    Action_ParagraphAlignRight = pridejAkci(lista, "Action_ParagraphAlignRight", QStringLiteral("Vpravo"),
                                            QStringLiteral("Zarovná odstavec doprava"), {});
    Action_Bullets =
        pridejAkci(lista, "Action_Bullets", QStringLiteral("\u2022"), QStringLiteral("Přidá k odstavci odrážky"), {});
    // Each alignment action's data indexes the table in ZarovnaniClick: 0 is left, 1 is right and
    // 2 is centre. So the centre action carries 2 even though it sits between the other two.
    Action_ParagraphAlignLeft->setData(0);
    Action_ParagraphAlignCenter->setData(2);
    Action_ParagraphAlignRight->setData(1);
    // These actions are checkable so that SelectionChange can show the cursor's state on them, and
    // so that isChecked tells each handler the new state.
    for (QAction* a : {Action_FontBold, Action_FontItalic, Action_FontUnderlined, Action_ParagraphAlignLeft,
                       Action_ParagraphAlignCenter, Action_ParagraphAlignRight, Action_Bullets})
        a->setCheckable(true);
    QFont f = Action_FontBold->font();
    f.setBold(true);
    Action_FontBold->setFont(f);
    f = Action_FontItalic->font();
    f.setItalic(true);
    Action_FontItalic->setFont(f);
    f = Action_FontUnderlined->font();
    f.setUnderline(true);
    Action_FontUnderlined->setFont(f);
}

void Tv_rtftext_dlg::propojAkce()
{
    connect(Action_FileNew, &QAction::triggered, this, [this] { FileNew(); });
    connect(Action_FileOpen, &QAction::triggered, this, [this] { FileOpen(); });
    connect(Action_FileSave, &QAction::triggered, this, [this] { FileSave(); });
    connect(Action_Font, &QAction::triggered, this, [this] { FontClick(); });
    for (QAction* a : {Action_FontBold, Action_FontItalic, Action_FontUnderlined})
        connect(a, &QAction::triggered, this, [this, a] { StylClick(a); });
    for (QAction* a : {Action_ParagraphAlignLeft, Action_ParagraphAlignCenter, Action_ParagraphAlignRight})
        connect(a, &QAction::triggered, this, [this, a] { ZarovnaniClick(a); });
    connect(Action_Bullets, &QAction::triggered, this, [this] { BulletsClick(); });
    connect(Action_Cut, &QAction::triggered, Editor, &QTextEdit::cut);
    connect(Action_Copy, &QAction::triggered, Editor, &QTextEdit::copy);
    connect(Action_Paste, &QAction::triggered, Editor, &QTextEdit::paste);
    connect(Action_Undo, &QAction::triggered, Editor, &QTextEdit::undo);
    connect(Editor, &QTextEdit::cursorPositionChanged, this, [this] { SelectionChange(); });
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, [this] { SelectionChange(); });
    connect(Editor, &QTextEdit::copyAvailable, this, [this] { AktualizujUpravy(); });
    connect(Editor, &QTextEdit::undoAvailable, this, [this] { AktualizujUpravy(); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { AktualizujUpravy(); });
}

Tv_rtftext_dlg::~Tv_rtftext_dlg() = default;

void Tv_rtftext_dlg::NactiVlastnosti(TbaseRTFText* text)
{
    m_text = text;
    NactiZaklad(*text, text->GetViditelne());
    BackgroundColorSample->SetBackgroundColor(text->BackgroundColor());
    QTextDocument* doc = Editor->document();
    // Undo is off during the load, so the load itself is not an undo step. The modified flag and
    // m_upraveno are cleared afterwards, so an untouched text counts as unchanged in OKBtnClick.
    doc->setUndoRedoEnabled(false);
    try {
        RtfToDocument(text->Lines().join(QLatin1String("\r\n")), *doc);
    } catch (const Exception& e) {
        // The component read its text once already, so this is not expected; the text is not
        // written back unless the author types a new one.
        ShowDlgMsg(e.Message(), dmkError, dmbOK);
    }
    doc->setDocumentMargin(kGutter);
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    m_upraveno = false;
    PageControl1->setCurrentWidget(tabText);
    SelectionChange();
}

void Tv_rtftext_dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTextCursor c = Editor->textCursor();
    // Puts the cursor at position 1, or at 0 in an empty document, whose character count is 1.
    // SelectionChange then places the right marker against the ruler's width at show time.
    c.setPosition(std::min(1, Editor->document()->characterCount() - 1));
    Editor->setTextCursor(c);
    SelectionChange();
}

void Tv_rtftext_dlg::AktualizujUpravy()
{
    const bool vybrano = Editor->textCursor().hasSelection();
    // Cut needs a selection and a writable editor, so a file opened read-only allows copy but not
    // cut.
    Action_Cut->setEnabled(vybrano && !Editor->isReadOnly());
    Action_Copy->setEnabled(vybrano);
    Action_Undo->setEnabled(Editor->document()->isUndoAvailable());
    Action_Paste->setEnabled(Editor->canPaste());
}

// The first-line indent in points is the left margin plus the text indent. A margin of 40 pixels
// and an indent of −16 give 24 pixels, which is 18 points.
double Tv_rtftext_dlg::PrvniOdsazeni() const
{
    const QTextBlockFormat f = Editor->textCursor().blockFormat();
    return (f.leftMargin() + f.textIndent()) * kBodyNaPixel;
}

// The left marker's offset from the first line is the negated text indent: −16 pixels give 12
// points.
double Tv_rtftext_dlg::LeveOdsazeni() const
{
    return -Editor->textCursor().blockFormat().textIndent() * kBodyNaPixel;
}

double Tv_rtftext_dlg::PraveOdsazeni() const { return Editor->textCursor().blockFormat().rightMargin() * kBodyNaPixel; }

// This is the inverse of the three getters. A first line of 18 and a left of 12 give a left margin
// of (18 + 12) / 0.75 = 40 pixels and a text indent of −16. Negative margins are clamped to 0.
void Tv_rtftext_dlg::nastavOdsazeni(double prvni, double leve, double prave)
{
    QTextCursor c = Editor->textCursor();
    QTextBlockFormat f = c.blockFormat();
    f.setLeftMargin(std::max(0.0, (prvni + leve) / kBodyNaPixel));
    f.setTextIndent(-leve / kBodyNaPixel);
    f.setRightMargin(std::max(0.0, prave / kBodyNaPixel));
    c.setBlockFormat(f);
    Editor->setTextCursor(c);
}

void Tv_rtftext_dlg::SelectionChange()
{
    // While m_updating is set, StylClick, ZarovnaniClick and BulletsClick return without applying
    // anything.
    m_updating = true;
    const double prvni = PrvniOdsazeni();
    const double leve = LeveOdsazeni();
    const double prave = PraveOdsazeni();
    // Markers sit at points times kR plus 2. With a first line of 18 and a left of 12, FirstInd
    // goes to 26 and LeftInd to int(30 × 4/3) + 2 = 42. RightInd is measured from the ruler's
    // right end: with a width of 400 and a right indent of 0 it lands at 400 − 8 − 6 = 386.
    Ruler->FirstInd->move(int(prvni * kR) + 2, Ruler->FirstInd->y());
    Ruler->LeftInd->move(int((leve + prvni) * kR) + 2, Ruler->LeftInd->y());
    Ruler->RightInd->move(Ruler->width() - int((prave + kGutter) * kR) - kGutter, Ruler->RightInd->y());

    const QTextCharFormat cf = Editor->currentCharFormat();
    Action_FontBold->setChecked(cf.fontWeight() >= QFont::Bold);
    Action_FontItalic->setChecked(cf.fontItalic());
    Action_FontUnderlined->setChecked(cf.fontUnderline());
    // The bullet state is read from the paragraph's text, because BulletsClick stores a bullet as
    // characters.
    Action_Bullets->setChecked(Editor->textCursor().block().text().startsWith(kOdrazka));
    const Qt::Alignment a = Editor->alignment() & Qt::AlignHorizontal_Mask;
    // Left is checked whenever neither right nor centre is, and that includes justified alignment.
    Action_ParagraphAlignLeft->setChecked(!(a & (Qt::AlignRight | Qt::AlignHCenter)));
    Action_ParagraphAlignRight->setChecked(a & Qt::AlignRight);
    Action_ParagraphAlignCenter->setChecked(a & Qt::AlignHCenter);
    AktualizujUpravy();
    m_updating = false;
}

void Tv_rtftext_dlg::zmenFormat(const std::function<void(QTextCharFormat&)>& zmena)
{
    // On the selection when there is one, else on what is typed next.
    QTextCursor c = Editor->textCursor();
    // A fresh format holds only the property being changed, so merging it leaves the text's other
    // properties alone.
    QTextCharFormat f;
    zmena(f);
    if (c.hasSelection())
        c.mergeCharFormat(f);
    Editor->mergeCurrentCharFormat(f);
}

void Tv_rtftext_dlg::StylClick(QAction* akce)
{
    if (m_updating)
        return;
    // The checked state already holds the new value when triggered arrives, so it says whether the
    // style goes on or off.
    const bool zapnuto = akce->isChecked();
    zmenFormat([&](QTextCharFormat& f) {
        if (akce == Action_FontBold)
            f.setFontWeight(zapnuto ? QFont::Bold : QFont::Normal);
        else if (akce == Action_FontItalic)
            f.setFontItalic(zapnuto);
        else
            f.setFontUnderline(zapnuto);
    });
    m_upraveno = true;
}

void Tv_rtftext_dlg::ZarovnaniClick(QAction* akce)
{
    if (m_updating)
        return;
    // The table is indexed by the action's data, so the centre action's 2 picks AlignHCenter.
    static const Qt::Alignment zarovnani[3] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    Editor->setAlignment(zarovnani[akce->data().toInt()]);
    m_upraveno = true;
    // SelectionChange rechecks all three alignment actions, so the one just clicked ends up the
    // only checked one.
    SelectionChange();
}

void Tv_rtftext_dlg::BulletsClick()
{
    if (m_updating)
        return;
    // The stored form knows no numbering, so a bullet is a character before the paragraph that
    // every reader of the text keeps.
    QTextCursor c = Editor->textCursor();
    c.movePosition(QTextCursor::StartOfBlock);
    // Toggles the bullet: a paragraph that starts with the two characters of kOdrazka loses them,
    // and any other paragraph gets them at its start, wherever the cursor is in it.
    if (c.block().text().startsWith(kOdrazka)) {
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, int(kOdrazka.size()));
        c.removeSelectedText();
    } else {
        c.insertText(kOdrazka);
    }
    m_upraveno = true;
    SelectionChange();
}

void Tv_rtftext_dlg::FontClick()
{
    const QTextCharFormat cf = Editor->currentCharFormat();
    TFont font;
    const QFont q = cf.font();
    font.Name = q.family();
    // A font sized in pixels reports a point size of −1, so the font dialog is offered 10 instead.
    // A foreground with no brush stands for the default window text colour.
    font.Size = q.pointSize() > 0 ? q.pointSize() : 10;
    font.Color = cf.foreground().style() == Qt::NoBrush ? clWindowText : FromQColor(cf.foreground().color());
    font.Style = (q.bold() ? fsBold : 0) | (q.italic() ? fsItalic : 0) | (q.underline() ? fsUnderline : 0) |
                 (q.strikeOut() ? fsStrikeOut : 0);
    if (VyberPismo(font, this)) {
        zmenFormat([&](QTextCharFormat& f) {
            f.setFontFamilies({font.Name});
            f.setFontPointSize(font.Size);
            f.setFontWeight(font.Style & fsBold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(font.Style & fsItalic);
            f.setFontUnderline(font.Style & fsUnderline);
            f.setFontStrikeOut(font.Style & fsStrikeOut);
            f.setForeground(ToQColor(ColorToRGB(font.Color)));
        });
        m_upraveno = true;
    }
    SelectionChange();
    Editor->setFocus();
}

void Tv_rtftext_dlg::FileNew()
{
    // Clearing counts as a change for OKBtnClick through m_upraveno, while the modified flag
    // starts fresh for the new text.
    Editor->clear();
    Editor->document()->setDocumentMargin(kGutter);
    Editor->document()->setModified(false);
    m_upraveno = true;
    SelectionChange();
}

void Tv_rtftext_dlg::FileOpen()
{
    bool jenProCteni = false;
    QString soubor;
    {
        // The dialog lives only in this block, so the read-only choice and the file name are
        // copied out before it is destroyed.
        QFileDialog dialog(this);
        dialog.setObjectName(QStringLiteral("OpenDialog"));
        // The non-native dialog uses a layout of its own. The read-only check box is placed on a
        // new row spanning all its columns only when that layout is a grid.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(filtrSouboru());
        auto* cteni = new QCheckBox(QStringLiteral("Otevřít jen pro čtení"), &dialog);
        cteni->setObjectName(QStringLiteral("ckbJenProCteni"));
        if (auto* mrizka = qobject_cast<QGridLayout*>(dialog.layout()))
            mrizka->addWidget(cteni, mrizka->rowCount(), 0, 1, -1);
        if (SluzbaDialogu().Spust(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            soubor = dialog.selectedFiles().constFirst();
            jenProCteni = cteni->isChecked();
        }
    }
    if (soubor.isEmpty())
        return;
    // Read as every file of the programs is: only a regular file, and no more of it than a page
    // holding the text could hold.
    QByteArray bajty;
    QString proc;
    if (!MezeSouboru::Precti(soubor, MezeSouboru::Stranka, soubor, bajty, &proc)) {
        ShowMessage(proc);
        return;
    }
    // Bytes that are valid UTF-8 and do not read as RTF in code page 1250 are taken as UTF-8.
    // Anything else, RTF included, is decoded as code page 1250.
    const QString text = IsValidUtf8(bajty) && !IsRtf(Cp1250ToString(bajty)) ? QString::fromUtf8(bajty)
                                                                              : Cp1250ToString(bajty);
    // The text is parsed into a scratch document first, so a text that throws leaves the editor as
    // it was. Only after that does it replace the editor's document.
    QTextDocument novy;
    try {
        RtfToDocument(text, novy);
    } catch (const Exception& e) {
        // The editor keeps its text.
        ShowMessage(e.Message());
        return;
    }
    RtfToDocument(text, *Editor->document());
    Editor->document()->setDocumentMargin(kGutter);
    Editor->setFocus();
    Editor->document()->setModified(false);
    m_upraveno = true;
    if (jenProCteni)
        Editor->setReadOnly(true);
    SelectionChange();
}

void Tv_rtftext_dlg::FileSave()
{
    QFileDialog dialog(this, QString(), QString(), filtrSouboru());
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString soubor;
    if (SluzbaDialogu().Spust(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        soubor = dialog.selectedFiles().constFirst();
    if (soubor.isEmpty())
        return;
    // An existing file is written only when the confirmation returns the answer tested here. Any
    // other answer ends the save.
    if (QFileInfo::exists(soubor) &&
        ShowDlgMsg(Format(Texty::sPrepsatSoubor, {soubor}), dmkConfirmation, dmbAnoNeStorno) != 6)
        return;
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves the old file in place and shows the error. The text is saved in code page 1250
    // with CRLF between lines.
    QSaveFile f(soubor);
    const QByteArray bajty = StringToCp1250(DocumentToRtf(*Editor->document()).join(QLatin1String("\r\n")));
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size() || !f.commit()) {
        ShowMessage(f.errorString());
        return;
    }
    Editor->document()->setModified(false);
}

bool Tv_rtftext_dlg::eventFilter(QObject* o, QEvent* e)
{
    // Only the three ruler markers are handled here; every other object goes to the default
    // filter.
    auto* marker = qobject_cast<QLabel*>(o);
    if (!marker || (marker != Ruler->FirstInd && marker != Ruler->LeftInd && marker != Ruler->RightInd))
        return QDialog::eventFilter(o, e);
    // Moves the marker so that its centre follows the mouse. The left edge becomes the marker's x
    // plus the mouse x within it, minus half its width. The right marker cannot pass the ruler's
    // right end, and the other two cannot pass its left end.
    auto posun = [&](int x) {
        int left = x + marker->x() - m_dragOffset;
        if (marker == Ruler->RightInd)
            left = std::min(left, Ruler->width() - marker->width());
        else
            left = std::max(left, 0);
        marker->move(left, marker->y());
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // Half the marker's width, which is 5 for the 11-pixel marker, is kept so that
        // MarkerPusten can add it back and measure from the marker's centre.
        m_dragOffset = marker->width() / 2;
        posun(static_cast<QMouseEvent*>(e)->position().toPoint().x());
        m_dragging = true;
        return true;
    case QEvent::MouseMove:
        if (m_dragging)
            posun(static_cast<QMouseEvent*>(e)->position().toPoint().x());
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            // Mouse events on the markers are always consumed, and the indent is applied only on
            // release.
            MarkerPusten(marker);
        }
        return true;
    default:
        return QDialog::eventFilter(o, e);
    }
}

// Converts the released marker's position back into points, while the other values keep what was
// read from the paragraph. Tracing the positions SelectionChange gave: FirstInd at 26 gives
// int((26 + 5 − 6) × 0.75) = 18. LeftInd at 42 gives int(41 × 0.75) − 18 = 12. RightInd at 386 on
// a 400-pixel ruler gives int(17 × 0.75) − 12 = 0.
void Tv_rtftext_dlg::MarkerPusten(QLabel* marker)
{
    double prvni = PrvniOdsazeni();
    double leve = LeveOdsazeni();
    double prave = PraveOdsazeni();
    if (marker == Ruler->RightInd) {
        prave = int((Ruler->width() + m_dragOffset - Ruler->RightInd->x() - 2) / kR) - 12;
    } else {
        // Moving the first-line marker changes prvni, and leve is then recomputed against the new
        // prvni, so the left marker keeps its place on the ruler.
        if (marker == Ruler->FirstInd)
            prvni = int((Ruler->FirstInd->x() + m_dragOffset - kGutter) / kR);
        leve = int((Ruler->LeftInd->x() + m_dragOffset - kGutter) / kR) - prvni;
    }
    // Negative first-line and right indents become 0. leve may stay negative, which makes the text
    // indent positive so the first line starts right of the rest.
    nastavOdsazeni(std::max(0.0, prvni), leve, std::max(0.0, prave));
    m_upraveno = true;
    SelectionChange();
}

void Tv_rtftext_dlg::OKBtnClick()
{
    TbaseRTFText& t = *m_text;
    if (!ZkontrolujZaklad(t.objectName()))
        return;
    const QString jmeno = edtJmeno->text();
    t.move(Cislo(edtX), Cislo(edtY));
    t.resize(Cislo(edtSirka), Cislo(edtVyska));
    t.setObjectName(jmeno);
    t.SetViditelne(ckbViditelne->isChecked());
    t.SetBackgroundColor(BackgroundColorSample->BackgroundColor());
    // A text nobody touched keeps its stored lines byte for byte.
    if (m_upraveno || Editor->document()->isModified())
        t.SetLines(DocumentToRtf(*Editor->document()));
    t.update();
    done(1);
}
