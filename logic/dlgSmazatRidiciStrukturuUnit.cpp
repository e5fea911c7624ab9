/*
 * Builds a modal confirmation for removing a condition or a loop. A centred message and a question
 * sit between two confirmation pictures, with two radio answers and an OK/Storno row below them.
 * NastavTyp switches the title, help context and message between the two kinds. The constructor
 * calls NastavTyp(0) before measuring, so the dialog starts as a condition. OK ends the dialog
 * with mrYes, and the caller reads SmazatTelo once the dialog has closed.
 */
#include "dlgSmazatRidiciStrukturuUnit.h"

#include "Texty.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgMsgUnit.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TdlgSmazatRidiciStrukturu::TdlgSmazatRidiciStrukturu(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgSmazatRidiciStrukturu"));
    auto* levy = new QLabel(this);
    levy->setPixmap(DlgMsgPicture(dmkConfirmation, false));
    auto* pravy = new QLabel(this);
    pravy->setPixmap(DlgMsgPicture(dmkConfirmation, true));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setAlignment(Qt::AlignCenter);
    auto* otazka = new QLabel(Texty::sAkceKterychSeTyka, this);
    rdbVymazat = new QRadioButton(Texty::sTakeVymazat, this);
    rdbVymazat->setObjectName(QStringLiteral("rdbVymazat"));
    rdbPonechat = new QRadioButton(Texty::sPonechat, this);
    rdbPonechat->setObjectName(QStringLiteral("rdbPonechat"));
    // Keeping the body is the default, so SmazatTelo gives false unless the other answer is
    // picked.
    rdbPonechat->setChecked(true);

    // The question above its two answers: in one row they made the dialog 575 pixels wide.
    otazka->setAlignment(Qt::AlignCenter);
    auto* volby = new QHBoxLayout;
    volby->addStretch();
    volby->addWidget(rdbVymazat);
    volby->addWidget(rdbPonechat);
    volby->addStretch();
    auto* stred = new QVBoxLayout;
    stred->setSpacing(4);
    stred->addWidget(lblText);
    stred->addWidget(otazka);
    stred->addLayout(volby);
    auto* nahore = new QHBoxLayout;
    nahore->addWidget(levy, 0, Qt::AlignTop);
    nahore->addLayout(stred, 1);
    nahore->addWidget(pravy, 0, Qt::AlignTop);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(4);
    l->addLayout(nahore);
    RadekOkStorno(*this, [this] { done(mrYes); }, RadekAkci(TNastaveniRadku::TTvar::Uprostred)).PridejDo(l);
    // The texts are filled in before the size is measured, so the fixed size fits the condition's
    // text; a later NastavTyp(1) changes the texts but does not resize the dialog.
    NastavTyp(0);
    // The width and height grow separately to the size hint when it needs more: a hint of 500 by
    // 100 gives 500 by 120.
    setFixedSize(QSize(445, 120).expandedTo(sizeHint()));
}

void TdlgSmazatRidiciStrukturu::NastavTyp(int typ)
{
    Typ = typ;
    setWindowTitle(typ == 1 ? Texty::sSmazaniCyklu : Texty::sSmazaniPodminky);
    // Any typ other than 1 gets the condition's title, help context and text.
    setProperty("HelpContext", typ == 1 ? 112 : 58);
    lblText->setText(typ == 1 ? Texty::sSmazaniCykluText : Texty::sSmazaniPodminkyText);
}

bool TdlgSmazatRidiciStrukturu::SmazatTelo() const { return rdbVymazat->isChecked(); }
