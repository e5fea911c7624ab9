#pragma once
// The editor's own clipboard of components: one design component's record, in the tagged value
// stream the pages are written in, under a private format of the system clipboard, so that
// components go between pages and between running copies of the editor. Only that format is
// placed; text or pictures on the clipboard are no component.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QMimeData;
class QWidget;
class TdesignStranka;
class TdlgNoveJmenoKomponenty;

// The private clipboard format of a component record (a MIME type).
extern const QString CF_QXCOMPONENT;

class TqxClipboard {
public:
    TqxClipboard() = default;
    ~TqxClipboard();
    TqxClipboard(const TqxClipboard&) = delete;
    TqxClipboard& operator=(const TqxClipboard&) = delete;

    // Opens on the first call and counts; data placed while open reaches the system clipboard
    // at the last Close, all at once.
    void Open();
    void Close();
    // Empties the system clipboard.
    void Clear();
    // Empties the clipboard once between opening and closing, before the first data is placed.
    void Adding();
    // Places a copy of the bytes under the format.
    void SetBuffer(const QString& format, const QByteArray& data);
    // Places the design component's record under CF_QXCOMPONENT; nothing for another control.
    void SetComponent(const QWidget* component);
    // A new design component read from the clipboard's record, a child of `form`; none when the
    // clipboard holds no record or its first value is no component of a known kind. A record
    // that cannot be read raises the stream's read error (the clipboard is closed by then).
    QWidget* GetComponent(QWidget* form);
    // Whether the clipboard holds a component record (the main window's Paste asks).
    static bool MaKomponentu();

    int OpenCount() const { return m_otevreno; }

private:
    int m_otevreno = 0;
    bool m_vyprazdneno = false;
    std::unique_ptr<QMimeData> m_data; // placed while open, handed over at the last Close
};

// The one clipboard object of the editor.
TqxClipboard& qxClipboard();

// Cut, copy and paste of the page's selected component.
void KopirujKomponentu(TdesignStranka& stranka);
void VyjmiKomponentu(TdesignStranka& stranka);
// Pastes the clipboard's component onto the page: refused on the master page when its kind
// cannot lie there, renamed through the new-name dialog when its name is taken (Storno drops
// it), then selected. Nothing of a refused paste stays on the page.
void VlozKomponentu(TdesignStranka& stranka);
