#include "v_spolecne.h"

#include "Texty.h"
#include "EditorContext.h"
#include "d_stranka.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"
#include "b_utils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TVytvorEditorAkci VytvorEditorAkciDialogu;
std::function<bool(TFont& font, QWidget* parent)> ChooseFontHook;

bool ChooseFont(TFont& font, QWidget* parent)
{
    if (ChooseFontHook)
        return ChooseFontHook(font, parent);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font.ToQFont(), parent);
    if (!ok)
        return false;
    font.Name = chosen.family();
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
    TFontStyles style = 0;
    if (chosen.bold())
        style |= fsBold;
    if (chosen.italic())
        style |= fsItalic;
    if (chosen.underline())
        style |= fsUnderline;
    if (chosen.strikeOut())
        style |= fsStrikeOut;
    font.Style = style;
    return true;
}

void NastavJenProCteni(TqxEdit* pole)
{
    pole->SetReadOnly(true);
    pole->SetColor(clBtnFace);
    pole->setFocusPolicy(Qt::NoFocus);
}

void ZrusJenProCteni(TqxEdit* pole)
{
    pole->SetReadOnly(false);
    pole->SetColor(clWindow);
    pole->setFocusPolicy(Qt::StrongFocus);
}

namespace {

int cislo(const TqxEdit* pole, int stara, bool kladne)
{
    bool ok = false;
    const int v = pole->text().trimmed().toInt(&ok);
    if (!ok || (kladne && v < 0))
        return stara;
    return v;
}

} // namespace

bool JePlatneJmenoKomponenty(const QWidget& komponenta, const QString& jmeno, bool zobrazitZpravy)
{
    const auto* stranka = qobject_cast<const TdesignStranka*>(komponenta.parentWidget());
    if (!stranka && frmMain)
        stranka = frmMain->AktivniStranka;
    return !stranka || stranka->JePlatneJmenoKomponenty(jmeno, zobrazitZpravy);
}

TZakladVlastnosti::TZakladVlastnosti(QDialog& dialog, const QString& titulek, int helpKontext) : m_dialog(dialog)
{
    dialog.setWindowTitle(titulek);
    dialog.setProperty("HelpContext", helpKontext);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);

    PageControl1 = new QTabWidget(&dialog);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabZakladni = PridejZalozku(QStringLiteral("tabZakladni"), Texty::sZalozkaZakladni);

    auto pole = [&](const QString& jmeno, TEditType typ) {
        auto* e = new TqxEdit(tabZakladni);
        e->setObjectName(jmeno);
        e->SetEditType(typ);
        return e;
    };
    edtX = pole(QStringLiteral("edtX"), etInteger);
    edtY = pole(QStringLiteral("edtY"), etInteger);
    edtSirka = pole(QStringLiteral("edtSirka"), etInteger);
    edtVyska = pole(QStringLiteral("edtVyska"), etInteger);
    edtJmeno = pole(QStringLiteral("edtJmeno"), etString);
    edtJmeno->setMaxLength(32);

    zakladniMrizka = new QGridLayout(tabZakladni);
    zakladniMrizka->addWidget(new QLabel(Texty::sLevyHorniRoh, tabZakladni), 0, 0);
    zakladniMrizka->addWidget(new QLabel(QStringLiteral("X:"), tabZakladni), 0, 1);
    zakladniMrizka->addWidget(edtX, 0, 2);
    zakladniMrizka->addWidget(new QLabel(QStringLiteral("Y:"), tabZakladni), 0, 3);
    zakladniMrizka->addWidget(edtY, 0, 4);
    zakladniMrizka->addWidget(new QLabel(Texty::sPoleSirka, tabZakladni), 1, 1);
    zakladniMrizka->addWidget(edtSirka, 1, 2);
    zakladniMrizka->addWidget(new QLabel(Texty::sPoleVyska, tabZakladni), 1, 3);
    zakladniMrizka->addWidget(edtVyska, 1, 4);
    zakladniMrizka->addWidget(new QLabel(Texty::sPoleJmeno, tabZakladni), 2, 0);
    zakladniMrizka->addWidget(edtJmeno, 2, 1, 1, 4);
    zakladniMrizka->setColumnStretch(5, 1);

    OKBtn = new QPushButton(QStringLiteral("OK"), &dialog);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    StornoBtn = new QPushButton(QStringLiteral("Storno"), &dialog);
    StornoBtn->setObjectName(QStringLiteral("StornoBtn"));
    QObject::connect(StornoBtn, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(OKBtn);
    tlacitka->addWidget(StornoBtn);
    auto* l = new QVBoxLayout(&dialog);
    l->addWidget(PageControl1, 1);
    l->addLayout(tlacitka);
}

QWidget* TZakladVlastnosti::PridejZalozku(const QString& jmeno, const QString& titulek)
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(jmeno);
    PageControl1->addTab(tab, titulek);
    return tab;
}

void TZakladVlastnosti::NactiRozmery(const QWidget& w, const QString& jmeno)
{
    edtX->setText(QString::number(w.x()));
    edtY->setText(QString::number(w.y()));
    edtSirka->setText(QString::number(w.width()));
    edtVyska->setText(QString::number(w.height()));
    edtJmeno->setText(jmeno);
}

int TZakladVlastnosti::X(int stara) const { return cislo(edtX, stara, false); }
int TZakladVlastnosti::Y(int stara) const { return cislo(edtY, stara, false); }
int TZakladVlastnosti::Sirka(int stara) const { return cislo(edtSirka, stara, true); }
int TZakladVlastnosti::Vyska(int stara) const { return cislo(edtVyska, stara, true); }

void TZakladVlastnosti::OdmitniPole(QWidget* pole)
{
    PageControl1->setCurrentWidget(tabZakladni);
    pole->setFocus();
}

QCheckBox* NovyCheckBox(QWidget* parent, const QString& jmeno, const QString& titulek, const QString& hint)
{
    auto* c = new QCheckBox(titulek, parent);
    c->setObjectName(jmeno);
    if (!hint.isEmpty())
        c->setToolTip(hint);
    return c;
}

QString Napoveda(const QString& hint)
{
    QString s = hint;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void VylucujiSe(QObject* vlastnik, std::initializer_list<QAbstractButton*> tlacitka)
{
    auto* skupina = new QButtonGroup(vlastnik);
    for (QAbstractButton* b : tlacitka)
        skupina->addButton(b);
}
