#pragma once
// Finds texts that do not fit the widget that shows them: a label, push button, check box, radio
// button, group box title or header section whose text needs more room (font metrics, word wrap
// taken into account) than its contents rectangle gives. Fonts differ from the ones the windows
// were drawn for, so a fixed size that fitted there can cut a Czech word here; this is how such a
// place is found before a teacher sees it.
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

class TKontrolaOrezani : public QObject {
public:
    // The findings of one widget alone (its children are not looked at); empty when it fits.
    static QStringList Zkontroluj(const QWidget* w);
    // The width a window needs for its whole title and the frame's buttons beside it.
    static int SirkaTitulku(const QWidget* okno);
    // The findings of a window (its title too) and every visible widget inside it.
    static QStringList ZkontrolujOkno(const QWidget* okno);

    // Watching: every widget of the listed kinds that paints while this object is installed on
    // the application is checked as it is painted, so whatever a program draws is covered
    // without listing its windows. Findings are prefixed with the current place's name and kept
    // once each.
    void Sleduj();
    void NastavMisto(const QString& misto) { fMisto = misto; }
    const QStringList& Nalezy() const { return fNalezy; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString fMisto;
    QStringList fNalezy;
};
