/*
 * Edits a TbaseEdit: the kind of value it takes, how its answer is judged, its look and its
 * points. The kind radios pick a page of NotebookTyp. A text answer is judged by plain comparison
 * or by keywords, chosen by the sub-tab shown at OK time; a real answer is judged by equality,
 * with an optional tolerance, or by an interval. NactiVlastnosti loads the widgets from Nastaveni
 * and calls the click handlers so that the read-only and enabled states match. OKBtnClick fills a
 * copy of Nastaveni through prevezmiOdpoved and changes the component only after every check
 * passes.
 */
#include "v_editradek.h"

#include "EditorContext.h"
#include "Formatting.h"
#include "Texty.h"
#include "b_edit.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "b_vyrazy_ciselne.h"
#include "d_stranka.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"
#include "UmisteniOken.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

Tv_editradek_dlg::Tv_editradek_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaEditRadek, 82, parent)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    vytvorZalozkuZakladni();
    vytvorZalozkuVzhled();
    vytvorZalozkuBody();

    // Set before the connections, so the handlers are called directly at the end.
    rdbText->setChecked(true);
    rdbRovno->setChecked(true);
    // Only the text and real radios are connected: any change of kind checks or unchecks one of
    // them, so the handler runs for every change, the integer radio included. In the same way
    // rdbRovno alone covers rdbInterval.
    connect(rdbText, &QRadioButton::toggled, this, &Tv_editradek_dlg::RadioGroupJakaHodnotaClick);
    connect(rdbRealne, &QRadioButton::toggled, this, &Tv_editradek_dlg::RadioGroupJakaHodnotaClick);
    connect(rdbRovno, &QRadioButton::toggled, this, &Tv_editradek_dlg::rdbRealCClick);
    connect(ckbTolerance, &QCheckBox::toggled, this, &Tv_editradek_dlg::ckbToleranceClick);
    // clicked and activated come only from the author, so NactiVlastnosti calls these two handlers
    // itself after setting their widgets.
    connect(ckbIgnorovanaSlova, &QCheckBox::clicked, this, &Tv_editradek_dlg::ckbIgnorovanaSlovaClick);
    connect(edtPovinnaSlovaPodminka, &QComboBox::activated, this, &Tv_editradek_dlg::edtPovinnaSlovaPodminkaChange);
    connect(CheckBoxHighlightFocus, &QCheckBox::toggled, this, &Tv_editradek_dlg::CheckBoxHighlightFocusClick);
    RadioGroupJakaHodnotaClick();
    CheckBoxHighlightFocusClick();
}

void Tv_editradek_dlg::vytvorZalozkuZakladni()
{
    TabSheetZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(TabSheetZakladni->layout());
    PridejZakladniPole(zl, true);
    auto* jaka = v_dlg::Prvek<QGroupBox>(TabSheetZakladni, "RadioGroupJakaHodnota", Texty::sEditSlouziProVstup);
    auto* jl = new QHBoxLayout(jaka);
    rdbText = v_dlg::Prvek<QRadioButton>(jaka, "rdbText", Texty::sVstupTextu);
    rdbRealne = v_dlg::Prvek<QRadioButton>(jaka, "rdbRealne", Texty::sVstupRealneho);
    rdbCele = v_dlg::Prvek<QRadioButton>(jaka, "rdbCele", Texty::sVstupCeleho);
    for (QRadioButton* r : {rdbText, rdbRealne, rdbCele})
        jl->addWidget(r);
    zl->addWidget(jaka);
    // NactiVlastnosti loads this group through Nacti, and OKBtnClick reads back its two boxes and
    // its TextOK and TextKO.
    Prozrazeni = new TSkupinaProzrazeni(TabSheetZakladni, false);
    zl->addWidget(Prozrazeni);
    zl->addStretch();
}

void Tv_editradek_dlg::vytvorZalozkuVzhled()
{
    TabSheetVzhled = PridejZalozku(Texty::sZalozkaVzhled, QStringLiteral("TabSheetVzhled"));
    auto* vl = static_cast<QVBoxLayout*>(TabSheetVzhled->layout());
    // The font and the look side by side, the font's choices on two rows: on one row they need
    // a wider dialog.
    auto* horni = new QHBoxLayout;
    vl->addLayout(horni);
    horni->addWidget(vytvorSkupinuPisma());
    horni->addWidget(vytvorSkupinuVzhledu());
    vl->addWidget(vytvorSkupinuBarvy());
    vl->addStretch();
}

QGroupBox* Tv_editradek_dlg::vytvorSkupinuPisma()
{
    auto* pismo = new QGroupBox(Texty::sPismo, TabSheetVzhled);
    auto* pl = new QGridLayout(pismo);
    auto* zarovnani = new QHBoxLayout;
    zarovnani->addWidget(new QLabel(Texty::sZarovnani, pismo));
    Zarovnani = new QButtonGroup(this);
    // Each entry gives the alignment id, a pointer to its hint text and the button's object name.
    for (auto [id, tip, jmeno] : {std::tuple{taLeftJustify, &Texty::sZarovnaDoleva, "btnAlignLeft"},
                                  {taCenter, &Texty::sZarovnaNaStred, "btnAlignCenter"},
                                  {taRightJustify, &Texty::sZarovnaDoprava, "btnAlignRight"}})
        v_dlg::TlacitkoSkupiny(pismo, Zarovnani, zarovnani, id, QLatin1String(jmeno), v_dlg::ObrazekZarovnani(id), *tip);
    zarovnani->addStretch();
    pl->addLayout(zarovnani, 0, 0);
    ckbPismoStranky = v_dlg::Prvek<QCheckBox>(pismo, "ckbPismoStranky", Texty::sPouzitPismoStranky);
    pl->addWidget(ckbPismoStranky, 1, 0);
    auto* btnFont = v_dlg::Prvek<QPushButton>(pismo, "FontBtn", Texty::sPismo);
    pl->addWidget(btnFont, 0, 1);
    connect(btnFont, &QPushButton::clicked, this, &Tv_editradek_dlg::FontBtnClick);
    return pismo;
}

QGroupBox* Tv_editradek_dlg::vytvorSkupinuVzhledu()
{
    auto* vzhled = new QGroupBox(Texty::sSkupinaVzhled, TabSheetVzhled);
    auto* vzl = new QHBoxLayout(vzhled);
    Vzhled = new QButtonGroup(this);
    // The looks have no hint of their own: each button shows the frame it gives.
    for (int id : {int(edsLowered), int(edsRaised), int(edsNoFrame), int(edsLoweredFrame), int(edsRaisedFrame)})
        v_dlg::TlacitkoSkupiny(vzhled, Vzhled, vzl, id, QStringLiteral("btnVzhled%1").arg(id),
                               v_dlg::ObrazekVzhleduEditu(id), QString());
    vzl->addStretch();
    return vzhled;
}

QGroupBox* Tv_editradek_dlg::vytvorSkupinuBarvy()
{
    auto* barva = new QGroupBox(Texty::sBarva, TabSheetVzhled);
    auto* bl = new QGridLayout(barva);
    BarvaPozadiSample = new TBarevnyVzorek(QStringLiteral("BarvaPozadiSample"), barva);
    auto* btnBarvaPozadi = v_dlg::Prvek<QPushButton>(barva, "btnBarvaPozadi", Texty::sBarvaPozadi);
    bl->addWidget(BarvaPozadiSample, 0, 0);
    bl->addWidget(btnBarvaPozadi, 0, 1);
    CheckBoxHighlightFocus = v_dlg::Prvek<QCheckBox>(barva, "CheckBoxHighlightFocus", Texty::sZvyraznovatAktivni);
    bl->addWidget(CheckBoxHighlightFocus, 1, 0, 1, 2);
    BarvaZvyrazneniSample = new TBarevnyVzorek(QStringLiteral("BarvaZvyrazneniSample"), barva);
    btnBarvaZvyrazneni = v_dlg::Prvek<QPushButton>(barva, "btnBarvaZvyrazneni", Texty::sBarvaZvyrazneni);
    bl->addWidget(BarvaZvyrazneniSample, 2, 0);
    bl->addWidget(btnBarvaZvyrazneni, 2, 1);
    connect(btnBarvaPozadi, &QPushButton::clicked, BarvaPozadiSample, &TBarevnyVzorek::Vyber);
    connect(btnBarvaZvyrazneni, &QPushButton::clicked, BarvaZvyrazneniSample, &TBarevnyVzorek::Vyber);
    return barva;
}

void Tv_editradek_dlg::vytvorZalozkuBody()
{
    TabSheetBody = PridejZalozku(Texty::sZalozkaBody, QStringLiteral("TabSheetBody"));
    auto* bodyl = static_cast<QVBoxLayout*>(TabSheetBody->layout());
    // NotebookTyp gets its pages in the order text, real, integer; the points group stays below it
    // for every kind.
    NotebookTyp = v_dlg::Prvek<QStackedWidget>(TabSheetBody, "NotebookTyp");
    bodyl->addWidget(NotebookTyp, 1);
    vytvorStranuRetezec();
    vytvorStranuRealne();
    vytvorStranuCele();
    // The two point fields are loaded by v_dlg::NactiSpin and saved by v_dlg::HodnotaSpinu.
    QGroupBox* body = SkupinaBodu(TabSheetBody, edtBodyZaSpravnou, edtBodyZaSpatnou);
    bodyl->addWidget(body);
}

void Tv_editradek_dlg::vytvorStranuRetezec()
{
    PageRetezec = v_dlg::Prvek<QGroupBox>(NotebookTyp, "retezec", Texty::sOdpovediJeText);
    auto* rl = new QVBoxLayout(PageRetezec);
    PageControl2 = v_dlg::Prvek<QTabWidget>(PageRetezec, "PageControl2");
    PageControl2->setToolTip(Texty::sVyberZpusobu);
    PageControl2->setDocumentMode(true);
    rl->addWidget(PageControl2);
    vytvorZalozkuJednoduche();
    vytvorZalozkuKlicova();
    NotebookTyp->addWidget(PageRetezec);
}

void Tv_editradek_dlg::vytvorZalozkuJednoduche()
{
    TabSheetJednoduche = v_dlg::Prvek<QWidget>(PageControl2, "TabSheetJednoduche");
    auto* jdl = new QVBoxLayout(TabSheetJednoduche);
    // Flat tabs draw no frame round their pages: the pages need no margin of their own.
    jdl->setContentsMargins(0, 4, 0, 0);
    jdl->addWidget(new QLabel(Texty::sSpravnaOdpovedNeboOdpovedi, TabSheetJednoduche));
    MemoSpravnaOdpovedRetezec = v_dlg::Prvek<QPlainTextEdit>(TabSheetJednoduche, "MemoSpravnaOdpovedRetezec");
    jdl->addWidget(MemoSpravnaOdpovedRetezec);
    jdl->addWidget(v_dlg::Poznamka(TabSheetJednoduche, Texty::sViceOdpovediText));
    ckbRozlisovatJednoduche =
        v_dlg::Prvek<QCheckBox>(TabSheetJednoduche, "ckbRozlisovatJednoduche", Texty::sRozlisovatVelikost);
    jdl->addWidget(ckbRozlisovatJednoduche);
    PageControl2->addTab(TabSheetJednoduche, Texty::sJednoduche);
}

void Tv_editradek_dlg::vytvorZalozkuKlicova()
{
    TabSheetKlicova = v_dlg::Prvek<QWidget>(PageControl2, "TabSheetKlicova");
    auto* kl = new QGridLayout(TabSheetKlicova);
    kl->setContentsMargins(0, 4, 0, 0);
    kl->addWidget(new QLabel(Texty::sPovinnaSlova, TabSheetKlicova), 0, 0);
    MemoPovinnaSlova = v_dlg::Prvek<QPlainTextEdit>(TabSheetKlicova, "MemoPovinnaSlova");
    kl->addWidget(MemoPovinnaSlova, 1, 0);
    edtPovinnaSlovaPodminka = v_dlg::Prvek<QComboBox>(TabSheetKlicova, "edtPovinnaSlovaPodminka");
    edtPovinnaSlovaPodminka->addItems({Texty::sVsechna, Texty::sAsponJedno});
    // Index 0 means all mandatory words, index 1 at least one; the box starts at index 1.
    edtPovinnaSlovaPodminka->setCurrentIndex(1);
    kl->addWidget(edtPovinnaSlovaPodminka, 2, 0);
    ckbVPoradi = v_dlg::Prvek<QCheckBox>(TabSheetKlicova, "ckbVPoradi", Texty::sVUvedenemPoradi);
    kl->addWidget(ckbVPoradi, 3, 0);
    // The two boxes for all the words stand beside the choice, under the other two lists: below
    // it they would make the tab higher than the dialog.
    kl->addWidget(new QLabel(Texty::sZakazanaSlova, TabSheetKlicova), 0, 1);
    MemoZakazanaSlova = v_dlg::Prvek<QPlainTextEdit>(TabSheetKlicova, "MemoZakazanaSlova");
    kl->addWidget(MemoZakazanaSlova, 1, 1);
    ckbIgnorovanaSlova = v_dlg::Prvek<QCheckBox>(TabSheetKlicova, "ckbIgnorovanaSlova", Texty::sIgnorovanaSlova);
    kl->addWidget(ckbIgnorovanaSlova, 0, 2);
    MemoIgnorovanaSlova = v_dlg::Prvek<QPlainTextEdit>(TabSheetKlicova, "MemoIgnorovanaSlova");
    kl->addWidget(MemoIgnorovanaSlova, 1, 2);
    ckbRozlisovatKlicova = v_dlg::Prvek<QCheckBox>(TabSheetKlicova, "ckbRozlisovatKlicova", Texty::sRozlisovatVelikost);
    kl->addWidget(ckbRozlisovatKlicova, 2, 1, 1, 2);
    ckbZastupneZnaky = v_dlg::Prvek<QCheckBox>(TabSheetKlicova, "ckbZastupneZnaky", Texty::sZastupneZnaky);
    kl->addWidget(ckbZastupneZnaky, 3, 1, 1, 2);
    PageControl2->addTab(TabSheetKlicova, Texty::sPodleKlicovychSlov);
}

void Tv_editradek_dlg::vytvorStranuRealne()
{
    PageRealne = v_dlg::Prvek<QGroupBox>(NotebookTyp, "cislo_realne", Texty::sOdpovediJeRealne);
    auto* rel = new QGridLayout(PageRealne);
    rel->addWidget(new QLabel(Texty::sSpravnaOdpovedRealne, PageRealne), 0, 0, 1, 3);
    rdbRovno = v_dlg::Prvek<QRadioButton>(PageRealne, "rdbRovno", Texty::sJeRovno);
    edtSpravnaOdpovedRealne = v_dlg::Prvek<QLineEdit>(PageRealne, "edtSpravnaOdpovedRealne");
    rel->addWidget(rdbRovno, 1, 0);
    rel->addWidget(edtSpravnaOdpovedRealne, 1, 1, 1, 2);
    ckbTolerance = v_dlg::Prvek<QCheckBox>(PageRealne, "ckbTolerance", Texty::sPovolenaOdchylka);
    edtTolerance = v_dlg::Prvek<QLineEdit>(PageRealne, "edtTolerance");
    // The tolerance starts at 5, and a load puts it back to 5 unless a tolerance is stored.
    edtTolerance->setText(QStringLiteral("5"));
    rel->addWidget(ckbTolerance, 2, 0);
    rel->addWidget(edtTolerance, 2, 1);
    rel->addWidget(new QLabel(Texty::sProcento, PageRealne), 2, 2);
    rdbInterval = v_dlg::Prvek<QRadioButton>(PageRealne, "rdbInterval", Texty::sLeziVIntervalu);
    rel->addWidget(rdbInterval, 3, 0);
    // Both bounds on one row, so that the note below keeps the room for its lines.
    auto* interval = new QHBoxLayout;
    edtRozmeziOd = v_dlg::Prvek<QLineEdit>(PageRealne, "edtRozmeziOd");
    edtRozmeziDo = v_dlg::Prvek<QLineEdit>(PageRealne, "edtRozmeziDo");
    for (auto [popis, pole] : {std::pair{Texty::sPoleOd, edtRozmeziOd}, {Texty::sPoleDo, edtRozmeziDo}}) {
        auto* l = new QLabel(popis, PageRealne);
        // The buddy lets the label's mnemonic focus its field.
        l->setBuddy(pole);
        interval->addWidget(l);
        interval->addWidget(pole);
    }
    rel->addLayout(interval, 4, 1, 1, 2);
    rel->addWidget(v_dlg::Poznamka(PageRealne, Texty::sPoznamkaRealne), 5, 0, 1, 3);
    // The empty last row takes the spare height, keeping the fields at the top.
    rel->setRowStretch(6, 1);
    NotebookTyp->addWidget(PageRealne);
}

void Tv_editradek_dlg::vytvorStranuCele()
{
    PageCele = v_dlg::Prvek<QGroupBox>(NotebookTyp, "cislo_cele", Texty::sOdpovediJeCele);
    auto* cl = new QVBoxLayout(PageCele);
    cl->addWidget(new QLabel(Texty::sSpravnaOdpovedNeboOdpovedi, PageCele));
    MemoSpravnaOdpovedCele = v_dlg::Prvek<QPlainTextEdit>(PageCele, "MemoSpravnaOdpovedCele");
    cl->addWidget(MemoSpravnaOdpovedCele);
    cl->addWidget(v_dlg::Poznamka(PageCele, Texty::sPoznamkaCele));
    NotebookTyp->addWidget(PageCele);
}

void Tv_editradek_dlg::NactiVlastnosti(TbaseEdit* komponenta)
{
    m_komponenta = komponenta;
    const TNastaveniEditu& n = komponenta->Nastaveni;
    NactiZaklad(*komponenta, komponenta->GetViditelne());
    Prozrazeni->Nacti(n.BarevneZvyraznovatSpravnouOdpoved, n.VlastniProzrazeniOdpovedi, n.VlastniTextProzrazeniOdpovediOK,
                      n.VlastniTextProzrazeniOdpovediKO);
    // Any type other than integer or real is shown as text.
    switch (komponenta->EditType()) {
    case etInteger: rdbCele->setChecked(true); break;
    case etReal: rdbRealne->setChecked(true); break;
    default: rdbText->setChecked(true); break;
    }
    // Called directly because setChecked emits no toggled when the radio was already checked.
    RadioGroupJakaHodnotaClick();
    if (komponenta->EditType() == etInteger) {
        v_dlg::NactiMemo(MemoSpravnaOdpovedCele, n.SpravnaOdpovedCislaCela);
    } else if (komponenta->EditType() == etReal) {
        (n.JakJeSpravnaOdpovedRealneCislo == soInterval ? rdbInterval : rdbRovno)->setChecked(true);
        // An interval loads only the bounds. Otherwise the tolerance box is ticked only for a
        // stored tolerance, and the equality fields are loaded.
        if (n.JakJeSpravnaOdpovedRealneCislo == soInterval) {
            edtRozmeziOd->setText(n.RozmeziOd);
            edtRozmeziDo->setText(n.RozmeziDo);
        } else {
            ckbTolerance->setChecked(n.JakJeSpravnaOdpovedRealneCislo == soTolerance);
            edtSpravnaOdpovedRealne->setText(n.SpravnaOdpovedCisloRealne);
            edtTolerance->setText(n.JakJeSpravnaOdpovedRealneCislo == soTolerance ? IntToStr(n.Tolerance)
                                                                                    : QStringLiteral("5"));
        }
        rdbRealCClick();
    } else if (n.JakJeSpravnaOdpovedRetezec == sorPorovnani) {
        // Plain comparison opens the first sub-tab; any other stored way opens the keyword tab.
        PageControl2->setCurrentWidget(TabSheetJednoduche);
        v_dlg::NactiMemo(MemoSpravnaOdpovedRetezec, n.SpravnaOdpovedRetezec);
        ckbRozlisovatJednoduche->setChecked(n.RozlisovatMalaVelka);
    } else {
        PageControl2->setCurrentWidget(TabSheetKlicova);
        v_dlg::NactiMemo(MemoPovinnaSlova, n.KlicovaSlovaPovinna);
        v_dlg::NactiMemo(MemoZakazanaSlova, n.KlicovaSlovaZakazana);
        ckbIgnorovanaSlova->setChecked(n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova);
        ckbIgnorovanaSlovaClick();
        // Loaded after the box's handler, so that stored words stay until the author unticks it.
        v_dlg::NactiMemo(MemoIgnorovanaSlova, n.KlicovaSlovaIgnorovana);
        edtPovinnaSlovaPodminka->setCurrentIndex(n.VsechnaPovinnaKlicovaSlova ? 0 : 1);
        ckbVPoradi->setChecked(n.PovinnaSlovaVPoradi);
        // setCurrentIndex emits no activated, so the order box is updated here after both widgets
        // are set; a stored order flag is dropped unless all words are required.
        edtPovinnaSlovaPodminkaChange();
        ckbRozlisovatKlicova->setChecked(n.RozlisovatMalaVelka);
        ckbZastupneZnaky->setChecked(n.PouzivatZastupneZnaky);
    }
    BarvaPozadiSample->SetBarva(komponenta->Color());
    BarvaZvyrazneniSample->SetBarva(komponenta->FocusColor());
    CheckBoxHighlightFocus->setChecked(komponenta->HighlightFocus());
    // Called directly because toggled does not fire when the box keeps its state.
    CheckBoxHighlightFocusClick();
    ckbPismoStranky->setChecked(komponenta->ParentFont);
    Pismo = komponenta->Font();
    // Alignments greater than taCenter are shown as left-aligned.
    Zarovnani->button(komponenta->Alignment() <= taCenter ? komponenta->Alignment() : taLeftJustify)->setChecked(true);
    const qxEdit::TEditStyle styl = komponenta->EditStyle();
    const bool znamy = styl == edsRaised || styl == edsLoweredFrame || styl == edsRaisedFrame || styl == edsNoFrame;
    // Styles without a button of their own are shown as edsLowered; the shown one is kept so that
    // OKBtnClick can tell whether the author picked another.
    m_nactenyVzhled = znamy ? styl : edsLowered;
    Vzhled->button(m_nactenyVzhled)->setChecked(true);
    v_dlg::NactiSpin(edtBodyZaSpravnou, n.BodyZaSpravnou);
    v_dlg::NactiSpin(edtBodyZaSpatnou, n.BodyZaSpatnou);
    // The dialog opens on the look tab.
    PageControl1->setCurrentWidget(TabSheetVzhled);
}

void Tv_editradek_dlg::RadioGroupJakaHodnotaClick()
{
    // Besides switching the page, this reapplies the page's own handlers, so its widgets' states
    // match their values.
    if (rdbText->isChecked()) {
        NotebookTyp->setCurrentWidget(PageRetezec);
        ckbIgnorovanaSlovaClick();
        edtPovinnaSlovaPodminkaChange();
    } else if (rdbRealne->isChecked()) {
        NotebookTyp->setCurrentWidget(PageRealne);
        rdbRealCClick();
    } else {
        NotebookTyp->setCurrentWidget(PageCele);
    }
}

void Tv_editradek_dlg::rdbRealCClick()
{
    // Equality makes the answer and the tolerance box usable and the bounds read-only; an interval
    // does the reverse and makes the tolerance read-only too.
    const bool rovno = rdbRovno->isChecked();
    v_dlg::NastavJenProCteni(edtSpravnaOdpovedRealne, !rovno);
    ckbTolerance->setEnabled(rovno);
    if (rovno)
        ckbToleranceClick();
    else
        v_dlg::NastavJenProCteni(edtTolerance, true);
    v_dlg::NastavJenProCteni(edtRozmeziOd, rovno);
    v_dlg::NastavJenProCteni(edtRozmeziDo, rovno);
}

void Tv_editradek_dlg::ckbToleranceClick()
{
    // Editable only while the box is both ticked and enabled, so an interval keeps it read-only
    // even when it is ticked.
    v_dlg::NastavJenProCteni(edtTolerance, !(ckbTolerance->isChecked() && ckbTolerance->isEnabled()));
}

void Tv_editradek_dlg::ckbIgnorovanaSlovaClick()
{
    const bool on = ckbIgnorovanaSlova->isChecked();
    // Unticking clears the ignored words at once; ticking again does not bring them back.
    if (!on)
        MemoIgnorovanaSlova->clear();
    v_dlg::NastavJenProCteni(MemoIgnorovanaSlova, !on);
}

void Tv_editradek_dlg::edtPovinnaSlovaPodminkaChange()
{
    // Order matters only when all words are required; at least one unticks and disables the order
    // box.
    const bool vsechna = edtPovinnaSlovaPodminka->currentIndex() == 0;
    if (!vsechna)
        ckbVPoradi->setChecked(false);
    ckbVPoradi->setEnabled(vsechna);
}

void Tv_editradek_dlg::CheckBoxHighlightFocusClick()
{
    const bool on = CheckBoxHighlightFocus->isChecked();
    // The highlight colour can be chosen only while highlighting is on.
    btnBarvaZvyrazneni->setEnabled(on);
    BarvaZvyrazneniSample->setEnabled(on);
}

void Tv_editradek_dlg::FontBtnClick()
{
    // Choosing a font of its own drops the page's font.
    if (VyberPismo(Pismo, this))
        ckbPismoStranky->setChecked(false);
}

bool Tv_editradek_dlg::JeCisloNeboVyraz(const QString& text, bool cele) const
{
    // A plain number of the asked kind passes at once. Anything else must be an expression in
    // square brackets, and "[a+1]" is checked as a+1.
    if (cele ? IsInteger(text) : v_dlg::JeReal(text))
        return true;
    // Text shorter than two characters, or not bracketed at both ends, fails. "[]" passes this
    // test and is checked as an empty expression.
    if (text.size() < 2 || !text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
        return false;
    // Names resolve as the test check resolves them: the component's own page, then the master
    // page, so that an answer naming a component passes here exactly when it passes there.
    auto* stranka = dynamic_cast<TSkriptovaStranka*>(m_komponenta->parentWidget());
    // The dynamic_cast gives the page used for names, the qobject_cast the design page holding the
    // document; either may be null.
    const auto* design = qobject_cast<const TdesignStranka*>(m_komponenta->parentWidget());
    // A component on no design page belongs to no test: it knows no variables.
    const TSeznamPromennych zadne;
    // Without a design page, the empty list serves as the variables and no master page is passed.
    const TDokumentTestu* dokument = design ? &design->Jadro().Dokument() : nullptr;
    return KontrolaCiselnehoVyrazu(dokument ? dokument->Promenne() : zadne, text.mid(1, text.size() - 2), stranka,
                                   dokument ? dokument->DesignovaPredloha() : nullptr);
}

void Tv_editradek_dlg::OdmitniOdpoved(QWidget* stranka, QWidget* pole, const QString& zprava, const QString& text)
{
    // Shows the right answer page before Odmitni brings the author to the points tab and the
    // field, with the text put into the message.
    NotebookTyp->setCurrentWidget(stranka);
    Odmitni(TabSheetBody, pole, Format(zprava, {text}), dmkError);
}

// Writes only the fields of the chosen kind and way; the others keep what n held. Returns false at
// the first rejected field, once it is shown.
bool Tv_editradek_dlg::prevezmiOdpoved(TNastaveniEditu& n)
{
    if (rdbText->isChecked()) {
        // The sub-tab shown at OK time decides the way, and what the other sub-tab holds is not
        // saved.
        if (PageControl2->currentWidget() == TabSheetJednoduche) {
            n.JakJeSpravnaOdpovedRetezec = sorPorovnani;
            n.SpravnaOdpovedRetezec = v_dlg::HodnotaMemo(MemoSpravnaOdpovedRetezec, n.SpravnaOdpovedRetezec);
            n.RozlisovatMalaVelka = ckbRozlisovatJednoduche->isChecked();
        } else {
            n.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
            n.KlicovaSlovaPovinna = v_dlg::HodnotaMemo(MemoPovinnaSlova, n.KlicovaSlovaPovinna);
            n.KlicovaSlovaZakazana = v_dlg::HodnotaMemo(MemoZakazanaSlova, n.KlicovaSlovaZakazana);
            n.KlicovaSlovaIgnorovana = v_dlg::HodnotaMemo(MemoIgnorovanaSlova, n.KlicovaSlovaIgnorovana);
            n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova = ckbIgnorovanaSlova->isChecked();
            n.VsechnaPovinnaKlicovaSlova = edtPovinnaSlovaPodminka->currentIndex() == 0;
            n.PovinnaSlovaVPoradi = ckbVPoradi->isChecked();
            n.RozlisovatMalaVelka = ckbRozlisovatKlicova->isChecked();
            n.PouzivatZastupneZnaky = ckbZastupneZnaky->isChecked();
        }
    } else if (rdbRealne->isChecked()) {
        if (rdbRovno->isChecked()) {
            const QString odpoved = edtSpravnaOdpovedRealne->text();
            // An empty answer is accepted as it is.
            if (!odpoved.isEmpty() && !JeCisloNeboVyraz(odpoved, false)) {
                OdmitniOdpoved(PageRealne, edtSpravnaOdpovedRealne, Texty::sNeniRealneNeboVyraz, odpoved);
                return false;
            }
            const bool tolerance = ckbTolerance->isChecked();
            // The tolerance must be an integer only while its box is ticked; without it Tolerance
            // is stored as 0.
            if (tolerance && !IsInteger(edtTolerance->text())) {
                OdmitniOdpoved(PageRealne, edtTolerance, Texty::sNeniCeleCislo, edtTolerance->text());
                return false;
            }
            n.JakJeSpravnaOdpovedRealneCislo = tolerance ? soTolerance : soPresne;
            // The answer is stored as typed, so an expression keeps its brackets.
            n.Tolerance = tolerance ? StrToInt(edtTolerance->text()) : 0;
            n.SpravnaOdpovedCisloRealne = odpoved;
        } else {
            // The bounds are checked first, then second, and the first failure is shown; both are
            // stored as typed.
            for (QLineEdit* mez : {edtRozmeziOd, edtRozmeziDo})
                if (!JeCisloNeboVyraz(mez->text(), false)) {
                    OdmitniOdpoved(PageRealne, mez, Texty::sNeniRealneNeboVyraz, mez->text());
                    return false;
                }
            n.JakJeSpravnaOdpovedRealneCislo = soInterval;
            n.RozmeziOd = edtRozmeziOd->text();
            n.RozmeziDo = edtRozmeziDo->text();
        }
    } else {
        const QStringList radky = v_dlg::HodnotaMemo(MemoSpravnaOdpovedCele, n.SpravnaOdpovedCislaCela);
        // Lines blank after their leading spaces are not checked, but they are still stored.
        for (const QString& radek : radky)
            if (!TrimLeadingSpaces(radek).isEmpty() && !JeCisloNeboVyraz(radek, true)) {
                OdmitniOdpoved(PageCele, MemoSpravnaOdpovedCele, Texty::sNeniCeleNeboVyraz, radek);
                return false;
            }
        n.SpravnaOdpovedCislaCela = radky;
    }
    return true;
}

void Tv_editradek_dlg::OKBtnClick()
{
    // Base fields first: a failed check returns before anything is read or written.
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    // Works on a copy, so a rejected answer leaves the component as it was.
    TNastaveniEditu n = m_komponenta->Nastaveni;
    if (!prevezmiOdpoved(n))
        return;
    m_komponenta->move(Cislo(edtX), Cislo(edtY));
    m_komponenta->resize(Cislo(edtSirka), Cislo(edtVyska));
    m_komponenta->setObjectName(edtJmeno->text());
    m_komponenta->SetViditelne(ckbViditelne->isChecked());
    n.BarevneZvyraznovatSpravnouOdpoved = Prozrazeni->ckbBarevneZvyraznovatSpravnouOdpoved->isChecked();
    n.VlastniProzrazeniOdpovedi = Prozrazeni->ckbVlastniTextProzrazeni->isChecked();
    n.VlastniTextProzrazeniOdpovediOK = Prozrazeni->TextOK;
    n.VlastniTextProzrazeniOdpovediKO = Prozrazeni->TextKO;
    // Text gives etString, real gives etReal, and anything else gives etInteger.
    m_komponenta->SetEditType(rdbText->isChecked() ? etString : rdbRealne->isChecked() ? etReal : etInteger);
    m_komponenta->SetColor(BarvaPozadiSample->Barva());
    m_komponenta->SetFocusColor(BarvaZvyrazneniSample->Barva());
    m_komponenta->SetHighlightFocus(CheckBoxHighlightFocus->isChecked());
    m_komponenta->ParentFont = ckbPismoStranky->isChecked();
    m_komponenta->SetFont(Pismo);
    // The group's ids are the alignment values, so the checked id converts directly.
    m_komponenta->SetAlignment(static_cast<TAlignment>(Zarovnani->checkedId()));
    // The standard look stands for every style without a button of its own; a stored one of
    // those stays unless the author pressed a look.
    if (Vzhled->checkedId() != m_nactenyVzhled)
        m_komponenta->SetEditStyle(static_cast<qxEdit::TEditStyle>(Vzhled->checkedId()));
    n.BodyZaSpravnou = v_dlg::HodnotaSpinu(edtBodyZaSpravnou);
    n.BodyZaSpatnou = v_dlg::HodnotaSpinu(edtBodyZaSpatnou);
    // The settings are written in one step after every check, followed by the accept with result
    // 1.
    m_komponenta->Nastaveni = n;
    done(1);
}
