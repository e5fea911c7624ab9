#pragma once
// A picture as the stored files hold it: the kind of graphic and the file's original bytes, so
// that every kind saves back unchanged, plus the decoded image for drawing. A metafile is drawn
// from its bytes (platform/Metafile); one that is damaged or refused draws a framed placeholder.
//
// A JPEG or GIF whose header declares more pixels than a picture is worth holding (a file of a
// hundred bytes may declare 10000 x 10000) keeps no bitmap of its declared size: it is checked
// when loaded and decoded only at the size it is drawn, from its kept bytes, again when drawn
// larger. Its Width and Height stay the declared ones. The bitmaps all pictures hold together
// are bounded (TPametObrazku); a picture beyond the bound is refused when it is loaded.
#include "SysUtils.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QWidget;

enum class TGraphicKind { None, Bitmap, Metafile, Icon, Jpeg, Gif };

// Why a picture was refused. The texts the user reads come from the program's string table,
// handed over once at start (NastavTextyChybGrafiky).
enum class TChybaGrafiky {
    Poskozena,      // the bytes do not decode as their kind; details: the kind's name
    PrilisVelka,    // declared size beyond the bound; details: width, height, bound in millions of pixels
    PametObrazku,   // all pictures together would pass the bound; details: the bound in MB
    NeznamaPripona, // a file of no picture kind; details: the file name
    NelzeOtevrit,   // a picture file that cannot be opened; details: the file name, the system's reason
    VelkySoubor,    // a picture file beyond the bound, refused before it is read; details: its MB, the bound
};

// The bytes of a picture could not be read as its kind.
class EInvalidGraphic : public Exception {
public:
    // `soubor`: the picture file, when the picture was loaded from one.
    EInvalidGraphic(TChybaGrafiky kod, QStringList udaje, QString soubor = QString());
    TChybaGrafiky Kod() const { return m_kod; }
    const QStringList& Udaje() const { return m_udaje; }

private:
    TChybaGrafiky m_kod;
    QStringList m_udaje;
};

using TTextChybyGrafiky = QString (*)(TChybaGrafiky kod, const QStringList& udaje, const QString& soubor);
void NastavTextyChybGrafiky(TTextChybyGrafiky texty);

// The bound of the bitmaps all pictures of the process hold together, in bytes.
class TPametObrazku {
public:
    static std::int64_t Mez();
    static void NastavMez(std::int64_t bajtu);
    static std::int64_t Obsazeno();
};

// The part of `rect` (in the painter's coordinates) that the painter can reach: what lies on its
// device, inside the area being painted and inside its clip. Whatever is drawn outside it is lost,
// so a bitmap made for a drawing needs no more than this part.
QRect DosahMalovani(const QPainter& painter, const QRect& rect);

class TPicture {
public:
    TGraphicKind Kind() const { return m_kind; }
    const QByteArray& Bytes() const { return m_bytes; }
    // The whole picture as a bitmap: the decoded one, or for a picture kept undecoded a copy fitted
    // into 2048 x 2048 pixels; a metafile's is its drawing at its own size (null when it is refused,
    // and until the helper has drawn it: MetafileNotifier tells when it comes).
    QImage Image() const;
    // The same for a widget that keeps the bitmap (a button's glyph): a metafile's drawing is
    // asked for only while the widget shows, and dropped unanswered once it shows no more (so a
    // page left leaves no request behind); the widget asks again when it shows again.
    QImage Image(QWidget* keeper) const;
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

    // Draws stretched into the rectangle. A picture kept undecoded is decoded for the part of the
    // rectangle the painter can reach, at the size it is drawn there.
    void Draw(QPainter& painter, const QRect& rect) const;
    // Draws as Draw, a bitmap with its transparent colour (its bottom-left pixel) left out. Only
    // the part the painter reaches is cut out, at the size it is drawn there, so a bitmap of any
    // size costs what is shown of it.
    void DrawTransparent(QPainter& painter, const QRect& rect) const;
    // True for a picture whose bitmap is made only when it is drawn.
    bool DekodujePriKresleni() const { return m_priKresleni; }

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
    QSize m_size;                       // as declared, for every kind but metafiles
    bool m_priKresleni = false;         // decoded only when drawn
    std::shared_ptr<void> m_rezervace;  // the decoded bitmap's share of the bound
    // What was last decoded for drawing: the part of the picture and its bitmap.
    struct TVyrez {
        QRect zdroj;
        QImage obraz;
        std::shared_ptr<void> rezervace;
    };
    mutable std::shared_ptr<TVyrez> m_vyrez;
    mutable std::shared_ptr<TVyrez> m_celek;

    QImage dekoduj(const QRect& zdroj, const QSize& cil, QString* chyba) const;
    void kresliVyrez(QPainter& painter, const QRect& rect) const;
};
