/*
 * Builds the OK / Storno (/ help) row of a modal dialog, with its buttons, container and click
 * handling. tlacitko makes each button, either the program's own TqxButton fixed at 75 x 25 or a
 * plain toolkit button, and gives it an object name. RadekOkStorno makes OK the default and puts
 * the buttons into a button box, a row or a column, as the settings ask. It then connects the
 * clicks: OK runs priOK or accept(), and Storno runs reject() or done() with the configured
 * result. A TStornoZavira owned by the dialog turns Escape and a close request into a Storno
 * click, and PridejDo adds whichever container was made to the dialog's layout.
 */
#include "RadekOkStorno.h"

#include "KontextNapovedy.h"
#include "qxButton.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Escape and the title bar's close press Storno, so that all three give its answer: the toolkit
// would reject the dialog past the Storno button's own handler.
class TStornoZavira : public QObject {
public:
    TStornoZavira(QDialog& dialog, QPushButton* storno) : QObject(&dialog), m_dialog(&dialog), m_storno(storno)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events of other objects pass untouched; once the Storno button is deleted, the QPointer
        // is null and the dialog handles Escape and closing itself.
        if (watched != m_dialog || !m_storno)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* klavesa = static_cast<QKeyEvent*>(event);
            // Only a bare Escape counts; Escape with a modifier goes on to the dialog.
            if (klavesa->key() != Qt::Key_Escape || klavesa->modifiers() != Qt::NoModifier)
                return false;
            m_storno->click();
            return true;
        }
        // A close arriving while the dialog is already hidden, as after done(), is let through, so
        // Storno is not clicked a second time.
        if (event->type() == QEvent::Close && m_dialog->isVisible()) {
            // Ignoring the event keeps the window open; Storno's handler closes it with its own
            // result.
            event->ignore();
            m_storno->click();
            return true;
        }
        return false;
    }

private:
    QDialog* m_dialog;
    QPointer<QPushButton> m_storno;
};

QPushButton* tlacitko(QDialog& dialog, const QString& titulek, const QString& jmeno, bool qx)
{
    QPushButton* b = nullptr;
    if (qx) {
        auto* q = new TqxButton(&dialog);
        q->SetCaption(titulek);
        q->setFixedSize(75, 25);
        b = q;
    } else {
        b = new QPushButton(titulek, &dialog);
    }
    b->setObjectName(jmeno);
    return b;
}

} // namespace

void TRadekOkStorno::PridejDo(QBoxLayout* layout) const
{
    if (Box)
        layout->addWidget(Box);
    else if (Radek)
        layout->addLayout(Radek);
    else if (Sloupec)
        layout->addLayout(Sloupec);
}

TRadekOkStorno RadekOkStorno(QDialog& dialog, std::function<void()> priOK, const TNastaveniRadku& nastaveni)
{
    TRadekOkStorno r;
    r.OK = tlacitko(dialog, nastaveni.TitulekOK, nastaveni.JmenoOK, nastaveni.QxTlacitka);
    r.Storno = tlacitko(dialog, nastaveni.TitulekStorna, nastaveni.JmenoStorna, nastaveni.QxTlacitka);
    if (nastaveni.Napoveda)
        r.Napoveda = tlacitko(dialog, QStringLiteral("Nápověda"), QStringLiteral("HelpBtn"), nastaveni.QxTlacitka);
    // The buttons close the dialog through their handlers below, not by a modal result of their
    // own: OK must stay open when the dialog's checks refuse.
    if (auto* qxOK = qobject_cast<TqxButton*>(r.OK)) {
        qxOK->SetDefault(true);
        // The cast holds because both buttons come from tlacitko with the same QxTlacitka flag, so
        // Storno is a TqxButton whenever OK is.
        static_cast<TqxButton*>(r.Storno)->SetCancel(true);
    } else {
        r.OK->setDefault(true);
    }
    using TTvar = TNastaveniRadku::TTvar;
    if (nastaveni.Tvar == TTvar::Box) {
        r.Box = new QDialogButtonBox(&dialog);
        r.Box->addButton(r.OK, QDialogButtonBox::AcceptRole);
        r.Box->addButton(r.Storno, QDialogButtonBox::RejectRole);
        if (r.Napoveda)
            r.Box->addButton(r.Napoveda, QDialogButtonBox::HelpRole);
    } else {
        QBoxLayout* rada = nullptr;
        if (nastaveni.Tvar == TTvar::Sloupec)
            rada = r.Sloupec = new QVBoxLayout;
        else
            rada = r.Radek = new QHBoxLayout;
        // The leading stretch pushes the buttons to the right of a row or the foot of a column;
        // Uprostred adds a trailing one to centre them.
        rada->addStretch();
        rada->addWidget(r.OK);
        rada->addWidget(r.Storno);
        if (r.Napoveda)
            rada->addWidget(r.Napoveda);
        if (nastaveni.Tvar == TTvar::Uprostred)
            rada->addStretch();
    }
    QDialog* d = &dialog;
    // With the dialog as context, the connection ends when the dialog is destroyed; priOK is moved
    // into the lambda and lives as long as it.
    QObject::connect(r.OK, &QPushButton::clicked, d, [d, priOK = std::move(priOK)] {
        if (priOK)
            priOK();
        else
            d->accept();
    });
    // The result is copied now, so later changes to the settings do not affect it; Rejected goes
    // through reject(), while any other value, say 2, ends exec() returning 2.
    QObject::connect(r.Storno, &QPushButton::clicked, d, [d, vysledek = nastaveni.VysledekStorna] {
        if (vysledek == QDialog::Rejected)
            d->reject();
        else
            d->done(vysledek);
    });
    if (r.Napoveda)
        QObject::connect(r.Napoveda, &QPushButton::clicked, d, [d] { PozadejONapovedu(d); });
    // The filter is the dialog's child and is deleted with it, so no pointer is kept.
    new TStornoZavira(dialog, r.Storno);
    return r;
}
