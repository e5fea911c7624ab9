#pragma once
// Draws metafile pictures (enhanced metafiles and placeable Windows metafiles). A metafile is
// outside input: it is walked record by record and refused when it is damaged or would cost too
// much to draw; a refused one draws nothing and the caller shows its placeholder. A drawing is
// made once per picture and size, by the helper program (platform/MetafileHelper), and kept while
// it is shown, and within a bound on bytes besides.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

#include <chrono>
#include <functional>
#include <type_traits>

class QPainter;
class QWidget;

// Why a metafile is not drawn; Ok when it may be.
enum class TMetafileCheck { Ok, Damaged, TooLarge, UnknownKind };

// Walks the records without drawing: the whole file is records of sane sizes, ending with the
// end record, within the bounds on bytes and records.
TMetafileCheck MetafileCheck(const QByteArray& bytes);

// The metafile's drawing at the given size. The drawing is made by the helper program and comes
// later, through the event loop: until it has come (and for good when the metafile is refused or
// the helper fails), a null image, and MetafileNotifier() tells when it comes. Nothing here waits.
QImage MetafileImage(const QByteArray& bytes, QSize size);
// The same, for a widget that keeps the image (a button's glyph): asked for only while the widget
// shows, and wanted only while it shows, as a drawing a widget paints; a hidden one gets what is
// kept, and asks again when it shows again.
QImage MetafileImage(const QByteArray& bytes, QSize size, QWidget* keeper);

// Draws the metafile stretched into the rectangle, from its drawing at that size (or, while that
// is asked for, from one of another size); false when there is none to draw, so that the caller
// draws its placeholder. A widget painted without the drawing it needs is repainted when it comes.
bool DrawMetafile(QPainter& painter, const QRect& rect, const QByteArray& bytes);

// The bounds on what a metafile may cost before it is drawn.
constexpr qsizetype MaxMetafileBytes = 16 * 1024 * 1024;
constexpr int MaxMetafileRecords = 100000;
// Pixels of one bitmap inside a metafile.
constexpr qint64 MaxMetafileBitmapPixels = 4096LL * 4096;
// Pixels of one drawing asked of the helper (4 bytes each: the bound on its answer); a larger
// one is drawn stretched from a drawing of this size.
constexpr qint64 MaxMetafileImagePixels = 4096LL * 4096;

// What the kept drawings that no widget shows may hold together, metafiles' bytes and images: a
// drawing a shown widget painted is kept beside them, and so is the one used last.
constexpr qint64 MaxKeptMetafileBytes = 32LL * 1024 * 1024;
// What the kept drawings hold: their metafiles' bytes and their images.
qint64 MetafileDrawingsKeptBytes();

// Forgets every kept drawing, and the drawings still awaited (tests, and the benches' cold runs).
void ForgetMetafileDrawings();

// The drawings asked for and not yet come.
int MetafileDrawingsAwaited();
// Runs the event loop until every drawing asked for has come or been refused, or the time is up;
// true when none is awaited. For tests, benches and fuzz targets: the programs never wait.
bool WaitForMetafileDrawings(std::chrono::milliseconds limit = std::chrono::seconds(60));

// Tells that a drawing asked for has come (or was refused), to whatever keeps an image made of
// a metafile, as a button keeps its glyph.
class TMetafileNotifier : public QObject {
    Q_OBJECT
signals:
    void Drawn();
};
TMetafileNotifier& MetafileNotifier();

// A drawing asked for: the image, or a null one when it is not to be had. The asker may stop
// wanting it before it comes (no shown widget paints the picture any more): whoever draws may then
// drop the request, with the bytes it holds, and tells the asker so, which is no refusal (the
// picture is asked for again when it is shown again).
class TMetafileAnswer {
public:
    TMetafileAnswer() = default;
    // Wanted until it comes.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TMetafileAnswer> && std::is_invocable_v<F&, QImage>)
    TMetafileAnswer(F answer) : m_answer(std::move(answer))
    {
    }
    TMetafileAnswer(std::function<void(QImage)> answer, std::function<bool()> wanted, std::function<void()> dropped)
        : m_answer(std::move(answer)), m_wanted(std::move(wanted)), m_dropped(std::move(dropped))
    {
    }
    void operator()(QImage image) const
    {
        if (m_answer)
            m_answer(std::move(image));
    }
    explicit operator bool() const { return bool(m_answer); }
    bool Wanted() const { return !m_wanted || m_wanted(); }
    // Tells the asker that the request was dropped, unanswered.
    void Dropped() const
    {
        if (m_dropped)
            m_dropped();
    }

private:
    std::function<void(QImage)> m_answer;
    std::function<bool()> m_wanted;
    std::function<void()> m_dropped;
};
// Draws metafile bytes that the check has passed at a size, answering later through the event
// loop (never inside the call).
using TMetafileConverter = std::function<void(bool enhanced, const QByteArray& bytes, QSize size, TMetafileAnswer answer)>;
// By default the helper program beside the program draws; the tests and benches draw through
// helpers of their own. An empty converter restores the default.
void SetMetafileConverter(TMetafileConverter converter);
