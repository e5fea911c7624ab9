#include "Metafile.h"

#include "MetafileHelper.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

namespace {

quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
constexpr quint32 EmfSignature = 0x464D4520u; // " EMF"

bool IsEnhanced(const QByteArray& b) { return b.size() >= 88 && u32(b, 0) == 1 && u32(b, 40) == EmfSignature; }
bool IsPlaceable(const QByteArray& b) { return b.size() >= 22 && u32(b, 0) == PlaceableKey; }

// The bitmap whose header starts at `header`, inside a record ending at `end`: refused when it has
// more pixels than a picture may, or more colours in its table than any bitmap holds. The
// libraries set aside memory for both before reading any.
TMetafileCheck CheckBitmap(const QByteArray& b, qsizetype header, qsizetype end)
{
    if (header <= 0 || end - header < 12)
        return TMetafileCheck::Ok;
    qint64 width = 0;
    qint64 height = 0;
    // The header is one of the known ones, whole inside its record: libwmf reads forever past a
    // header that claims no size.
    const quint32 headerSize = u32(b, header);
    if ((headerSize != 12 && (headerSize < 40 || headerSize > 124)) || headerSize > quint64(end - header))
        return TMetafileCheck::Damaged;
    if (headerSize == 12) { // the old OS/2 header, of 16-bit sides and no count of colours
        width = u16(b, header + 4);
        height = u16(b, header + 6);
    } else {
        width = qint32(u32(b, header + 4));
        height = qint32(u32(b, header + 8)); // negative for rows from the top
        if (u32(b, header + 32) > 256)
            return TMetafileCheck::Damaged;
    }
    return std::abs(width) * std::abs(height) > MaxMetafileBitmapPixels ? TMetafileCheck::TooLarge : TMetafileCheck::Ok;
}

// Where an enhanced metafile's bitmap records hold the offset of their bitmap's header.
qsizetype EnhancedBitmapHeaderField(quint32 type)
{
    switch (type) {
    case 76: case 77: case 78: case 114: case 116: return 84; // bit, stretch, mask, alpha, transparent blits
    case 79: return 96;                                        // parallelogram blit
    case 80: case 81: return 48;                               // device-independent bits
    case 93: case 94: return 16;                               // pattern brushes
    default: return 0;
    }
}

// Where a Windows metafile's bitmap record holds its bitmap's header, 0 when it holds none.
qsizetype WindowsBitmapHeader(quint16 function, quint64 bytes)
{
    // The blits come in two forms, with and without a bitmap; the one without has a fixed size.
    const bool withBitmap = bytes != (quint64(function >> 8) + 3) * 2;
    switch (function) {
    case 0x0940: return withBitmap ? 22 : 0; // DIBBITBLT
    case 0x0B41: return withBitmap ? 26 : 0; // DIBSTRETCHBLT
    case 0x0F43: return 28;                  // STRETCHDIB
    case 0x0D33: return 24;                  // SETDIBTODEV
    case 0x0142: return 10;                  // DIBCREATEPATTERNBRUSH
    default: return 0;
    }
}

TMetafileCheck CheckEnhanced(const QByteArray& b)
{
    qsizetype at = 0;
    int records = 0;
    while (b.size() - at >= 8) {
        const quint32 type = u32(b, at);
        const quint32 size = u32(b, at + 4);
        if (size < 8 || size % 4 || size > quint64(b.size() - at) || type < 1 || type > 122)
            return TMetafileCheck::Damaged;
        if (at == 0 && (type != 1 || size < 88))
            return TMetafileCheck::Damaged;
        if (++records > MaxMetafileRecords)
            return TMetafileCheck::TooLarge;
        if (type == 14) // EMR_EOF
            return TMetafileCheck::Ok;
        if (const qsizetype field = EnhancedBitmapHeaderField(type); field && field + 4 <= qsizetype(size)) {
            const quint32 offset = u32(b, at + field); // 0 when the record holds no bitmap
            if (const TMetafileCheck bitmap = offset >= 8 ? CheckBitmap(b, at + offset, at + size) : TMetafileCheck::Ok;
                bitmap != TMetafileCheck::Ok)
                return bitmap;
        }
        at += size;
    }
    return TMetafileCheck::Damaged;
}

TMetafileCheck CheckPlaceable(const QByteArray& b)
{
    constexpr qsizetype header = 22 + 18;
    if (b.size() < header || (u16(b, 22) != 1 && u16(b, 22) != 2) || u16(b, 24) != 9)
        return TMetafileCheck::Damaged;
    // libwmf sets aside the header's largest record before reading any: no record is larger
    // than the file.
    if (quint64(u32(b, 22 + 12)) * 2 > quint64(b.size()))
        return TMetafileCheck::Damaged;
    qsizetype at = header;
    int records = 0;
    while (b.size() - at >= 6) {
        const quint64 bytes = quint64(u32(b, at)) * 2;
        if (bytes < 6 || bytes > quint64(b.size() - at))
            return TMetafileCheck::Damaged;
        if (++records > MaxMetafileRecords)
            return TMetafileCheck::TooLarge;
        const quint16 function = u16(b, at + 4);
        if (function == 0) // META_EOF
            return TMetafileCheck::Ok;
        if (const qsizetype header = WindowsBitmapHeader(function, bytes)) {
            if (const TMetafileCheck bitmap = CheckBitmap(b, at + header, at + qsizetype(bytes)); bitmap != TMetafileCheck::Ok)
                return bitmap;
        }
        at += qsizetype(bytes);
    }
    return TMetafileCheck::Damaged;
}

// A widget that painted a metafile, the size of the drawing it painted from (none when it painted
// the placeholder), and the round of the event loop it painted in.
struct TUser {
    QPointer<QWidget> widget;
    QSize size;
    quint64 round = 0;
};

// A size asked of the helper and not yet come, and who wants it: the widgets that painted
// without it while they were shown want it while they show and still paint the picture, the
// widgets that keep an image of it (a glyph) while they show; any other asker (an image made of
// the picture for no widget, a paint elsewhere than on a shown widget) wants it until it comes.
struct TAsk {
    QSize size;
    std::vector<QPointer<QWidget>> widgets;
    std::vector<QPointer<QWidget>> keepers;
    bool always = false;
};

// One metafile's drawings: its images at the sizes last drawn, and what is asked of the helper.
struct TDrawing {
    QByteArray bytes; // holds the bytes' buffer, so that a buffer at the same address is the same metafile
    bool refused = false; // by the check, or the helper gave none
    std::list<QImage> images; // the latest first
    std::vector<TAsk> asked;
    // Who painted without the drawing asked for: repainted when it comes. Painted elsewhere than
    // on a widget (an image, a pixmap), every window is repainted.
    std::vector<QPointer<QWidget>> painted;
    bool paintedElsewhere = false;
    // The widgets that painted it: while one of them shows, so does the drawing it painted.
    std::vector<TUser> users;

    bool Shown() const
    {
        return std::any_of(users.begin(), users.end(), [](const TUser& u) { return u.widget && u.widget->isVisible(); });
    }
    bool Shown(QSize size) const
    {
        return std::any_of(users.begin(), users.end(),
                           [size](const TUser& u) { return u.size == size && u.widget && u.widget->isVisible(); });
    }
    bool Wanted(const TAsk& ask) const
    {
        const auto paints = [this](const QPointer<QWidget>& w) {
            return w && w->isVisible() &&
                   std::any_of(users.begin(), users.end(), [&w](const TUser& u) { return u.widget == w; });
        };
        const auto shows = [](const QPointer<QWidget>& w) { return w && w->isVisible(); };
        return ask.always || std::any_of(ask.widgets.begin(), ask.widgets.end(), paints) ||
               std::any_of(ask.keepers.begin(), ask.keepers.end(), shows);
    }
    TAsk* Asked(QSize size)
    {
        const auto it = std::find_if(asked.begin(), asked.end(), [size](const TAsk& a) { return a.size == size; });
        return it == asked.end() ? nullptr : &*it;
    }
    void Answered(QSize size)
    {
        std::erase_if(asked, [size](const TAsk& a) { return a.size == size; });
    }
    qint64 Bytes() const
    {
        qint64 n = bytes.size();
        for (const QImage& image : images)
            n += image.sizeInBytes();
        return n;
    }
};

// Besides the drawings shown, and the one used last, the kept drawings hold at most so many.
constexpr std::size_t KeptDrawings = 32;
constexpr std::size_t KeptSizes = 4;

std::list<std::shared_ptr<TDrawing>>& Drawings()
{
    static std::list<std::shared_ptr<TDrawing>> drawings;
    return drawings;
}

TMetafileConverter& Converter()
{
    static TMetafileConverter converter;
    return converter;
}

// The helper beside the program, made on the first metafile and gone with the application (while
// its event loop can still let go of what the helper listens to).
TMetafileHelper* g_helper = nullptr;

TMetafileHelper& Helper()
{
    if (!g_helper) {
        g_helper = new TMetafileHelper({QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quilmeta"))},
                                       std::chrono::seconds(5));
        qAddPostRoutine([] { delete std::exchange(g_helper, nullptr); });
    }
    return *g_helper;
}

// Drawings are asked for and kept by the thread of the application's event loop only.
bool InEventLoopThread()
{
    const QAbstractEventDispatcher* here = QAbstractEventDispatcher::instance();
    return QCoreApplication::instance() && here && here == QCoreApplication::eventDispatcher();
}

// Whether a drawing's image stays whatever the bounds: one a shown widget painted, and the latest
// of a drawing shown or of the one used last (the drawing just asked for, or just come).
bool ImageStays(const TDrawing& drawing, bool usedLast, std::list<QImage>::const_iterator image)
{
    return drawing.Shown(image->size()) || (image == drawing.images.begin() && (usedLast || drawing.Shown()));
}

// Lets go of what nobody shows, the least recently used first, until the rest is within the
// bounds: a page gone leaves its drawings and its metafiles' bytes to be let go of, so that what
// the kept drawings hold stays within a margin of the pages shown however many pages have been.
// A drawing shown stays (a repaint draws it at once), and so does the one used last; a drawing
// still awaited stays for those who wait for it, though its images not shown may go.
void Trim()
{
    auto& drawings = Drawings();
    using TIt = std::list<std::shared_ptr<TDrawing>>::iterator;
    const auto stays = [&](TIt it) { return it == drawings.begin() || !(*it)->asked.empty() || (*it)->Shown(); };
    qint64 spare = 0;
    std::size_t spareDrawings = 0;
    std::vector<TIt> order;
    for (TIt it = drawings.begin(); it != drawings.end(); ++it) {
        order.push_back(it);
        const TDrawing& d = **it;
        if (!stays(it)) {
            spare += d.Bytes();
            ++spareDrawings;
            continue;
        }
        for (auto image = d.images.cbegin(); image != d.images.cend(); ++image)
            if (!ImageStays(d, it == drawings.begin(), image))
                spare += image->sizeInBytes();
    }
    for (auto r = order.rbegin(); r != order.rend() && (spare > MaxKeptMetafileBytes || spareDrawings > KeptDrawings); ++r) {
        TDrawing& d = ***r;
        if (!stays(*r)) {
            spare -= d.Bytes();
            --spareDrawings;
            drawings.erase(*r);
            continue;
        }
        for (auto image = d.images.end(); image != d.images.begin() && spare > MaxKeptMetafileBytes;) {
            --image;
            if (!ImageStays(d, *r == drawings.begin(), image)) {
                spare -= image->sizeInBytes();
                image = d.images.erase(image);
            }
        }
    }
}

// Where the drawings of these bytes are kept; the end when they are not.
std::list<std::shared_ptr<TDrawing>>::iterator KeptDrawingOf(const QByteArray& bytes)
{
    auto& drawings = Drawings();
    for (auto it = drawings.begin(); it != drawings.end(); ++it) {
        QByteArray& kept = (*it)->bytes;
        const bool same = kept.constData() == bytes.constData() && kept.size() == bytes.size();
        if (same || kept == bytes) {
            // The same picture read again: its new buffer is kept, so that the old one goes.
            if (!same)
                kept = bytes;
            return it;
        }
    }
    return drawings.end();
}

// The drawings of these bytes, made the most recently used.
std::shared_ptr<TDrawing> DrawingOf(const QByteArray& bytes)
{
    auto& drawings = Drawings();
    if (const auto it = KeptDrawingOf(bytes); it != drawings.end()) {
        drawings.splice(drawings.begin(), drawings, it);
        return drawings.front();
    }
    auto drawing = std::make_shared<TDrawing>();
    drawing->bytes = bytes;
    drawing->refused = MetafileCheck(bytes) != TMetafileCheck::Ok;
    drawings.push_front(drawing);
    Trim();
    return drawing;
}

const QImage* KeptImage(TDrawing& drawing, QSize size)
{
    for (auto it = drawing.images.begin(); it != drawing.images.end(); ++it) {
        if (it->size() == size) {
            drawing.images.splice(drawing.images.begin(), drawing.images, it);
            return &drawing.images.front();
        }
    }
    return nullptr;
}

void Arrived(const std::weak_ptr<TDrawing>& weak, QSize size, QImage image)
{
    if (const std::shared_ptr<TDrawing> drawing = weak.lock()) {
        drawing->Answered(size);
        if (image.isNull() || image.size() != size) {
            // The helper gave up, failed or took too long: not asked again at any size.
            drawing->refused = true;
            drawing->images.clear();
        } else if (!drawing->refused) {
            // A drawing come counts as used: it stays until whoever asked for it has had it.
            auto& drawings = Drawings();
            if (const auto it = std::find(drawings.begin(), drawings.end(), drawing); it != drawings.end())
                drawings.splice(drawings.begin(), drawings, it);
            drawing->images.push_front(std::move(image));
            // The oldest size not shown goes beyond the count.
            for (auto it = drawing->images.end(); drawing->images.size() > KeptSizes && it != drawing->images.begin();) {
                --it;
                if (it != drawing->images.begin() && !drawing->Shown(it->size()))
                    it = drawing->images.erase(it);
            }
            Trim();
        }
        for (const QPointer<QWidget>& widget : std::exchange(drawing->painted, {}))
            if (widget)
                widget->update();
        if (std::exchange(drawing->paintedElsewhere, false) && qobject_cast<QApplication*>(QCoreApplication::instance()))
            for (QWidget* window : QApplication::topLevelWidgets())
                window->update();
    }
    emit MetafileNotifier().Drawn();
}

// A request nobody wants any more was dropped before its drawing came. A drawing that then holds
// nothing but its bytes, of a picture no widget shows, goes with them: pages left faster than the
// helper draws leave nothing behind, and a page shown again asks again.
void Dropped(const std::weak_ptr<TDrawing>& weak, QSize size)
{
    const std::shared_ptr<TDrawing> drawing = weak.lock();
    if (!drawing)
        return;
    drawing->Answered(size);
    std::erase_if(drawing->painted, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    if (drawing->asked.empty() && drawing->images.empty() && !drawing->refused && !drawing->Shown()) {
        auto& drawings = Drawings();
        if (const auto it = std::find(drawings.begin(), drawings.end(), drawing); it != drawings.end())
            drawings.erase(it);
    }
}

// Asks for the drawing at a size on behalf of a shown widget that paints it, of a shown widget
// that keeps an image of it, or (neither) of an asker that wants it until it comes.
void Ask(const std::shared_ptr<TDrawing>& drawing, QSize size, QWidget* shownWidget, QWidget* shownKeeper = nullptr)
{
    const auto addAsker = [shownWidget, shownKeeper](TAsk& ask) {
        const auto add = [](std::vector<QPointer<QWidget>>& to, QWidget* w) {
            if (std::find(to.begin(), to.end(), w) == to.end())
                to.emplace_back(w);
        };
        if (shownWidget)
            add(ask.widgets, shownWidget);
        else if (shownKeeper)
            add(ask.keepers, shownKeeper);
        else
            ask.always = true;
    };
    if (TAsk* ask = drawing->Asked(size)) {
        addAsker(*ask);
        return;
    }
    drawing->asked.push_back({size, {}, {}, false});
    addAsker(drawing->asked.back());
    const std::weak_ptr<TDrawing> weak(drawing);
    TMetafileAnswer answer([weak, size](QImage image) { Arrived(weak, size, std::move(image)); },
                           [weak, size] {
                               const std::shared_ptr<TDrawing> d = weak.lock();
                               const TAsk* ask = d ? d->Asked(size) : nullptr;
                               return ask && d->Wanted(*ask);
                           },
                           [weak, size] { Dropped(weak, size); });
    const bool enhanced = IsEnhanced(drawing->bytes);
    if (Converter())
        Converter()(enhanced, drawing->bytes, size, std::move(answer));
    else
        Helper().Draw(enhanced, drawing->bytes, size, std::move(answer));
}

// The size a drawing for so many pixels is asked at: within the bound on one drawing.
QSize AskedSize(QSize pixels)
{
    const qint64 count = qint64(pixels.width()) * pixels.height();
    if (count <= MaxMetafileImagePixels)
        return pixels;
    const double scale = std::sqrt(double(MaxMetafileImagePixels) / double(count));
    return QSize(std::max(1, int(pixels.width() * scale)), std::max(1, int(pixels.height() * scale)));
}

// The rounds of the event loop: what a widget painted in one round is what it shows (a paint may
// draw several metafiles), and a later paint replaces it.
quint64 g_round = 0;

quint64 Round()
{
    static bool counting = false;
    if (!std::exchange(counting, true))
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [] { ++g_round; });
    return g_round;
}

// Notes which drawing a widget painted from (none: the placeholder), so that it stays while the
// widget shows; what the widget painted in an earlier round, of other metafiles, it shows no more.
void NoteUser(TDrawing& drawing, QPaintDevice* device, QSize size)
{
    if (!device || device->devType() != QInternal::Widget)
        return;
    QWidget* widget = static_cast<QWidget*>(device);
    const quint64 round = Round();
    for (const auto& other : Drawings())
        if (other.get() != &drawing)
            std::erase_if(other->users, [&](const TUser& u) { return !u.widget || (u.widget == widget && u.round != round); });
    std::erase_if(drawing.users, [](const TUser& u) { return !u.widget; });
    for (TUser& user : drawing.users) {
        if (user.widget == widget) {
            user.size = size;
            user.round = round;
            return;
        }
    }
    drawing.users.push_back({widget, size, round});
}

} // namespace

TMetafileCheck MetafileCheck(const QByteArray& bytes)
{
    if (bytes.size() > MaxMetafileBytes)
        return TMetafileCheck::TooLarge;
    if (IsEnhanced(bytes))
        return CheckEnhanced(bytes);
    if (IsPlaceable(bytes))
        return CheckPlaceable(bytes);
    return TMetafileCheck::UnknownKind;
}

QImage MetafileImage(const QByteArray& bytes, QSize size)
{
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxMetafileImagePixels || !InEventLoopThread())
        return QImage();
    const std::shared_ptr<TDrawing> drawing = DrawingOf(bytes);
    if (drawing->refused)
        return QImage();
    if (const QImage* kept = KeptImage(*drawing, size))
        return *kept;
    Ask(drawing, size, nullptr);
    return QImage();
}

QImage MetafileImage(const QByteArray& bytes, QSize size, QWidget* keeper)
{
    if (!keeper)
        return MetafileImage(bytes, size);
    if (size.isEmpty() || qint64(size.width()) * size.height() > MaxMetafileImagePixels || !InEventLoopThread())
        return QImage();
    if (!keeper->isVisible()) {
        // A hidden keeper takes what is kept, but neither asks nor counts as a use.
        const auto it = KeptDrawingOf(bytes);
        if (it == Drawings().end() || (*it)->refused)
            return QImage();
        const auto image = std::find_if((*it)->images.begin(), (*it)->images.end(),
                                        [size](const QImage& i) { return i.size() == size; });
        return image == (*it)->images.end() ? QImage() : *image;
    }
    const std::shared_ptr<TDrawing> drawing = DrawingOf(bytes);
    if (drawing->refused)
        return QImage();
    if (const QImage* kept = KeptImage(*drawing, size))
        return *kept;
    Ask(drawing, size, nullptr, keeper);
    return QImage();
}

bool DrawMetafile(QPainter& painter, const QRect& rect, const QByteArray& bytes)
{
    if (!InEventLoopThread())
        return false;
    const std::shared_ptr<TDrawing> drawing = DrawingOf(bytes);
    QPaintDevice* device = painter.device();
    if (rect.isEmpty() || drawing->refused) {
        NoteUser(*drawing, device, QSize());
        return !drawing->refused;
    }
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    const QSize pixels = (QSizeF(rect.size()) * ratio).toSize().expandedTo(QSize(1, 1));
    const QSize size = AskedSize(pixels);
    if (const QImage* kept = KeptImage(*drawing, size)) {
        NoteUser(*drawing, device, size);
        QImage image = *kept;
        if (size == pixels) {
            image.setDevicePixelRatio(ratio);
            painter.drawImage(rect.topLeft(), image);
        } else {
            painter.drawImage(QRectF(rect), image);
        }
        return true;
    }
    QWidget* widget = device && device->devType() == QInternal::Widget ? static_cast<QWidget*>(device) : nullptr;
    // A widget painted while hidden (drawn onto another, or grabbed) cannot tell when it is no
    // longer shown: its request stays until the drawing comes.
    Ask(drawing, size, widget && widget->isVisible() ? widget : nullptr);
    if (widget) {
        if (std::find(drawing->painted.begin(), drawing->painted.end(), widget) == drawing->painted.end())
            drawing->painted.emplace_back(widget);
    } else {
        drawing->paintedElsewhere = true;
    }
    // Meanwhile the drawing of another size, stretched, when there is one.
    NoteUser(*drawing, device, drawing->images.empty() ? QSize() : drawing->images.front().size());
    if (drawing->images.empty())
        return false;
    painter.drawImage(QRectF(rect), drawing->images.front());
    return true;
}

void ForgetMetafileDrawings()
{
    Drawings().clear();
}

qint64 MetafileDrawingsKeptBytes()
{
    qint64 n = 0;
    for (const auto& drawing : Drawings())
        n += drawing->Bytes();
    return n;
}

int MetafileDrawingsAwaited()
{
    int awaited = 0;
    for (const auto& drawing : Drawings())
        awaited += int(drawing->asked.size());
    return awaited;
}

bool WaitForMetafileDrawings(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (MetafileDrawingsAwaited() > 0 && std::chrono::steady_clock::now() < deadline) {
        QEventLoop loop;
        QObject::connect(&MetafileNotifier(), &TMetafileNotifier::Drawn, &loop, &QEventLoop::quit);
        QTimer::singleShot(std::chrono::milliseconds(50), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return MetafileDrawingsAwaited() == 0;
}

TMetafileNotifier& MetafileNotifier()
{
    static TMetafileNotifier notifier;
    return notifier;
}

void SetMetafileConverter(TMetafileConverter converter)
{
    Converter() = std::move(converter);
    ForgetMetafileDrawings();
}
