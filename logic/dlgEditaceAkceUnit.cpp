/*
 * Builds and runs the dialog for choosing one plain action and its parameter. A combo of action
 * codes drives a stacked widget with one parameter page per code, found through m_stranky, while
 * m_pole keeps each page's editable widgets in field order. On the first show, FormShow fills the
 * combo and NactiAkci selects Kod and spreads Parametr over that page's fields through
 * RozdelParametrAkce. Choosing another action shows its page and resets its fields to the code's
 * defaults. OK checks the fields with ZkontrolujPoleAkce, joins them into Parametr with
 * SlozParametrAkce and closes with result 1.
 */
#include "dlgEditaceAkceUnit.h"

#include "Dialogs.h"
#include "IkonyAkci.h"
#include "MenuSestaveniAkce.h"
#include "ParametryAkci.h"
#include "PopisStranky.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

// "\r\n" must be replaced before the lone "\r", or each pair would become two breaks. For example,
// "a\r\nb\rc" becomes "a\nb\nc" rather than "a\n\nb\nc".
QString ZalomeniRadku(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

namespace {

QLabel* popisek(const QString& text, QWidget* rodic)
{
    auto* l = new QLabel(text, rodic);
    return l;
}

} // namespace

QLineEdit* TdlgEditaceAkce::radek(QWidget* stranka, const QString& jmeno)
{
    auto* e = new QLineEdit(stranka);
    e->setObjectName(jmeno);
    return e;
}

TdlgEditaceAkce::TdlgEditaceAkce(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgEditaceAkce"));
    setWindowTitle(Texty::sSestaveniAkce);
    setProperty("HelpContext", 34);

    edtAkce = new QComboBox(this);
    edtAkce->setObjectName(QStringLiteral("edtAkce"));
    edtAkce->setMaxVisibleItems(16);
    edtAkce->setIconSize(QSize(VelikostIkonyAkce, VelikostIkonyAkce));
    edtAkce->setMinimumWidth(260);

    lblParametryNadpis = new QLabel(Texty::sParametryAkce, this);
    lblParametryNadpis->setObjectName(QStringLiteral("lblParametryNadpis"));
    QFont tucne = lblParametryNadpis->font();
    tucne.setBold(true);
    lblParametryNadpis->setFont(tucne);

    NotebookParametry = new QStackedWidget(this);
    NotebookParametry->setObjectName(QStringLiteral("NotebookParametry"));
    // The pages are built before rozvrhni, because the layout places NotebookParametry together
    // with the pages it already holds.
    vytvorStranky();
    QFrame* popisPanel = vytvorPopisAkce();

    btnSestavitAkci = new QPushButton(Texty::sSestavitAkci, this);
    btnSestavitAkci->setObjectName(QStringLiteral("btnSestavitAkci"));
    btnSestavitAkci->setToolTip(ZalomeniRadku(Texty::sSestavitAkciHint));
    // The column shape stacks OK and Storno vertically, so rozvrhni can set them beside the
    // description panel. OK runs OKBtnClick, which closes the dialog only after the checks pass.
    const TRadekOkStorno radek =
        RadekOkStorno(*this, [this] { OKBtnClick(); }, RadekAkci(TNastaveniRadku::TTvar::Sloupec));
    OKBtn = radek.OK;
    StornoBtn = radek.Storno;
    rozvrhni(popisPanel, radek.Sloupec);

    // FormShow and NactiAkci block this signal while they fill or set the combo, and they call
    // edtAkceChange themselves when it is needed.
    connect(edtAkce, &QComboBox::currentIndexChanged, this, [this] { edtAkceChange(); });
    connect(btnSestavitAkci, &QPushButton::clicked, this, [this] { btnSestavitAkciClick(); });

    // The fixed size is at least 479 by 225 and grows to the size hint where the contents need
    // more. For example, a hint of 520 by 200 gives 520 by 225.
    setFixedSize(QSize(479, 225).expandedTo(sizeHint()));
}

// The page's object name is its code, because NotebookParametryPageChanged reads the code back
// from the current page. Reusing a code would replace its map entry while the older page stayed in
// the stack.
QWidget* TdlgEditaceAkce::novaStranka(const QString& kod)
{
    auto* s = new QWidget(NotebookParametry);
    s->setObjectName(kod);
    NotebookParametry->addWidget(s);
    m_stranky[kod] = s;
    return s;
}

void TdlgEditaceAkce::vytvorStranky()
{
    // The "nic" page has to exist, since zobrazStranku falls back to it with at(). The pages
    // created with sAkceBezParametru get no m_pole entry, so PoleStranky returns an empty list for
    // them.
    vytvorStrankuSTextem(QStringLiteral("nic"), Texty::sNeniVybranaAkce3);
    vytvorStrankuPrirazeni();
    for (const char* kod : {"body", "povol", "zakaz", "prozr", "zalz", "zapv", "stop"})
        vytvorStrankuSTextem(QString::fromLatin1(kod), Texty::sAkceBezParametru);
    edtOmezovac =
        vytvorStrankuJednohoPole(QStringLiteral("bodyc"), Texty::sJmenoBudiku, QStringLiteral("edtOmezovac"));
    // The filter lets a right-click on the limiter field open the component list in mode 1.
    edtOmezovac->installEventFilter(this);
    vytvorStrankuJednohoPole(QStringLiteral("kon"), Texty::sNazevKonceStranky, QStringLiteral("edtIdKonce"));
    vytvorStrankuJednohoPole(QStringLiteral("vol"), Texty::sNazevVolaniStranky, QStringLiteral("edtIdVolani"));
    vytvorStrankuJednohoPole(QStringLiteral("zapz"), Texty::sTextDoZaznamu, QStringLiteral("edtTextDeniku"));
    vytvorStrankuJednohoPole(QStringLiteral("zazu"), Texty::sPoleNazevSouboru, QStringLiteral("edtNazevSouboru"));
    vytvorStrankuCekani();
    vytvorStrankuEmailu();
}

// A page without fields: only a text saying so.
void TdlgEditaceAkce::vytvorStrankuSTextem(const QString& kod, const QString& text)
{
    auto* s = novaStranka(kod);
    auto* l = new QVBoxLayout(s);
    l->addWidget(popisek(text, s));
    l->addStretch();
}

// The labels sit in row 0 and the fields in row 1, with the assignment sign between them. The 2:3
// column stretch gives the expression more width, and the stretch on row 2 keeps both rows at the
// top.
void TdlgEditaceAkce::vytvorStrankuPrirazeni()
{
    auto* s = novaStranka(QStringLiteral("prir"));
    auto* g = new QGridLayout(s);
    edtPromenna = radek(s, QStringLiteral("edtPromenna"));
    edtVyraz = radek(s, QStringLiteral("edtVyraz"));
    g->addWidget(popisek(Texty::sPolePromenna, s), 0, 0);
    g->addWidget(popisek(Texty::sPoleVyraz, s), 0, 2);
    g->addWidget(edtPromenna, 1, 0);
    g->addWidget(popisek(Texty::sPrirazeniZnak, s), 1, 1);
    g->addWidget(edtVyraz, 1, 2);
    g->setColumnStretch(0, 2);
    g->setColumnStretch(2, 3);
    g->setRowStretch(2, 1);
    // The variable comes before the expression, and this is the field order PoleStranky,
    // NastavPoleStranky and the refused-field index all use.
    m_pole[QStringLiteral("prir")] = {edtPromenna, edtVyraz};
    edtPromenna->installEventFilter(this);
    edtVyraz->installEventFilter(this);
}

// A page of one line with a label above it.
QLineEdit* TdlgEditaceAkce::vytvorStrankuJednohoPole(const QString& kod, const QString& text, const QString& jmeno)
{
    auto* s = novaStranka(kod);
    auto* l = new QVBoxLayout(s);
    l->addWidget(popisek(text, s));
    QLineEdit* e = radek(s, jmeno);
    l->addWidget(e);
    l->addStretch();
    m_pole[kod] = {e};
    return e;
}

void TdlgEditaceAkce::vytvorStrankuCekani()
{
    auto* s = novaStranka(QStringLiteral("cekej"));
    auto* l = new QHBoxLayout(s);
    edtCekatSekund = new QSpinBox(s);
    edtCekatSekund->setObjectName(QStringLiteral("edtCekatSekund"));
    // The value runs from 0 to 36000 and is labelled in milliseconds. The arrows step by 100, so
    // from 500 one step up gives 600.
    edtCekatSekund->setRange(0, 36000);
    edtCekatSekund->setSingleStep(100);
    edtCekatSekund->setValue(VychoziCekani);
    l->addWidget(popisek(Texty::sPozastavitNa, s));
    l->addWidget(edtCekatSekund);
    l->addWidget(popisek(Texty::sMilisekund, s));
    l->addStretch();
    m_pole[QStringLiteral("cekej")] = {edtCekatSekund};
}

void TdlgEditaceAkce::vytvorStrankuEmailu()
{
    auto* s = novaStranka(QStringLiteral("zazm"));
    auto* g = new QGridLayout(s);
    g->setVerticalSpacing(2);
    // The order of this array is the field order stored in m_pole: recipient, sender, subject,
    // server and user name.
    const std::pair<QString, QString> pole[] = {
        {QStringLiteral("edtPostMessageToAddress"), Texty::sAdresat},
        {QStringLiteral("edtPostMessageFromAddress"), Texty::sOdesilatel},
        {QStringLiteral("edtPostMessageSubject"), Texty::sVec},
        {QStringLiteral("edtHost"), Texty::sSmtpServer},
        {QStringLiteral("edtUserID"), Texty::sJmenoUzivatele},
    };
    const QString napovedy[] = {Texty::sAdresatHint, Texty::sOdesilatelHint, Texty::sVecHint,
                                Texty::sSmtpServerHint, Texty::sJmenoUzivateleHint};
    std::vector<QWidget*> edity;
    // Two columns of fields, so the five fit the dialog's designed height; the subject, the one
    // longer text, has the whole row below the addresses and server.
    enum { kVec = 2 };
    for (int i = 0; i < 5; ++i) {
        QLineEdit* e = radek(s, pole[i].first);
        e->setToolTip(ZalomeniRadku(napovedy[i]));
        // The first three fields go down columns 0 and 1 in rows 0 to 2, and the last two go in
        // columns 2 and 3. For example, i = 4 gives row 1, label column 2 and field column 3. The
        // subject, i = 2, lands in row 2 and spans columns 1 to 3.
        const int radekMrizky = i < 3 ? i : i - 3, sloupec = i < 3 ? 0 : 2;
        g->addWidget(popisek(pole[i].second, s), radekMrizky, sloupec);
        g->addWidget(e, radekMrizky, sloupec + 1, 1, i == kVec ? 3 : 1);
        edity.push_back(e);
    }
    // edity holds only the line edits created above, so this cast recovers the subject field.
    auto* vec = static_cast<QLineEdit*>(edity[kVec]);
    vec->setMinimumWidth(SirkaPoleProText(*vec, Texty::sVecZaznamu));
    // The two field columns stretch equally, and the stretch on row 3 keeps the fields at the top
    // of the page.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
    m_pole[QStringLiteral("zazm")] = edity;
}

QFrame* TdlgEditaceAkce::vytvorPopisAkce()
{
    auto* popisPanel = new QFrame(this);
    popisPanel->setFrameShape(QFrame::StyledPanel);
    auto* obrazek = new QLabel(popisPanel);
    // The information icon stays at the top, and the description label gets stretch 1, so a long
    // text wraps inside the panel instead of widening it.
    obrazek->setPixmap(DlgMsgPicture(dmkInformation, false));
    obrazek->setAlignment(Qt::AlignTop);
    lblPopisAkce = new QLabel(popisPanel);
    lblPopisAkce->setObjectName(QStringLiteral("lblPopisAkce"));
    lblPopisAkce->setWordWrap(true);
    lblPopisAkce->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* popisLayout = new QHBoxLayout(popisPanel);
    popisLayout->setContentsMargins(3, 2, 3, 2);
    popisLayout->addWidget(obrazek);
    popisLayout->addWidget(lblPopisAkce, 1);
    return popisPanel;
}

// OK and Storno stand beside the description rather than below it, so the dialog keeps its
// designed 225 pixels of height.
void TdlgEditaceAkce::rozvrhni(QFrame* popisPanel, QLayout* tlacitka)
{
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(6, 6, 6, 6);
    hlavni->setSpacing(4);
    auto* nahore = new QHBoxLayout;
    nahore->addWidget(edtAkce, 1);
    nahore->addWidget(btnSestavitAkci);
    hlavni->addLayout(nahore);
    hlavni->addWidget(lblParametryNadpis);
    hlavni->addWidget(NotebookParametry, 1);
    auto* dole = new QHBoxLayout;
    dole->addWidget(popisPanel, 1);
    dole->addLayout(tlacitka);
    hlavni->addLayout(dole);
}

TdlgEditaceAkce::~TdlgEditaceAkce() = default;

// Only the shape differs between callers. The captions, Storno's object name and its result 2 are
// the same for all of them.
TNastaveniRadku RadekAkci(TNastaveniRadku::TTvar tvar)
{
    TNastaveniRadku radek;
    radek.Tvar = tvar;
    radek.TitulekOK = Texty::sAkceDlgOK;
    radek.TitulekStorna = Texty::sAkceDlgStorno;
    radek.JmenoStorna = QStringLiteral("StornoBtn");
    radek.VysledekStorna = 2;
    return radek;
}

void TdlgEditaceAkce::showEvent(QShowEvent* event)
{
    // FormShow runs only on the first show. Hiding and showing the dialog again keeps the current
    // selection and whatever was typed into the fields.
    if (!m_zobrazeno) {
        m_zobrazeno = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TdlgEditaceAkce::FormShow()
{
    zobrazStranku(QStringLiteral("nic"));
    lblPopisAkce->clear();
    // The blocker lasts to the end of the method, so clearing and filling the combo never fire
    // edtAkceChange. NactiAkci sets the selection itself.
    const QSignalBlocker b(edtAkce);
    edtAkce->clear();
    for (const TPopisAkce& a : PopisyAkci) {
        // Control structures are never offered here. For a page's own list, the "kon" and "vol"
        // codes are left out as well.
        if (a.RidiciStruktura)
            continue;
        if (AkceStranky && (a.Kod == u"kon" || a.Kod == u"vol"))
            continue;
        // The item data holds the code, which VybranyKod reads back and NactiAkci looks up with
        // findData.
        edtAkce->addItem(QIcon(IkonaAkce(a.CisloObrazku)), a.Nazev, a.Kod);
    }
    // Nothing stays selected until NactiAkci chooses the stored code or the assignment.
    edtAkce->setCurrentIndex(-1);
    NactiAkci();
}

QString TdlgEditaceAkce::VybranyKod() const
{
    return edtAkce->currentIndex() < 0 ? QString() : edtAkce->currentData().toString();
}

void TdlgEditaceAkce::zobrazStranku(const QString& kod)
{
    const auto it = m_stranky.find(kod);
    // An unknown code shows the "nic" page instead of leaving the previous page visible.
    NotebookParametry->setCurrentWidget(it == m_stranky.end() ? m_stranky.at(QStringLiteral("nic")) : it->second);
}

void TdlgEditaceAkce::edtAkceChange()
{
    const QString kod = VybranyKod();
    // An empty selection shows the "nic" page and restores the plain heading, so no page is left
    // from the previous action.
    if (kod.isEmpty()) {
        zobrazStranku(QStringLiteral("nic"));
        lblParametryNadpis->setText(Texty::sParametryAkce);
        lblPopisAkce->clear();
        return;
    }
    zobrazStranku(kod);
    // Switching actions resets the page to the code's defaults, which throws away any values typed
    // on it before.
    NotebookParametryPageChanged();
    lblParametryNadpis->setText(Format(Texty::sParametryAkceS, {GetActionName(kod, false)}));
    // Each matching entry sets the text, so with duplicate codes the last one wins. If no entry
    // matches, the previous description stays.
    for (const TPopisAkce& a : PopisyAkci)
        if (a.Kod == kod)
            lblPopisAkce->setText(ZalomeniRadku(a.Popis));
}

void TdlgEditaceAkce::NotebookParametryPageChanged()
{
    // The code comes from the page actually shown. For "nic" and for pages without fields,
    // NastavPoleStranky finds no m_pole entry and changes nothing.
    const QString kod = NotebookParametry->currentWidget()->objectName();
    NastavPoleStranky(kod, VychoziPoleAkce(kod));
}

void TdlgEditaceAkce::NactiAkci()
{
    // An empty code preselects the assignment "prir" and fills its page with the defaults.
    if (Kod.isEmpty()) {
        const int i = edtAkce->findData(QStringLiteral("prir"));
        {
            const QSignalBlocker b(edtAkce);
            edtAkce->setCurrentIndex(i);
        }
        edtAkceChange();
        zobrazStranku(QStringLiteral("prir"));
        NotebookParametryPageChanged();
        return;
    }
    {
        const QSignalBlocker b(edtAkce);
        // A code missing from the combo gives index -1. edtAkceChange then takes its empty branch,
        // and zobrazStranku below still shows the code's page if one exists.
        edtAkce->setCurrentIndex(edtAkce->findData(Kod));
    }
    edtAkceChange();
    zobrazStranku(Kod);
    // The defaults are set first and then overwritten by the split parameter. If the split gives
    // fewer values than the page has fields, the remaining fields keep their defaults; for
    // example, one value on the two-field assignment page leaves the expression at its default.
    NotebookParametryPageChanged();
    NastavPoleStranky(Kod, RozdelParametrAkce(Kod, Parametr));
}

QWidget* TdlgEditaceAkce::PolickoStranky(const QString& kod, int pole) const
{
    const auto it = m_pole.find(kod);
    // An unknown code or an index outside the page's field count gives nullptr. ZkontrolujAkci
    // then focuses nothing, for example when the refusal's field index is -1.
    if (it == m_pole.end() || pole < 0 || pole >= static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[static_cast<size_t>(pole)];
}

QStringList TdlgEditaceAkce::PoleStranky(const QString& kod) const
{
    QStringList pole;
    const auto it = m_pole.find(kod);
    if (it == m_pole.end())
        return pole;
    // Only line edits and spin boxes add a value. A spin box gives cleanText, for example "500".
    for (QWidget* w : it->second) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            pole << e->text();
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            pole << s->cleanText();
    }
    return pole;
}

void TdlgEditaceAkce::NastavPoleStranky(const QString& kod, const QStringList& pole)
{
    const auto it = m_pole.find(kod);
    if (it == m_pole.end())
        return;
    // The loop stops at the shorter of the widget count and the list. Extra strings are ignored,
    // and widgets without a string keep their content.
    for (size_t i = 0; i < it->second.size() && static_cast<qsizetype>(i) < pole.size(); ++i) {
        QWidget* w = it->second[i];
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(pole[static_cast<qsizetype>(i)]);
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(pole[static_cast<qsizetype>(i)].toInt());
    }
}

bool TdlgEditaceAkce::ZkontrolujAkci()
{
    const QString kod = VybranyKod();
    if (kod.isEmpty()) {
        ShowDlgMsg(Texty::sNeniVybranaAkce, dmkError, dmbOK);
        return false;
    }
    TOdmitnuti o;
    // The template flag is false when no page was given.
    if (ZkontrolujPoleAkce(kod, PoleStranky(kod), Stranka && Stranka->JePredloha, o))
        return true;
    ShowDlgMsg(o.Zprava, dmkError, dmbOK);
    if (QWidget* w = PolickoStranky(kod, o.Pole))
        w->setFocus();
    return false;
}

void TdlgEditaceAkce::UlozAkci()
{
    // This method does no checking of its own; OKBtnClick calls it only after ZkontrolujAkci has
    // passed.
    Kod = VybranyKod();
    Parametr = SlozParametrAkce(Kod, PoleStranky(Kod));
}

void TdlgEditaceAkce::OKBtnClick()
{
    // On refusal the dialog stays open with the refused field focused, and Kod and Parametr stay
    // as they were.
    if (!ZkontrolujAkci())
        return;
    UlozAkci();
    done(1);
}

void TdlgEditaceAkce::btnSestavitAkciClick()
{
    // The menu opens at the button's top right corner, mapped to screen coordinates.
    ZobrazMenuSestaveniAkce(btnSestavitAkci->mapToGlobal(btnSestavitAkci->rect().topRight()), Stranka, AkceStranky,
                            this);
}

bool TdlgEditaceAkce::eventFilter(QObject* watched, QEvent* event)
{
    // A right press on one of the three fields opens the component list below that field: mode 1
    // for the limiter, 0 for the variable and the expression. Returning true consumes the press.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && (e == edtPromenna || e == edtVyraz || e == edtOmezovac)) {
            ZobrazMenuSeznamuKomponent(e->mapToGlobal(e->rect().bottomLeft()), Stranka, e == edtOmezovac ? 1 : 0, e,
                                       this);
            return true;
        }
    }
    // The context-menu event on the same fields is swallowed as well, so the standard edit menu
    // never appears over the component list.
    if (event->type() == QEvent::ContextMenu && (watched == edtPromenna || watched == edtVyraz || watched == edtOmezovac))
        return true;
    return QDialog::eventFilter(watched, event);
}
