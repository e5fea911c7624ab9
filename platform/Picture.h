#pragma once
// A picture as the stored files hold it: the kind of graphic and the file's original bytes, so
// that every kind saves back unchanged, plus the decoded image for drawing. A metafile is drawn
// from its bytes (platform/Metafile); one that is damaged or refused draws a framed placeholder.
#include "SysUtils.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

enum class TGraphicKind { None, Bitmap, Metafile, Icon, Jpeg, Gif };

// The bytes of a picture could not be read as its kind.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class TPicture {
public:
    TGraphicKind Kind() const { return m_kind; }
    const QByteArray& Bytes() const { return m_bytes; }
    // A metafile's image is its drawing at its own size (null when it is refused).
    QImage Image() const;
    bool IsEmpty() const { return m_kind == TGraphicKind::None; }
    int Width() const;
    int Height() const;

    void Clear();
    // Takes the bytes of a file of the given kind; raises EInvalidGraphic when they do not decode.
    void LoadFromBytes(TGraphicKind kind, const QByteArray& bytes);
    // Loads a file; the kind comes from its extension (.bmp .wmf .emf .ico .jpg .jpeg .gif).
    void LoadFromFile(const QString& fileName);
    // Makes a picture of an image, encoded as a bitmap, or as a JPEG of the given quality.
    void AssignImage(const QImage& image, TGraphicKind kind = TGraphicKind::Bitmap, int jpegQuality = 90);

    // Draws stretched into the rectangle.
    void Draw(QPainter& painter, const QRect& rect) const;

    // "bmp", "wmf", "ico", "jpg", "gif" and back; None for anything else.
    static QString KindIdent(TGraphicKind kind);
    static TGraphicKind KindFromIdent(const QString& ident);
    static TGraphicKind KindFromExtension(const QString& fileName);

    bool operator==(const TPicture& other) const { return m_kind == other.m_kind && m_bytes == other.m_bytes; }

private:
    TGraphicKind m_kind = TGraphicKind::None;
    QByteArray m_bytes;
    QImage m_image;
    QSize m_metafileSize;
};
