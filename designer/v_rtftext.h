#pragma once
// The property dialog of a rich text: position, size, name, visibility in the test, background
// colour, and the formatted text in a small word processor (tool bar, ruler with indent markers,
// editor). A text the author did not touch goes back exactly as it was stored.
#include "Graphics.h"
#include "v_spolecne.h"

#include <QDialog>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QKeySequence;
class QLabel;
class QPushButton;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class TbaseRTFText;
class TqxBackgroundImage;

// The ruler above the editor: the first-line, left and right indent markers and the line.
class TRtfRuler : public QWidget {
    Q_OBJECT
public:
    explicit TRtfRuler(QWidget* parent = nullptr);
    QLabel* FirstInd;
    QLabel* LeftInd;
    QLabel* RightInd;
    QWidget* RulerLine;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class Tv_rtftext_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_rtftext_dlg(QWidget* parent = nullptr);
    ~Tv_rtftext_dlg() override;

    void NactiVlastnosti(TbaseRTFText* text);
    // Checks every field; only then writes the component and closes with 1.
    void OKBtnClick() override;
    // Tool buttons and ruler markers follow the caret's paragraph and characters.
    void SelectionChange();
    // The edit actions' enabled states.
    void AktualizujUpravy();
    QWidget* tabZakladni;
    QPushButton* BackgroundColorBitBtn;
    TqxBackgroundImage* BackgroundColorSample;
    QWidget* tabText;
    QToolBar* StandardToolBar;
    TRtfRuler* Ruler;
    QTextEdit* Editor;
    QAction* Action_FileNew;
    QAction* Action_FileOpen;
    QAction* Action_FileSave;
    QAction* Action_Font;
    QAction* Action_FontBold;
    QAction* Action_FontItalic;
    QAction* Action_FontUnderlined;
    QAction* Action_ParagraphAlignLeft;
    QAction* Action_ParagraphAlignCenter;
    QAction* Action_ParagraphAlignRight;
    QAction* Action_Bullets;
    QAction* Action_Cut;
    QAction* Action_Copy;
    QAction* Action_Paste;
    QAction* Action_Undo;

    void FileNew();
    void FileOpen();
    void FileSave();
    void FontClick();
    void StylClick(QAction* akce);
    void ZarovnaniClick(QAction* akce);
    void BulletsClick();

    // Paragraph indents in the editor's units (points, as the ruler counts them).
    double PrvniOdsazeni() const;
    double LeveOdsazeni() const;
    double PraveOdsazeni() const;
    // A marker released at its place: the paragraph takes the indent it shows.
    void MarkerPusten(QLabel* marker);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* event) override;

private:
    // One function per tab and tool bar, in the order the author meets them.
    void vytvorZalozkuZakladni();
    void vyberBarvuPozadi();
    void vytvorZalozkuText();
    // A command of the dialog on a tool bar; its key works while the focus is in the dialog.
    QAction* pridejAkci(QToolBar* lista, const char* jmeno, const QString& text, const QString& hint,
                        const QKeySequence& klavesa);
    void vytvorAkceUprav();
    void vytvorAkceFormatu(QToolBar* lista);
    void propojAkce();

    void zmenFormat(const std::function<void(QTextCharFormat&)>& zmena);
    void nastavOdsazeni(double prvni, double leve, double prave);

    TbaseRTFText* m_text = nullptr;
    bool m_updating = false;
    bool m_dragging = false;
    int m_dragOffset = 0;
    bool m_upraveno = false;
};
