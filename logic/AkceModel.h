#pragma once
// The action-list tree: an action list (flat entries with levels) shown as a tree in which a
// condition's or a loop's body hangs under its begin node and the end node is the begin node's
// next sibling. Every editing rule of the tree lives here, without a window; the editor's view
// only shows the model and forwards the author's commands.
//
// Positions are places in tree order (pre-order, top to bottom as shown), which is also the
// order of the flat list the tree is saved to. A selection is a list of positions.
#include "SysUtils.h"
#include "Typy.h"

#include <QAbstractItemModel>
#include <QString>
#include <memory>
#include <vector>

// The record of one node: code, display name, parameter and the level it was read with.
struct TdesignAkce {
    QString Kod;
    QString Nazev;
    QString Parametr;
    std::int32_t Uroven = 0;
};

// A list whose levels jump by more than one cannot be shown as a tree.
class EAkceStromError : public Exception {
public:
    using Exception::Exception;
};

// The operations whose selection rules differ only in their refusal texts.
enum class TOperaceVyberu { PridatPodminku, PridatCyklus, Smazat, Presunout };

// How condition and loop ends are named, given icons and drawn: 0 lines, 1 icons.
enum : int { zrsCary = 0, zrsIkony = 1 };

class TAkceStromModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The role under which an index gives its icon number (int, -1 none).
    static constexpr int IkonaRole = Qt::UserRole + 1;

    explicit TAkceStromModel(int styl = zrsCary, QObject* parent = nullptr);
    ~TAkceStromModel() override;

    int Styl() const { return m_styl; }
    // Names, texts and icons made from now on follow the new style.
    void NastavStyl(int styl);

    // Replaces the tree by the list; raises EAkceStromError (and stays empty) on a level jump.
    void Nacti(const TAkceList& seznam);
    // The list in tree order with every node's depth as its level.
    void Uloz(TAkceList& seznam) const;

    int Pocet() const;
    const TdesignAkce& Akce(int pozice) const;
    int Hloubka(int pozice) const;
    QString Text(int pozice) const;
    int Ikona(int pozice) const;
    // The position of the node's parent, -1 at the top level.
    int Rodic(int pozice) const;
    // The node itself or its ancestor at the given depth; -1 when the node is shallower.
    int PredekNaUrovni(int pozice, int uroven) const;
    // All descendants in tree order.
    std::vector<int> SeznamPotomku(int pozice) const;

    QModelIndex IndexPozice(int pozice) const;
    int PoziceIndexu(const QModelIndex& index) const;

    // The selection checks; on refusal the text says why.
    bool LzeProvest(TOperaceVyberu operace, const std::vector<int>& vyber, QString& duvod) const;

    // Adds a node after the last selected one (into the body when it begins a structure, at the
    // end of the top level without a selection); returns its position.
    int Pridej(const std::vector<int>& vyber, const QString& kod, const QString& parametr);
    // Adds an empty condition or loop the same way; returns the begin node's position.
    int PridejStrukturu(const std::vector<int>& vyber, const QString& kod, const QString& parametr);
    // Puts the selection into a new condition or loop; returns the begin node's position, or -1
    // when the selection checks refuse it (the tree is then unchanged).
    int Obal(const std::vector<int>& vyber, const QString& kod, const QString& parametr);
    void Zmen(int pozice, const QString& kod, const QString& parametr);
    // Removes a condition or loop; its body either goes with it or rises one level in its place.
    void SmazStrukturu(int pozice, bool sTelem);
    // Removes the selected nodes, each with its subtree.
    void SmazVybrane(const std::vector<int>& vyber);
    // Moves the selection onto the node at cil (-1: below the last node). False with the
    // refusal text when nothing moves; the moved nodes' new positions come back in novyVyber.
    bool Presun(const std::vector<int>& vyber, int cil, QString& chyba, std::vector<int>& novyVyber);

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    struct Uzel;
    Uzel* uzel(int pozice) const;
    int pozice(const Uzel* u) const;
    const std::vector<Uzel*>& poradi() const;
    std::unique_ptr<Uzel> novyUzel(const QString& kod, const QString& parametr, int uroven) const;
    std::unique_ptr<Uzel> koncovyUzel(const QString& kodZacatku) const;
    void vloz(Uzel* rodic, int radek, std::unique_ptr<Uzel> u);
    std::unique_ptr<Uzel> vyjmi(Uzel* u);
    int radek(const Uzel* u) const;
    // Where rule "directly after the last selected node" puts a new node: parent and row.
    std::pair<Uzel*, int> mistoNovehoUzlu(const std::vector<int>& vyber) const;
    void zmeneno();

    std::unique_ptr<Uzel> m_koren;
    int m_styl;
    mutable std::vector<Uzel*> m_poradi;
    mutable bool m_poradiPlati = false;
};

// The text of a node as the tree shows it, by the code, parameter and display name.
QString TextUzluAkce(const QString& kod, const QString& nazev, const QString& parametr);
// The display name of a code under a style: the catalogue name; ends only in the icon style.
QString NazevAkce(const QString& kod, int styl);
