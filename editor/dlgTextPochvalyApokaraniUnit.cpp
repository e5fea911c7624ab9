/*
 * Builds the small tool window that edits the praise and reprimand texts. The caller fills and
 * reads the two public line edits directly; OK closes with mrOk and Storno with mrCancel.
 */
#include "dlgTextPochvalyApokaraniUnit.h"

#include "RadekOkStorno.h"
#include "RamecekOkna.h"

#include "Texty.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgMsgUnit.h"
#include "qxButton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Qt::Tool makes the dialog a tool window, and NastavRamecekOkna then applies the matching frame
// style.
TdlgTextPochvalyApokarani::TdlgTextPochvalyApokarani(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOkno);
    setObjectName(QStringLiteral("dlgTextPochvalyApokarani"));
    setWindowTitle(Texty::sTextyPochvalyAPokarani);
    NastavNapovedu(*this, 5);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtPochvala = new QLineEdit(this);
    edtPochvala->setObjectName(QStringLiteral("edtPochvala"));
    edtPochvala->setToolTip(Texty::sTextPochvalyHint);
    edtPokarani = new QLineEdit(this);
    edtPokarani->setObjectName(QStringLiteral("edtPokarani"));
    edtPokarani->setToolTip(Texty::sTextPokaraniHint);
    edtPochvala->setMinimumWidth(220);
    form->addRow(Texty::sPochvala, edtPochvala);
    form->addRow(Texty::sPokarani, edtPokarani);
    layout->addLayout(form);
    TNastaveniRadku radek;
    radek.Tvar = TNastaveniRadku::TTvar::Vpravo;
    radek.QxTlacitka = true;
    radek.VysledekStorna = mrCancel;
    // The row is a temporary: only its layout is needed, added to the dialog, and no button
    // pointer is kept.
    RadekOkStorno(*this, [this] { done(mrOk); }, radek).PridejDo(layout);
}
