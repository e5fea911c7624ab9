#pragma once
// The main menu bar drawn through AdvancedDrawMenuItem (flat items with edges), with its
// DisabledImages; its submenus are TqxPopupMenus sharing its pictures.
#include "qxPopupMenu.h"

#include <QMenuBar>
#include <functional>

class TqxMainMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit TqxMainMenu(QWidget* parent = nullptr);
    ~TqxMainMenu() override;

    TImageList* Images() const { return m_images.List(); }
    void SetImages(TImageList* list);
    TImageList* DisabledImages() const { return m_disabledImages.List(); }
    void SetDisabledImages(TImageList* list);
    TMenuItemPictures Pictures() const { return {Images(), DisabledImages()}; }

    // A top item with its submenu.
    TqxPopupMenu* AddSubMenu(const QString& title);

    // Runs after the bar painted its items, with the bar's painter (the caption-less last item
    // draws the control-level icon this way).
    std::function<void(QPainter&)> OnDrawLastItem;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TImageChangeLink m_images;
    TImageChangeLink m_disabledImages;
};
