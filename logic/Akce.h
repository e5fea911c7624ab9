#pragma once
// The action-list tree editor that the page, button and countdown property dialogs put on
// their "Akce" tab: a toolbar, the tree and its popup menu. Every change lives in the tree's
// model until the host's OK writes the tree back into the component's list (UlozStromAkci);
// Storno simply drops the editor.
#include "AkceModel.h"

#include <QTreeView>
#include <QWidget>
#include <map>
#include <vector>

class QAction;
class QToolBar;
struct TPopisStranky;
class TAkceEditor;

// The tree view: contiguous selections only, every node always expanded, lines or icons for
// the structures, drags inside the same tree.
class TStromAkci : public QTreeView {
    Q_OBJECT
public:
    explicit TStromAkci(TAkceEditor* editor, QWidget* parent = nullptr);

    TAkceStromModel* Model() const;
    std::vector<int> Vyber() const;
    int Aktualni() const;
    void NastavVyber(const std::vector<int>& pozice, int aktualni);
    // The position of the node at a point of the viewport, -1 below the last node.
    int PoziceNaBode(QPoint bod) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TAkceEditor* m_editor;
};

class TAkceEditor : public QWidget {
    Q_OBJECT
public:
    explicit TAkceEditor(QWidget* parent = nullptr);

    // The list is a page's own list: the action dialog then offers no "kon" and no "vol".
    bool AkceStranky = false;
    // The page whose components the dialogs' menus offer.
    const TPopisStranky* Stranka = nullptr;
    // How the ends of conditions and loops are shown from the next NactiStromAkci on (the
    // setting of the editor the list belongs to; lines by default).
    void NastavZnazorneni(int styl) { m_styl = styl; }

    TAkceStromModel& Model() { return m_model; }
    TStromAkci* Strom() const { return m_strom; }
    // The command of a name such as "Action_PridejAkci".
    QAction* Akce(const QString& jmeno) const;

    // Raises EAkceStromError on a level jump. The tree follows the main window's setting of how
    // condition and loop ends are shown, as it stands now.
    void NactiStromAkci(const TAkceList& seznam);
    void UlozStromAkci(TAkceList& seznam) const;
    // Expands everything and selects the first node.
    void ZobrazStromAkci();
    void RozvinStromAkci();

    void PridejAkci();
    void EditovatAkci();
    void SmazatAkci();
    void NovaPodminka();
    void PodminkaProVybraneAkce();
    void EditovatPodminku();
    void SmazatPodminku();
    void NovyCyklus();
    void CyklusProVybraneAkce();
    void EditovatCyklus();
    void SmazatCyklus();
    void Editovat();
    void Smazat();
    // A drop of this tree's selection on the node at a position (-1: below the last node).
    void Presun(int cil);
    // Sets every command's enabled state (and the delete command's caption).
    void AktualizujAkce();

private:
    void vytvorPrikazy();
    void zobrazMenu(QPoint bod);
    bool jedenVybrany() const;
    void poZmene(const std::vector<int>& vyber, int aktualni);
    void novaStruktura(bool podminka);
    void obalVyber(bool podminka);
    void editujStrukturu(bool podminka);
    void smazStrukturu(bool podminka);

    int m_styl = zrsCary;
    TAkceStromModel m_model;
    TStromAkci* m_strom;
    QToolBar* m_nastroje;
    std::map<QString, QAction*> m_akce;
};

