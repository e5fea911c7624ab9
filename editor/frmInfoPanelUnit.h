#pragma once
// The info panel: a small status window with six fields (active page, selected component, mouse
// X and Y, page state, master page), laid out in a row or in a column. It floats as a tool window
// or sits in the main window's bottom panel.
#include "MagneticDockableFormUnit.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class EditorContext;
class QLabel;
class QScrollArea;

// Where the info panel's elements stand in each layout (left, top), and how much room each field
// has for its text: up to the next element of its row less a small gap, or up to the panel's
// edge; the mouse position keeps its fixed width. A text longer than its room is cut.
struct TRozlozeniInfoPanelu {
    // The captions in the order "Poz.kurzoru", "X:", "Y:", "Stránka:", "Komponenta:",
    // "Předloha:", "Stav stránky:".
    static QPoint Popisek(int popisek, bool vodorovne);
    // The fields by index (0 active page ... 5 master page).
    static QPoint Pole(int pole, bool vodorovne);
    // The panel's size.
    static QSize Velikost(bool vodorovne);
    // The width a field may take.
    static int MistoPole(int pole, bool vodorovne);
};

class TfrmInfoPanel : public TMagneticDockableForm {
    Q_OBJECT
public:
    // Starts at the control level of the editor whose fields it shows.
    explicit TfrmInfoPanel(const EditorContext& jadro, QWidget* parent = nullptr);
    ~TfrmInfoPanel() override;

    // 0 active page, 1 component, 2 mouse X, 3 mouse Y, 4 page state, 5 master page; other
    // indexes do nothing. A text longer than its field's room shows cut with an ellipsis, whole
    // in the field's tool tip.
    void NastavInformaci(int pole, const QString& text);
    QString Informace(int pole) const;
    void VymazInformace();

    std::uint8_t Orientace() const { return m_orientace; }
    // 0 horizontal, 1 vertical; applied only when it differs from the current one.
    void NastavOrientaci(std::uint8_t orientace);
    void PouzijOrientaci();
    void RozlozVodorovne();
    void RozlozSvisle();
    // A floating panel goes right under the main window, at its left edge, kept on the screen
    // (MistoPodHlavnimOknem).
    void UmistiPodHlavniOkno(const QWidget& hlavni);
    // Where the floating panel's frame (of the size) goes by the main window's frame: right under
    // it, at its left edge; kept inside the work area as the main window is, above the main
    // window where the work area has no room under it (the main window at its bottom edge).
    static QPoint MistoPodHlavnimOknem(const QRect& hlavni, const QSize& panel, const QRect& plocha);
    void NastavUrovenOvladani(std::uint8_t uroven) { m_uroven = uroven; }
    std::uint8_t UrovenOvladani() const { return m_uroven; }

    // The captions in the order of the layout table: "Poz.kurzoru", "X:", "Y:", "Stránka:",
    // "Komponenta:", "Předloha:", "Stav stránky:".
    const std::array<QLabel*, 7>& Popisky() const { return m_popisky; }
    QLabel* Pole(int pole) const;

protected:
    bool event(QEvent* event) override;

private:
    void rozloz(bool vodorovne);
    void prizpusobObsah();
    // Shows the field's text within its room in the current layout.
    void ukazPole(int pole);

    QScrollArea* m_scroll;
    std::array<QLabel*, 7> m_popisky{};
    std::array<QLabel*, 6> m_pole{};
    // The fields' whole texts.
    std::array<QString, 6> m_texty;
    std::uint8_t m_orientace = 0;
    std::uint8_t m_uroven = 1;
};
