/*
 * Builds the frame shared by the editor's tool windows. Each window kind's object name, caption
 * and help context come from one table indexed by the kind, and its default size comes from
 * VychoziVelikost. Only the info panel gets content: a grid of six caption/value label pairs whose
 * values NastavInformaci sets and Informace reads.
 */
#include "NastrojovaOkna.h"

#include <QGridLayout>
#include <QLabel>

namespace {

struct Popis {
    const char* jmeno;
    const char* titulek;
    int napoveda;
};

// Indexed directly by TNastrojoveOkno, so the rows must follow the enum's order.
const Popis popisy[PocetNastrojovychOken] = {
    {"frmInfoPanel", "Informace", 124},
    {"frmSeznamStranek", "Seznam stránek", 19},
    {"frmKontrolaTestu", "Kontrola testu", 116},
    {"frmSeznamPromennych", "Proměnné testu", 29},
    {"frmEditacePrechodu", "Editace přechodů mezi stránkami", 64},
};

} // namespace

QString TfrmNastrojoveOkno::JmenoOkna(TNastrojoveOkno okno)
{
    return QString::fromLatin1(popisy[okno].jmeno);
}

QString TfrmNastrojoveOkno::Titulek(TNastrojoveOkno okno)
{
    // Captions hold Czech letters, hence UTF-8; the object names are plain ASCII.
    return QString::fromUtf8(popisy[okno].titulek);
}

QSize TfrmNastrojoveOkno::VychoziVelikost(TNastrojoveOkno okno, int sirkaObrazovky)
{
    // Below 1024 pixels three kinds shrink; for example, an 800-wide screen gives the page list
    // 260 x 141.
    const bool mala = sirkaObrazovky < 1024;
    switch (okno) {
    case noInfoPanel:
        return {450, 50};
    case noSeznamStranek:
        return {260, mala ? 141 : 200};
    case noKontrolaTestu:
        return {mala ? 420 : 543, 260};
    case noSeznamPromennych:
        return {282, mala ? 180 : 200};
    case noEditacePrechodu:
        return {640, 507};
    }
    return {};
}

TfrmNastrojoveOkno::TfrmNastrojoveOkno(TNastrojoveOkno okno, QWidget* parent)
    : TMagneticDockableForm(parent), m_okno(okno), m_helpContext(popisy[okno].napoveda)
{
    setObjectName(JmenoOkna(okno));
    setWindowTitle(Titulek(okno));
    // Also kept as a dynamic property, so code holding only a QWidget can read the context through
    // QObject::property.
    setProperty("HelpContext", m_helpContext);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(0);
    if (okno == noInfoPanel) {
        const char* popisky[6] = {"Stránka:", "Komponenta:", "X:", "Y:", "Stav stránky:", "Předloha:"};
        // Captions sit at column c and values at c + 1: X/Y in columns 0–1, page/component in 2–3,
        // state/master in 4–5, each pair on rows 0 and 1.
        const int radek[6] = {0, 1, 0, 1, 0, 1};
        const int sloupec[6] = {2, 2, 0, 0, 4, 4};
        for (int i = 0; i < 6; ++i) {
            layout->addWidget(new QLabel(QString::fromUtf8(popisky[i]), this), radek[i], sloupec[i]);
            m_pole[static_cast<size_t>(i)] = new QLabel(this);
            m_pole[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Pole%1").arg(i));
            if (i < 2) {
                QFont f = m_pole[static_cast<size_t>(i)]->font();
                f.setBold(true);
                m_pole[static_cast<size_t>(i)]->setFont(f);
            }
            layout->addWidget(m_pole[static_cast<size_t>(i)], radek[i], sloupec[i] + 1);
        }
        // Column 3 holds the page and component values and takes the spare width.
        layout->setColumnStretch(3, 1);
    }
    // The constructor always takes the wide-screen size.
    resize(VychoziVelikost(okno, 1024));
}

void TfrmNastrojoveOkno::NastavInformaci(int pole, const QString& text)
{
    // Other kinds never fill m_pole, so the null check makes the call do nothing there, as it does
    // for an index outside 0..5.
    if (pole >= 0 && pole < 6 && m_pole[static_cast<size_t>(pole)])
        m_pole[static_cast<size_t>(pole)]->setText(text);
}

QString TfrmNastrojoveOkno::Informace(int pole) const
{
    return pole >= 0 && pole < 6 && m_pole[static_cast<size_t>(pole)] ? m_pole[static_cast<size_t>(pole)]->text()
                                                                     : QString();
}
