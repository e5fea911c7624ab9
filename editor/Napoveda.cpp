/*
 * Shows the program's help file, Quilora.html in the program folder. It first tries the separate
 * viewer "quilhelp" and otherwise uses a help window inside the program. The viewer is started
 * once with the file as its argument. After that, each request is sent to it as one line on its
 * input. Lines it prints as "zobrazeno N" add N to m_zobrazene. Once the help window has been
 * created, every later request goes to it and the viewer is not used again.
 */
#include "Napoveda.h"

#include "ProhlizecNapovedy.h"
#include "Texty.h"
#include "dlgMsgUnit.h"

#include <QDir>
#include <QFileInfo>

TNapoveda::TNapoveda(QString programFolder) : m_programFolder(std::move(programFolder)) {}

TNapoveda::~TNapoveda()
{
    if (m_proces) {
        // The viewer ends when its input closes; it is not left behind the editor.
        m_proces->closeWriteChannel();
        // Waits up to 2 s for the viewer to end. If it has not, it is killed and waited on for
        // another 2 s.
        if (!m_proces->waitForFinished(2000)) {
            m_proces->kill();
            m_proces->waitForFinished(2000);
        }
    }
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

QString TNapoveda::Prohlizec() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("quilhelp"));
}

QUrl TNapoveda::Adresa(int kontext) const
{
    QUrl url = QUrl::fromLocalFile(Soubor());
    // A context of 0 or below gives the file without an anchor.
    if (kontext > 0)
        url.setFragment(TProhlizecNapovedy::Kotva(kontext));
    return url;
}

const QProcess* TNapoveda::Proces() const
{
    // A viewer that has exited counts as none.
    return m_proces && m_proces->state() != QProcess::NotRunning ? m_proces.get() : nullptr;
}

TProhlizecNapovedy* TNapoveda::Okno() const
{
    return m_okno;
}

// Output may arrive in pieces, so an unfinished line stays in m_odpovedi until its newline
// arrives. For example, "zobrazeno 21\nzob" adds 21 and keeps "zob".
void TNapoveda::ctiOdpovedi()
{
    m_odpovedi.append(m_proces->readAllStandardOutput());
    int konec;
    while ((konec = m_odpovedi.indexOf('\n')) >= 0) {
        const QByteArray radek = m_odpovedi.left(konec).trimmed();
        m_odpovedi.remove(0, konec + 1);
        static const QByteArray kZobrazeno("zobrazeno ");
        if (radek.startsWith(kZobrazeno))
            m_zobrazene.push_back(radek.mid(kZobrazeno.size()).toInt());
    }
}

bool TNapoveda::posliProhlizeci(const QByteArray& radek)
{
    // Without the viewer executable the call returns false, and Zobraz falls back to the help
    // window.
    if (!QFileInfo(Prohlizec()).isExecutable())
        return false;
    // A viewer that has ended is dropped so a new one is started.
    if (m_proces && m_proces->state() == QProcess::NotRunning)
        m_proces.reset();
    if (!m_proces) {
        m_proces = std::make_unique<QProcess>();
        m_proces->setProcessChannelMode(QProcess::SeparateChannels);
        m_proces->setProgram(Prohlizec());
        m_proces->setArguments({Soubor()});
        QObject::connect(m_proces.get(), &QProcess::readyReadStandardOutput, [this] { ctiOdpovedi(); });
        m_proces->start();
        // If the viewer has not started within 5 s, it is dropped and the request fails.
        if (!m_proces->waitForStarted(5000)) {
            m_proces.reset();
            return false;
        }
    }
    // Succeeds only when every byte of the line was accepted for writing.
    return m_proces->write(radek) == radek.size();
}

bool TNapoveda::Zobraz(int kontext) { return Zobraz(kontext, TZadatelNapovedy{}); }

bool TNapoveda::Zobraz(int kontext, const TZadatelNapovedy& zadatel)
{
    if (!SouborExistuje()) {
        ShowDlgMsg(Texty::sNapovedaNenalezena.arg(QDir::toNativeSeparators(Soubor())), dmkWarning, dmbOK);
        return false;
    }
    if (!m_okno && posliProhlizeci(zadatel.Radek(kontext)))
        return true;
    if (!m_okno)
        m_okno = new TProhlizecNapovedy(Soubor(), Texty::sNapovedaTitulek);
    m_okno->ZobrazKontext(kontext, zadatel);
    return true;
}

// The list is built once, on the first call, and shared by reference.
const std::vector<int>& KontextyNapovedy()
{
    static const std::vector<int> kontexty{
        1,  4,  5,  7,  13, 14, 19, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 34, 41, 43, 57, 58, 64, 73, 74,
        75, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 93, 103, 111, 112, 116, 117, 120, 121, 122, 123, 124, 125, 126, 127,
    };
    return kontexty;
}
