#include "dlgTextPochvalyApokaraniUnit.h"

#include "Texty.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgMsgUnit.h"
#include "qxButton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TdlgTextPochvalyApokarani::TdlgTextPochvalyApokarani(QWidget* parent) : QDialog(parent, Qt::Tool)
{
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
    auto* radek = new QHBoxLayout;
    radek->addStretch();
    auto* ok = new TqxButton(this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->SetCaption(QStringLiteral("OK"));
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    auto* storno = new TqxButton(this);
    storno->setObjectName(QStringLiteral("CancelBtn"));
    storno->SetCaption(QStringLiteral("Storno"));
    storno->SetModalResult(mrCancel);
    storno->SetCancel(true);
    for (TqxButton* b : {ok, storno}) {
        b->setFixedSize(75, 25);
        radek->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { done(b->ModalResult()); });
    }
    layout->addLayout(radek);
}
