/*
 * Shared parts of the component property dialogs. The v_dlg helpers load values into fields and
 * read them back. For real numbers and memos they also store the loaded form as dynamic
 * properties, so an untouched field returns the stored value exactly instead of a re-parsed one.
 * Tv_dialog_komponenty is the base dialog: a tab widget with an OK/Storno row whose OK calls the
 * virtual OKBtnClick. A subclass adds tabs with PridejZalozku and the basic fields with
 * PridejZakladniPole, loads them with NactiZaklad, and calls ZkontrolujZaklad before writing.
 * TSkupinaProzrazeni and TBarevnyVzorek are the reveal-settings group and the colour swatch reused
 * by several dialogs.
 */
#include "v_spolecne.h"

#include "Dialogs.h"
#include "EditorContext.h"
#include "Formatting.h"
#include "RadekOkStorno.h"
#include "SluzbaDialogu.h"
#include "Texty.h"
#include "d_stranka.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxEdit.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cstring>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>


namespace v_dlg {

QString SpojRadky(const QStringList& radky)
{
    // Each empty line becomes a single space before joining, so {"a","","b"} gives "a\n \nb".
    QStringList vysledek;
    vysledek.reserve(radky.size());
    for (const QString& r : radky)
        vysledek << (r.isEmpty() ? QStringLiteral(" ") : r);
    return vysledek.join(QLatin1Char('\n'));
}

QStringList Radky(const QString& text)
{
    QStringList radky;
    TextToLines(text, radky);
    return radky;
}

void NastavJenProCteni(QWidget* pole, bool jenProCteni)
{
    // Only these three editor kinds become read-only. Any other widget only changes its colour.
    if (auto* edit = qobject_cast<QLineEdit*>(pole))
        edit->setReadOnly(jenProCteni);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(pole))
        spin->setReadOnly(jenProCteni);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(pole))
        memo->setReadOnly(jenProCteni);
    // A read-only field looks like one: the face colour instead of the window colour.
    QPalette pal = pole->palette();
    pal.setColor(QPalette::Base, ToQColor(ColorToRGB(jenProCteni ? clBtnFace : clWindow)));
    pole->setPalette(pal);
}

namespace {
// Dynamic property names on a field: one holds the text as loaded, the other the raw bytes of the
// loaded value.
const char* const kPuvodni = "quilora_puvodni";
const char* const kPuvodniText = "quilora_puvodni_text";
} // namespace

void NactiSpin(QSpinBox* spin, int hodnota)
{
    // Shown as it is stored: the range takes it in.
    spin->setRange(std::min(spin->minimum(), hodnota), std::max(spin->maximum(), hodnota));
    // The range only grows. For example, range 0 to 100 with a stored 150 becomes 0 to 150.
    spin->setValue(hodnota);
}

int HodnotaSpinu(const QSpinBox* spin) { return spin->value(); }

void NactiReal(QLineEdit* pole, Extended hodnota)
{
    pole->setText(FloatToStr(hodnota));
    // The text is read back from the field, so the later comparison sees exactly what the widget
    // holds.
    pole->setProperty(kPuvodniText, pole->text());
    pole->setProperty(kPuvodni, QVariant::fromValue(QByteArray(reinterpret_cast<const char*>(&hodnota), sizeof hodnota)));
}

std::optional<Extended> PuvodniReal(const QLineEdit* pole)
{
    const QByteArray puvodni = pole->property(kPuvodni).toByteArray();
    // A field never loaded by NactiReal has no bytes, so its size is 0 and the result is nullopt.
    // An edited field gives nullopt too, unless its text is back to the loaded text.
    if (puvodni.size() == sizeof(Extended) && pole->property(kPuvodniText).toString() == pole->text()) {
        Extended hodnota;
        std::memcpy(&hodnota, puvodni.constData(), sizeof hodnota);
        return hodnota;
    }
    return std::nullopt;
}

// The loaded value is returned while the text is untouched; otherwise the text is parsed with
// either decimal separator.
Extended HodnotaReal(const QLineEdit* pole) { return PuvodniReal(pole).value_or(StrToFloatAnySeparator(pole->text())); }

bool JeReal(const QString& text) { return IsRealAnySeparator(text); }

QSpinBox* Spin(QWidget* rodic, const char* jmeno, int min, int max, int hodnota)
{
    auto* s = Prvek<QSpinBox>(rodic, jmeno);
    // The range is set before the value, so QSpinBox clamps an initial value outside it.
    s->setRange(min, max);
    s->setValue(hodnota);
    return s;
}

QToolButton* TlacitkoSkupiny(QWidget* rodic, QButtonGroup* skupina, QLayout* layout, int id, const QString& jmeno)
{
    // This base overload makes a checkable button, registers it in the group under the id and adds
    // it to the layout. The other two overloads add an icon with a tip, or a caption.
    auto* b = new QToolButton(rodic);
    b->setObjectName(jmeno);
    b->setCheckable(true);
    skupina->addButton(b, id);
    layout->addWidget(b);
    return b;
}

QToolButton* TlacitkoSkupiny(QWidget* rodic, QButtonGroup* skupina, QLayout* layout, int id, const QString& jmeno,
                             const QIcon& obrazek, const QString& tip)
{
    QToolButton* b = TlacitkoSkupiny(rodic, skupina, layout, id, jmeno);
    b->setIcon(obrazek);
    b->setIconSize(QSize(16, 16));
    b->setToolTip(tip);
    return b;
}

QToolButton* TlacitkoSkupiny(QWidget* rodic, QButtonGroup* skupina, QLayout* layout, int id, const QString& jmeno,
                             const QString& text)
{
    QToolButton* b = TlacitkoSkupiny(rodic, skupina, layout, id, jmeno);
    b->setText(text);
    return b;
}

QAction* AkceNastroju(QToolBar* lista, const QString& text, const char* jmeno, const QString& tip)
{
    QAction* a = lista->addAction(text);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(tip);
    return a;
}

QLabel* Poznamka(QWidget* rodic, const QString& text)
{
    QString t = text;
    // Windows line breaks become plain ones before the label shows the text.
    auto* l = new QLabel(t.replace(QLatin1String("\r\n"), QLatin1String("\n")), rodic);
    l->setWordWrap(true);
    return l;
}

void NactiMemo(QPlainTextEdit* memo, const QStringList& seznam)
{
    memo->setPlainText(seznam.join(QLatin1Char('\n')));
    // The text is remembered as the editor reports it, so HodnotaMemo compares it with the same
    // form.
    memo->setProperty(kPuvodniText, memo->toPlainText());
}

QStringList HodnotaMemo(const QPlainTextEdit* memo, const QStringList& puvodni)
{
    const QString text = memo->toPlainText();
    // An untouched memo returns the caller's original list unchanged, blank lines included. Edited
    // text drops every line that TrimLeadingSpaces leaves empty, so "a\n  \nb" gives {"a","b"}.
    if (memo->property(kPuvodniText).isValid() && memo->property(kPuvodniText).toString() == text)
        return puvodni;
    QStringList radky;
    for (const QString& r : text.split(QLatin1Char('\n')))
        if (!TrimLeadingSpaces(r).isEmpty())
            radky << r;
    return radky;
}

namespace {

constexpr int VelikostObrazku = 20;

QPixmap prazdnyObrazek()
{
    QPixmap pm(VelikostObrazku, VelikostObrazku);
    pm.fill(Qt::transparent);
    return pm;
}

// Lines of text, each of its width, starting at the row given, aligned within [3, 17).
void radkyTextu(QPainter& p, int zarovnani, int prvniRadek, std::initializer_list<int> delky)
{
    const int levy = 3, sirka = 14;
    int y = prvniRadek;
    for (int d : delky) {
        // Alignment 0 is left, 1 is right and anything else is centred. For a bar of width 8, left
        // gives x = 3, right gives x = 3+14-8 = 9, and centre gives x = 3+(14-8)/2 = 6.
        const int x = zarovnani == 0 ? levy : zarovnani == 1 ? levy + sirka - d : levy + (sirka - d) / 2;
        p.fillRect(x, y, d, 2, QColor(40, 40, 40));
        y += 3;
    }
}

} // namespace

QIcon ObrazekZarovnani(int zarovnani)
{
    QPixmap pm = prazdnyObrazek();
    QPainter p(&pm);
    // Four bars of different widths, each 2 pixels high and 3 pixels apart, starting at row 4.
    radkyTextu(p, zarovnani, 4, {14, 8, 12, 6});
    return QIcon(pm);
}

QIcon ObrazekSvislehoZarovnani(int layout)
{
    QPixmap pm = prazdnyObrazek();
    QPainter p(&pm);
    // The label's frame, with two lines of text at its top, middle or bottom.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(1, 1, VelikostObrazku - 3, VelikostObrazku - 3);
    // Layout 0 starts the text at row 4, 1 at row 8 and anything else at row 12. The bars are
    // always centred.
    radkyTextu(p, 2, layout == 0 ? 4 : layout == 1 ? 8 : 12, {12, 8});
    return QIcon(pm);
}

QIcon ObrazekVzhleduEditu(int styl)
{
    QPixmap pm = prazdnyObrazek();
    QPainter p(&pm);
    // A white strip 14 pixels high across the full 20-pixel width, 3 pixels from the top.
    const QRect vnejsi(0, 3, VelikostObrazku, 14);
    p.fillRect(vnejsi, Qt::white);
    // The bevels the edit line itself draws (qxEdit): an outer and an inner edge.
    auto hrana = [&p](const QRect& r, TColor svetla, TColor tmava) {
        p.setPen(ToQColor(svetla));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(ToQColor(tmava));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect r = vnejsi, vnitrni = r.adjusted(1, 1, -1, -1);
    switch (styl) {
    // Each style picks the light and dark colours of the outer edge and of the edge one pixel
    // inside it.
    case edsLowered: hrana(r, clBtnShadow, clBtnHighlight); hrana(vnitrni, cl3DDkShadow, cl3DLight); break;
    case edsRaised: hrana(r, cl3DLight, cl3DDkShadow); hrana(vnitrni, clBtnHighlight, clBtnShadow); break;
    case edsLoweredFrame: hrana(r, clBtnShadow, clBtnHighlight); hrana(vnitrni, clBtnHighlight, clBtnShadow); break;
    case edsRaisedFrame: hrana(r, cl3DLight, cl3DDkShadow); hrana(vnitrni, cl3DDkShadow, cl3DLight); break;
    case edsNoFrame: break;
    default: // the platform's plain frame
        p.setPen(QColor(122, 122, 122));
        p.drawRect(r.adjusted(0, 0, -1, -1)); // a pen's rectangle reaches one pixel further
        break;
    }
    // A caret-high bit of text shows where the typing goes.
    p.fillRect(4, 8, 7, 4, QColor(40, 40, 40));
    return QIcon(pm);
}

} // namespace v_dlg

TTvorbaEditoruAkci& TvorbaEditoruAkci()
{
    // A function-local static: it is created on the first call, and every caller shares the same
    // instance.
    static TTvorbaEditoruAkci tvorba;
    return tvorba;
}

bool VyberPismo(TFont& pismo, QWidget* parent)
{
    return SluzbaDialogu().VyberPismo(pismo, parent);
}

bool JePrijatelneJmenoKomponenty(const TdesignStranka* stranka, const QString& puvodni, const QString& nove)
{
    // A name that differs from the loaded one only in letter case is always accepted, without
    // asking the page.
    if (puvodni.compare(nove, Qt::CaseInsensitive) == 0)
        return true;
    // Without a page (a dialog opened on its own) there is no page to clash with.
    if (!stranka)
        return true;
    return stranka->JePlatneJmenoKomponenty(nove, true);
}

// ---- TBarevnyVzorek ----

TBarevnyVzorek::TBarevnyVzorek(const QString& jmeno, QWidget* parent) : QFrame(parent)
{
    setObjectName(jmeno);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The swatch has a fixed size of 41 by 21 pixels.
    setFixedSize(41, 21);
    setCursor(Qt::PointingHandCursor);
}

void TBarevnyVzorek::SetBarva(TColor barva)
{
    m_barva = barva;
    update();
}

void TBarevnyVzorek::Vyber()
{
    TColor barva = m_barva;
    // The colour changes and zmenena is emitted only when the colour dialog is confirmed.
    if (ChooseColor(barva, this)) {
        SetBarva(barva);
        emit zmenena();
    }
}

void TBarevnyVzorek::paintEvent(QPaintEvent* e)
{
    {
        // The painter is scoped so it has ended before QFrame paints its sunken frame over the
        // fill.
        QPainter p(this);
        p.fillRect(contentsRect(), ToQColor(ColorToRGB(m_barva)));
    }
    QFrame::paintEvent(e);
}

void TBarevnyVzorek::mousePressEvent(QMouseEvent* e)
{
    // A disabled swatch ignores clicks.
    if (e->button() == Qt::LeftButton && isEnabled())
        Vyber();
}

// ---- TfrmEditaceVlastnihoHlaseniProzrazeni ----

TfrmEditaceVlastnihoHlaseniProzrazeni::TfrmEditaceVlastnihoHlaseniProzrazeni(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredVlastnika);
    setObjectName(QStringLiteral("frmEditaceVlastnihoHlaseniProzrazeni"));
    auto* layout = new QVBoxLayout(this);
    auto* popis = new QLabel(Texty::sVyrazyVHlaseni, this);
    popis->setWordWrap(true);
    layout->addWidget(popis);
    edtText = new QPlainTextEdit(this);
    edtText->setObjectName(QStringLiteral("edtText"));
    layout->addWidget(edtText);
    RadekOkStorno(*this, {}, {.JmenoStorna = QStringLiteral("StornoBtn")}).PridejDo(layout);
    resize(380, 220);
}

bool TfrmEditaceVlastnihoHlaseniProzrazeni::Edituj(QWidget* parent, const QString& titulek, QString& text)
{
    TfrmEditaceVlastnihoHlaseniProzrazeni form(parent);
    form.setWindowTitle(titulek);
    // The text is split by TextToLines for editing. On OK, SpojRadky joins it back, so blank lines
    // return as single spaces. On cancel the caller's text stays untouched.
    form.edtText->setPlainText(v_dlg::Radky(text).join(QLatin1Char('\n')));
    if (SluzbaDialogu().Spust(form) != QDialog::Accepted)
        return false;
    text = v_dlg::SpojRadky(form.edtText->toPlainText().split(QLatin1Char('\n')));
    return true;
}

// ---- TSkupinaProzrazeni ----

TSkupinaProzrazeni::TSkupinaProzrazeni(QWidget* parent, bool nastavit) : QGroupBox(Texty::sProzrazovaniOdpovedi, parent)
{
    setObjectName(QStringLiteral("GroupBoxProzrazeni"));
    auto* layout = new QVBoxLayout(this);
    ckbBarevneZvyraznovatSpravnouOdpoved = new QCheckBox(Texty::sBarevneUkazovatSpravnost, this);
    ckbBarevneZvyraznovatSpravnouOdpoved->setObjectName(QStringLiteral("ckbBarevneZvyraznovatSpravnouOdpoved"));
    layout->addWidget(ckbBarevneZvyraznovatSpravnouOdpoved);
    ckbVlastniTextProzrazeni = new QCheckBox(Texty::sVlastniTextProzrazeni, this);
    ckbVlastniTextProzrazeni->setObjectName(QStringLiteral("ckbVlastniTextProzrazeni"));
    layout->addWidget(ckbVlastniTextProzrazeni);
    auto* tlacitka = new QHBoxLayout;
    layout->addLayout(tlacitka);
    auto tlacitko = [&](const QString& text, const char* jmeno) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        tlacitka->addWidget(b);
        return b;
    };
    btnNastavTextProzrazeniOdpovediOK = tlacitko(Texty::sProzrazeniSpravne, "btnNastavTextProzrazeniOdpovediOK");
    btnNastavTextProzrazeniOdpovediKO = tlacitko(Texty::sProzrazeniChybne, "btnNastavTextProzrazeniOdpovediKO");
    // The optional third button edits TextOK and stays hidden until NastavRozsirene(true) shows
    // it.
    if (nastavit) {
        btnNastavTextProzrazeniOdpovediUni = tlacitko(Texty::sProzrazeniNastavit, "btnNastavTextProzrazeniOdpovediUni");
        btnNastavTextProzrazeniOdpovediUni->hide();
        connect(btnNastavTextProzrazeniOdpovediUni, &QPushButton::clicked, this,
                [this] { TfrmEditaceVlastnihoHlaseniProzrazeni::Edituj(this, Texty::sHlaseniProzrazeni, TextOK); });
    }
    tlacitka->addStretch();
    connect(ckbVlastniTextProzrazeni, &QCheckBox::clicked, this, &TSkupinaProzrazeni::ckbVlastniTextProzrazeniClick);
    connect(btnNastavTextProzrazeniOdpovediOK, &QPushButton::clicked, this,
            [this] { TfrmEditaceVlastnihoHlaseniProzrazeni::Edituj(this, Texty::sHlaseniProzrazeniSpravne, TextOK); });
    connect(btnNastavTextProzrazeniOdpovediKO, &QPushButton::clicked, this,
            [this] { TfrmEditaceVlastnihoHlaseniProzrazeni::Edituj(this, Texty::sHlaseniProzrazeniChybne, TextKO); });
    // Sets the buttons' enabled state to match the box, which is unchecked at this point.
    ckbVlastniTextProzrazeniClick();
}

void TSkupinaProzrazeni::Nacti(bool barevne, bool vlastni, const QString& ok, const QString& ko)
{
    ckbBarevneZvyraznovatSpravnouOdpoved->setChecked(barevne);
    ckbVlastniTextProzrazeni->setChecked(vlastni);
    TextOK = ok;
    TextKO = ko;
    // After loading, the buttons follow the loaded state of the box.
    ckbVlastniTextProzrazeniClick();
}

void TSkupinaProzrazeni::ckbVlastniTextProzrazeniClick()
{
    const bool on = ckbVlastniTextProzrazeni->isChecked();
    btnNastavTextProzrazeniOdpovediOK->setEnabled(on);
    btnNastavTextProzrazeniOdpovediKO->setEnabled(on);
    if (btnNastavTextProzrazeniOdpovediUni)
        btnNastavTextProzrazeniOdpovediUni->setEnabled(on);
}

void TSkupinaProzrazeni::NastavRozsirene(bool rozsirene)
{
    // The extended mode shows only the single shared button; the normal mode shows the separate
    // right and wrong ones.
    btnNastavTextProzrazeniOdpovediOK->setVisible(!rozsirene);
    btnNastavTextProzrazeniOdpovediKO->setVisible(!rozsirene);
    if (btnNastavTextProzrazeniOdpovediUni)
        btnNastavTextProzrazeniOdpovediUni->setVisible(rozsirene);
}

// ---- Tv_dialog_komponenty ----

Tv_dialog_komponenty::Tv_dialog_komponenty(const QString& titulek, int napoveda, QWidget* parent)
    : QDialog(parent), m_napoveda(napoveda)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setWindowTitle(titulek);
    setProperty("HelpContext", napoveda);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    // OK closes only when the checks pass.
    const TRadekOkStorno radek =
        RadekOkStorno(*this, [this] { OKBtnClick(); }, {.JmenoStorna = QStringLiteral("StornoBtn")});
    OKBtn = radek.OK;
    radek.PridejDo(layout);
    // The proposed size is kept for the first show, which sizes the dialog from it.
    NastavNavrhovanouVelikost(QSize(440, 356));
}

void Tv_dialog_komponenty::NastavNavrhovanouVelikost(QSize velikost)
{
    m_navrh = velikost;
    resize(velikost);
}

void Tv_dialog_komponenty::showEvent(QShowEvent* event)
{
    // The layouts are compacted and the dialog resized only on the first show, never again.
    if (!m_zhusteno) {
        m_zhusteno = true;
        ZhustiRozvrzeni(this);
        // The tabs not shown keep the sizes measured with the roomy layouts until they are shown
        // themselves: every size is measured again.
        for (QWidget* w : findChildren<QWidget*>()) {
            w->ensurePolished();
            w->updateGeometry();
        }
        for (QLayout* l : findChildren<QLayout*>())
            l->invalidate();
        // Not the present size: showing has already grown it to the minimum of the roomy layouts.
        layout()->activate();
        // For example, a proposed 440×356 with a minimum of 480×300 gives 480×356.
        ZmenVelikostOkna(this, m_navrh.expandedTo(minimumSizeHint()));
    }
    QDialog::showEvent(event);
}

QWidget* Tv_dialog_komponenty::PridejZalozku(const QString& nazev, const QString& jmeno)
{
    auto* zalozka = new QWidget(PageControl1);
    zalozka->setObjectName(jmeno);
    // Each tab gets a QVBoxLayout, which the subclasses cast the tab's layout to.
    new QVBoxLayout(zalozka);
    PageControl1->addTab(zalozka, nazev);
    return zalozka;
}

void Tv_dialog_komponenty::PridejZakladniPole(QVBoxLayout* layout, bool velikost, bool viditelne)
{
    // Remembers the tab holding the basic fields, so Odmitni can switch back to it.
    m_zakladni = layout->parentWidget();
    auto pole = [this](const char* jmeno) {
        auto* e = new TqxEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->SetEditType(etInteger);
        e->SetShowWarning(false);
        // Room for a five-digit coordinate, no more: the fields share their row.
        e->setMaximumWidth(56);
        return e;
    };
    // Each pair of fields on one row, so that the tabs below them keep their room.
    auto dvojice = [this](QGroupBox* skupina, const QString& prvni, TqxEdit* e1, const QString& druhy, TqxEdit* e2) {
        auto* l = new QHBoxLayout(skupina);
        // Each caption is made the buddy of its field, so the caption's shortcut key focuses that
        // field.
        for (auto [text, e] : {std::pair{prvni, e1}, {druhy, e2}}) {
            auto* popis = new QLabel(text, skupina);
            popis->setBuddy(e);
            l->addWidget(popis);
            l->addWidget(e);
        }
        l->addStretch();
    };
    auto* roh = new QGroupBox(Texty::sLevyHorniRoh, this);
    edtX = pole("edtX");
    edtY = pole("edtY");
    dvojice(roh, Texty::sPoleX, edtX, Texty::sPoleY, edtY);
    auto* radek = new QHBoxLayout;
    radek->addWidget(roh);
    // Without the size fields, the code that reads edtSirka and edtVyska tests them for null
    // first.
    if (velikost) {
        auto* rozmer = new QGroupBox(this);
        edtSirka = pole("edtSirka");
        edtVyska = pole("edtVyska");
        dvojice(rozmer, Texty::sPoleSirka, edtSirka, Texty::sPoleVyska, edtVyska);
        radek->addWidget(rozmer);
    }
    layout->addLayout(radek);
    auto* jmenoLayout = new QHBoxLayout;
    edtJmeno = new QLineEdit(this);
    edtJmeno->setObjectName(QStringLiteral("edtJmeno"));
    edtJmeno->setMaxLength(32);
    auto* popisJmena = new QLabel(Texty::sPoleJmeno, this);
    popisJmena->setBuddy(edtJmeno);
    jmenoLayout->addWidget(popisJmena);
    jmenoLayout->addWidget(edtJmeno, 1);
    if (viditelne) {
        ckbViditelne = new QCheckBox(Texty::sViditelna, this);
        ckbViditelne->setObjectName(QStringLiteral("ckbViditelne"));
        jmenoLayout->addWidget(ckbViditelne);
    }
    layout->addLayout(jmenoLayout);
}

void Tv_dialog_komponenty::NactiZaklad(const QWidget& komponenta, bool viditelne)
{
    // This is null when the component's parent is not a design page; the name check then accepts
    // any name.
    m_strankaKomponenty = qobject_cast<const TdesignStranka*>(komponenta.parentWidget());
    edtX->setText(IntToStr(komponenta.x()));
    edtY->setText(IntToStr(komponenta.y()));
    if (edtSirka) {
        edtSirka->setText(IntToStr(komponenta.width()));
        edtVyska->setText(IntToStr(komponenta.height()));
    }
    edtJmeno->setText(komponenta.objectName());
    if (ckbViditelne)
        ckbViditelne->setChecked(viditelne);
}

int Tv_dialog_komponenty::Cislo(const TqxEdit* pole)
{
    // Text that does not parse as an integer, including empty text, reads as 0.
    return TryStrToInt(pole->text().trimmed()).value_or(0);
}

void Tv_dialog_komponenty::Odmitni(QWidget* zalozka, QWidget* pole, const QString& zprava, int druh)
{
    // Each part is optional: a null tab, a null field or an empty message is skipped.
    if (zalozka)
        PageControl1->setCurrentWidget(zalozka);
    if (pole)
        pole->setFocus(Qt::OtherFocusReason);
    if (!zprava.isEmpty())
        ShowDlgMsg(zprava, static_cast<TDlgMsgKind>(druh), dmbOK);
}

// A check that brought the focus back when the author went to another tab would switch the tab
// under the author's click and be left again at once: a refusal at every box closed, with the
// header of one tab over the page of another. There the author goes to mend the cause (the items
// an options count needs) or to look elsewhere, and OK checks every field anyway; OK itself says
// the refusal once, and Storno leaves whatever the fields hold.
bool Tv_dialog_komponenty::JeOdchodVedle(const QWidget* pole, const QWidget* kam) const
{
    const QWidget* zalozka = PageControl1->currentWidget();
    // True only while the dialog is visible and both widgets lie on the current tab. Moving into
    // the field itself or into one of its children, such as a grid's cell editor, does not count.
    return kam && zalozka && isVisible() && zalozka->isAncestorOf(pole) && zalozka->isAncestorOf(kam) && kam != pole &&
           !pole->isAncestorOf(kam);
}

bool Tv_dialog_komponenty::ZkontrolujZaklad(const QString& puvodniJmeno)
{
    if (!JePrijatelneJmenoKomponenty(m_strankaKomponenty, puvodniJmeno, edtJmeno->text())) {
        // Odmitni gets no text here, so it only switches to the basic tab and focuses the name.
        Odmitni(m_zakladni, edtJmeno, QString(), dmkError);
        return false;
    }
    for (TqxEdit* pole : {edtX, edtY, edtSirka, edtVyska}) {
        // Fields the dialog did not create are null and are skipped.
        if (pole && !TryStrToInt(pole->text().trimmed())) {
            Odmitni(m_zakladni, pole, Format(Texty::sNeniCeleCislo, {pole->text()}), dmkError);
            return false;
        }
    }
    return true;
}

// ---- Helpers of the page, button, image and rich-text dialogs ----

QCheckBox* NovyCheckBox(QWidget* parent, const QString& jmeno, const QString& titulek, const QString& hint)
{
    auto* c = new QCheckBox(titulek, parent);
    c->setObjectName(jmeno);
    if (!hint.isEmpty())
        c->setToolTip(hint);
    return c;
}

QGroupBox* SkupinaBodu(QWidget* rodic, QSpinBox*& zaSpravnou, QSpinBox*& zaSpatnou)
{
    auto* skupina = new QGroupBox(Texty::sSkupinaBody, rodic);
    skupina->setObjectName(QStringLiteral("GroupBoxBody"));
    auto* l = new QHBoxLayout(skupina);
    auto spin = [&](const char* jmeno, const QString& popis, int hodnota) {
        auto* s = new QSpinBox(skupina);
        s->setObjectName(QLatin1String(jmeno));
        // Both boxes allow -255 to 255; they start at 1 point for a right answer and 0 for a wrong
        // one.
        s->setRange(-255, 255);
        s->setValue(hodnota);
        auto* p = new QLabel(popis, skupina);
        p->setBuddy(s);
        l->addWidget(p);
        l->addWidget(s);
        return s;
    };
    zaSpravnou = spin("edtBodyZaSpravnou", Texty::sZaSpravnouOdpoved, 1);
    zaSpatnou = spin("edtBodyZaSpatnou", Texty::sZaChybnouOdpoved, 0);
    l->addStretch();
    return skupina;
}

QString Napoveda(const QString& hint)
{
    QString s = hint;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CRLF is replaced first, so "a\r\nb" gives one line break, not two.
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void VylucujiSe(QObject* vlastnik, std::initializer_list<QAbstractButton*> tlacitka)
{
    // The group belongs to vlastnik. QButtonGroup is exclusive by default, so checking one button
    // unchecks the others.
    auto* skupina = new QButtonGroup(vlastnik);
    for (QAbstractButton* b : tlacitka)
        skupina->addButton(b);
}
