#pragma once
// The main window's tool buttons: a flat speed button that can hide its caption. A button told
// not to show its caption empties the caption for good the first time it paints.
#include <QToolButton>

class TqxToolButtonEx : public QToolButton {
    Q_OBJECT
public:
    explicit TqxToolButtonEx(QWidget* parent = nullptr);

    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_showCaption = false;
};
