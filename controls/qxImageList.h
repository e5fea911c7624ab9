#pragma once
// A list of pictures of one size, drawn by index: the pictures of menu items, tool buttons and
// actions. A list tells its users when it changes (Changed) and when it goes away (destroyed).
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QVector>

#include <functional>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(int width, int height, QObject* parent = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Count() const { return static_cast<int>(m_images.size()); }
    // Adds a picture (scaled to the list's size when it differs); returns its index.
    int Add(const QPixmap& picture);
    void Replace(int index, const QPixmap& picture);
    void Clear();
    QPixmap Image(int index) const;
    // Draws a picture at a point: as it is, or in the greyed look of a disabled item.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

signals:
    void Changed(TImageList* sender);

private:
    int m_width;
    int m_height;
    QVector<QPixmap> m_images;
};

// The greyed look of a picture: its shape embossed in the button highlight and shadow colours.
QPixmap GreyedPicture(const QPixmap& picture);

// The link of a menu to its pictures' lists: it follows the lists' changes and forgets a list
// that goes away. `changed` runs for both.
class TImageChangeLink {
public:
    TImageChangeLink() = default;
    TImageChangeLink(const TImageChangeLink&) = delete;
    TImageChangeLink& operator=(const TImageChangeLink&) = delete;
    ~TImageChangeLink();

    // Registers with a list (none = no list); `changed` runs now and on every later change.
    void Set(TImageList* list, QObject* context, std::function<void()> changed);
    TImageList* List() const { return m_list; }

private:
    void disconnect();
    TImageList* m_list = nullptr;
    QMetaObject::Connection m_changed;
    QMetaObject::Connection m_destroyed;
};
