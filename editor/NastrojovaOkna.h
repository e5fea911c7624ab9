#pragma once
// The frames of the editor's tool windows until their own windows take the slots: a magnetic,
// dockable tool window with the window's name, caption, help context and default size. The info
// panel's frame also keeps the six fields the designer writes.
#include "EditorContext.h"
#include "MagneticDockableFormUnit.h"

#include <array>

class QLabel;

class TfrmNastrojoveOkno : public TMagneticDockableForm {
    Q_OBJECT
public:
    explicit TfrmNastrojoveOkno(TNastrojoveOkno okno, QWidget* parent = nullptr);

    TNastrojoveOkno Okno() const { return m_okno; }
    int HelpContext() const { return m_helpContext; }
    // The window's default size (outer) on a screen of the given width.
    static QSize VychoziVelikost(TNastrojoveOkno okno, int sirkaObrazovky);
    static QString Titulek(TNastrojoveOkno okno);
    static QString JmenoOkna(TNastrojoveOkno okno);

    // Info panel: field 0 active page, 1 component, 2 mouse X, 3 mouse Y, 4 page state, 5 master.
    void NastavInformaci(int pole, const QString& text);
    QString Informace(int pole) const;

private:
    TNastrojoveOkno m_okno;
    int m_helpContext = 0;
    std::array<QLabel*, 6> m_pole{};
};
