#include "Napoveda.h"

#include "Texty.h"
#include "dlgMsgUnit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBrowser>

TNapoveda::TNapoveda(QString programFolder) : m_programFolder(std::move(programFolder))
{
    qApp->installEventFilter(this);
}

TNapoveda::~TNapoveda()
{
    qApp->removeEventFilter(this);
    delete m_okno;
}

QString TNapoveda::Soubor() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("Quilora.html"));
}

bool TNapoveda::SouborExistuje() const
{
    return QFileInfo(Soubor()).isFile();
}

QUrl TNapoveda::Adresa(int kontext) const
{
    QUrl url = QUrl::fromLocalFile(Soubor());
    if (kontext > 0)
        url.setFragment(QStringLiteral("kontext%1").arg(kontext));
    return url;
}

bool TNapoveda::Zobraz(int kontext)
{
    if (!SouborExistuje()) {
        ShowDlgMsg(Texty::sNapovedaNenalezena.arg(QDir::toNativeSeparators(Soubor())), dmkWarning, dmbOK);
        return false;
    }
    if (!m_okno) {
        m_okno = new QTextBrowser;
        m_okno->setObjectName(QStringLiteral("Napoveda"));
        m_okno->setWindowTitle(Texty::sNapovedaTitulek);
        m_okno->setOpenExternalLinks(true);
        m_okno->resize(640, 520);
    }
    m_okno->setSource(Adresa(kontext));
    if (kontext > 0)
        m_okno->scrollToAnchor(QStringLiteral("kontext%1").arg(kontext));
    m_okno->show();
    m_okno->raise();
    return true;
}

int TNapoveda::KontextWidgetu(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const int kontext = w->property("HelpContext").toInt();
        if (kontext > 0)
            return kontext;
    }
    return 0;
}

bool TNapoveda::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* klavesa = static_cast<QKeyEvent*>(event);
    if (klavesa->key() != Qt::Key_F1 || klavesa->modifiers() != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A menu answers for its highlighted item itself; the help window has no context.
    if (!widget || qobject_cast<QMenu*>(widget) || widget->window() == m_okno)
        return false;
    const int kontext = KontextWidgetu(widget);
    if (kontext <= 0)
        return false;
    Zobraz(kontext);
    return true;
}

const std::vector<int>& KontextyNapovedy()
{
    static const std::vector<int> kontexty{
        1,  4,  5,  7,  13, 14, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 34, 41, 43, 57, 58, 64, 73, 74,
        75, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 93, 103, 111, 112, 116, 117, 120, 121, 122, 123, 124, 125, 126, 127,
    };
    return kontexty;
}
