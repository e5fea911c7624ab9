/*
 * Builds a resizable tool dialog with five line edits for the record e-mail: addressee, subject,
 * sender, SMTP server and user name. An information note and an OK/Storno row follow. Nastav fills
 * the edits and Parametry reads them back. OK goes to OKBtnClick, which closes the dialog only
 * when ZkontrolujParametryMailu returns no message.
 */
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"

#include "RadekOkStorno.h"
#include "RamecekOkna.h"

#include "Texty.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgMsgUnit.h"
#include "qxButton.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

TdlgNastaveniParametruProOdeslaniZaznamu::TdlgNastaveniParametruProOdeslaniZaznamu(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOknoMenitelne);
    setObjectName(QStringLiteral("dlgNastaveniParametruProOdeslaniZaznamu"));
    setWindowTitle(Texty::sParametryOdeslaniZaznamu);
    setSizeGripEnabled(true);
    NastavNapovedu(*this, 5);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Each edit gets the fixed object name passed in, a minimum width of 220 and a labelled form
    // row.
    auto pole = [&](QLineEdit*& edit, const char* jmeno, const QString& popisek) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(jmeno));
        edit->setMinimumWidth(220);
        form->addRow(popisek, edit);
    };
    pole(edtPostMessageToAddress, "edtPostMessageToAddress", Texty::sAdresat);
    pole(edtPostMessageSubject, "edtPostMessageSubject", Texty::sVec);
    pole(edtPostMessageFromAddress, "edtPostMessageFromAddress", Texty::sOdesilatel);
    pole(edtHost, "edtHost", Texty::sSmtpServer);
    pole(edtUserID, "edtUserID", Texty::sJmenoUzivatele);
    layout->addLayout(form);
    auto* info = new QHBoxLayout;
    auto* ikona = new QLabel(this);
    ikona->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ikona->setAlignment(Qt::AlignTop);
    info->addWidget(ikona);
    // The text's CRLF breaks are turned into plain "\n" breaks for the label.
    auto* text = new QLabel(QString(Texty::sVlastniSmtpServer).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    text->setObjectName(QStringLiteral("lblInfo"));
    info->addWidget(text, 1);
    layout->addLayout(info);
    TNastaveniRadku radek;
    radek.Tvar = TNastaveniRadku::TTvar::Vpravo;
    radek.QxTlacitka = true;
    // Storno closes with mrCancel. OK runs OKBtnClick instead of closing at once, so a refusal
    // keeps the dialog open.
    radek.VysledekStorna = mrCancel;
    RadekOkStorno(*this, [this] { OKBtnClick(); }, radek).PridejDo(layout);
}

void TdlgNastaveniParametruProOdeslaniZaznamu::Nastav(const TParametryMailu& mail)
{
    edtPostMessageToAddress->setText(mail.Adresat);
    edtPostMessageSubject->setText(mail.Predmet);
    edtPostMessageFromAddress->setText(mail.Odesilatel);
    edtHost->setText(mail.SmtpServer);
    edtUserID->setText(mail.JmenoUzivatele);
}

TParametryMailu TdlgNastaveniParametruProOdeslaniZaznamu::Parametry() const
{
    // The braced list fills TParametryMailu by position, so it must follow that type's member
    // order. Here the sender comes second and the subject third, unlike the form's rows.
    return {edtPostMessageToAddress->text(), edtPostMessageFromAddress->text(), edtPostMessageSubject->text(),
            edtHost->text(), edtUserID->text()};
}

void TdlgNastaveniParametruProOdeslaniZaznamu::OKBtnClick()
{
    const TOdmitnutiPruvodce o = ZkontrolujParametryMailu(Parametry());
    if (o.Zprava.isEmpty()) {
        done(mrOk);
        return;
    }
    // Any field not named here, the SMTP server included, falls through to edtHost.
    QLineEdit* pole = o.Pole == TPolePruvodce::Adresat          ? edtPostMessageToAddress
                      : o.Pole == TPolePruvodce::Odesilatel     ? edtPostMessageFromAddress
                      : o.Pole == TPolePruvodce::Predmet        ? edtPostMessageSubject
                      : o.Pole == TPolePruvodce::JmenoUzivatele ? edtUserID
                                                                : edtHost;
    // Focus is set before the modal message, so it rests on the refused field once the message
    // closes.
    pole->setFocus();
    ShowDlgMsg(o.Zprava, dmkError, dmbOK);
}
