/*
 * Keeps pictures at one fixed size in a vector, emits Changed after each Add, Replace and Clear,
 * and draws a picture by index, using an embossed grey copy for a disabled item. TImageChangeLink
 * ties one callback to one list at a time: Set first drops any earlier connections, then connects
 * to the list's Changed and destroyed signals through a context object, and runs the callback at
 * once. When the list is destroyed, the link clears its pointer before calling back, so List() is
 * already null inside that call.
 */
#include "qxImageList.h"

#include "Graphics.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

TImageList::TImageList(int width, int height, QObject* parent) : QObject(parent), m_width(width), m_height(height)
{
}

int TImageList::Add(const QPixmap& picture)
{
    // Scaling happens only when the size differs, and the aspect ratio is ignored. For example, a
    // 32x16 picture added to a 16x16 list is squeezed to 16x16. The new picture is last, so its
    // index is Count() - 1.
    m_images.append(picture.size() == QSize(m_width, m_height)
                        ? picture
                        : picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    emit Changed(this);
    return Count() - 1;
}

void TImageList::Replace(int index, const QPixmap& picture)
{
    // An index out of range is ignored, and no Changed signal is sent. A valid picture is always
    // rescaled, even when it already has the list's size.
    if (index < 0 || index >= Count())
        return;
    m_images[index] = picture.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    emit Changed(this);
}

void TImageList::Clear()
{
    m_images.clear();
    emit Changed(this);
}

QPixmap TImageList::Image(int index) const
{
    return index >= 0 && index < Count() ? m_images[index] : QPixmap();
}

void TImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    painter.drawPixmap(x, y, enabled ? m_images[index] : GreyedPicture(m_images[index]));
}

QPixmap GreyedPicture(const QPixmap& picture)
{
    // Dark pixels form the shape; it is drawn once in the highlight colour one pixel down and
    // right, then in the shadow colour.
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage mask(source.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            // A pixel belongs to the shape when it is more than half opaque and darker than grey
            // 192. A light pixel of grey 200 therefore vanishes from the greyed picture.
            if (qAlpha(p) > 127 && qGray(p) < 192)
                mask.setPixel(x, y, 0xff000000u);
        }
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter p(&result);
    auto tinted = [&](const QColor& colour) {
        QImage t = mask;
        QPainter tp(&t);
        // SourceIn keeps the mask's alpha and replaces its colour, so the shape comes out in a
        // single flat colour.
        tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tp.fillRect(t.rect(), colour);
        return t;
    };
    // The highlight is drawn first, one pixel down and right. The shadow then covers it, so the
    // highlight shows only as an edge along the bottom and right.
    p.drawImage(1, 1, tinted(ToQColor(clBtnHighlight)));
    p.drawImage(0, 0, tinted(ToQColor(clBtnShadow)));
    p.end();
    return QPixmap::fromImage(result);
}

TImageChangeLink::~TImageChangeLink()
{
    disconnect();
}

void TImageChangeLink::disconnect()
{
    QObject::disconnect(m_changed);
    QObject::disconnect(m_destroyed);
    m_list = nullptr;
}

void TImageChangeLink::Set(TImageList* list, QObject* context, std::function<void()> changed)
{
    disconnect();
    m_list = list;
    if (list) {
        m_changed = QObject::connect(list, &TImageList::Changed, context, [changed] { changed(); });
        // The destroyed handler drops both connections and the pointer before it runs the
        // callback. The callback therefore never sees a dead list.
        m_destroyed = QObject::connect(list, &QObject::destroyed, context, [this, changed] {
            QObject::disconnect(m_changed);
            QObject::disconnect(m_destroyed);
            m_list = nullptr;
            changed();
        });
    }
    // The callback also runs when `list` is null, so the menu can redraw without pictures.
    changed();
}
