#pragma once
// Owner-drawn menus: a pop-up menu and a main menu bar whose items draw themselves through
// AdvancedDrawMenuItem, with a second image list, DisabledImages, whose pictures stand for the
// items while they are disabled (by the items' image index).
#include "qxAdvancedDrawMenuItemUnit.h"
#include "qxImageList.h"

#include <QMenu>

class TqxPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TqxPopupMenu(QWidget* parent = nullptr);
    explicit TqxPopupMenu(const QString& title, QWidget* parent = nullptr);
    ~TqxPopupMenu() override;

    // The items' pictures, by their image index.
    TImageList* Images() const { return m_images.List(); }
    void SetImages(TImageList* list);
    // Pictures of disabled items; none when the list goes away.
    TImageList* DisabledImages() const { return m_disabledImages.List(); }
    void SetDisabledImages(TImageList* list);

    // A submenu drawn the same way, with the same pictures.
    TqxPopupMenu* AddSubMenu(const QString& title);

    TMenuItemPictures Pictures() const { return {Images(), DisabledImages()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void init();
    TImageChangeLink m_images;
    TImageChangeLink m_disabledImages;
};

// The style that gives owner-drawn menus and menu bars their item sizes.
QStyle* QxMenuStyle();
