#include "Napoveda.h"

#include "Texty.h"
#include "dlgMsgUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>

TNapoveda::TNapoveda(QString programFolder) : m_programFolder(std::move(programFolder)) {}

TNapoveda::~TNapoveda()
{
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

const std::vector<int>& KontextyNapovedy()
{
    static const std::vector<int> kontexty{
        1,  4,  5,  7,  13, 14, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 34, 41, 43, 57, 58, 64, 73, 74,
        75, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 93, 103, 111, 112, 116, 117, 120, 121, 122, 123, 124, 125, 126, 127,
    };
    return kontexty;
}
