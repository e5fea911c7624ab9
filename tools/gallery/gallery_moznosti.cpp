// Check items in their five marks, arrangements and disabled look, an options group in columns,
// the edit line in its six frames, and revealed edit lines.
#include "Gallery.h"
#include "qxCheckItemGroup.h"
#include "qxEdit.h"
#include "r_edit.h"

#include <QPainter>

namespace {

// Puts `colour` into the palette's Window role. `setAutoFillBackground(true)` is what makes the
// page paint that colour behind its children. The default matches the `RGB(236, 233, 216)` the
// check items below set as their own background, so item and page meet without a visible edge.
void Backdrop(QWidget& page, QSize size, const QColor& colour = QColor(236, 233, 216))
{
    page.resize(size);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, colour);
    page.setPalette(pal);
    page.setAutoFillBackground(true);
}

// Arial at `size` and `style`, where the defaults give size 10 and style 0, meaning no style
// flags.
TFont Pismo(int size = 10, TFontStyles style = 0)
{
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.Size = size;
    f.Style = style;
    return f;
}

// A 20 x 16 olive picture with a blue ellipse inset 2 pixels on the left and 1 at the top, shown
// beside each arranged item's caption.
TPicture Obrazek()
{
    QImage img(20, 16, QImage::Format_RGB32);
    img.fill(ToQColor(clOlive));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 200));
    p.drawEllipse(2, 1, 16, 14);
    p.end();
    TPicture pic;
    pic.AssignImage(img);
    return pic;
}

// Each mark style in its three states, one row a style.
QImage Marks()
{
    // The items are children of `page`, a local, so they are deleted with it when the function
    // returns after the grab.
    QWidget page;
    Backdrop(page, {330, 140});
    const char* styles[] = {"zaškrtávací", "kosočtverec", "tlačítko", "přepínač", "semafor"};
    const char* states[] = {"ne", "ano", "šedé"};
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 3; ++k) {
            auto* item = new TqxCheckItem(&page);
            // Five rows of three, 105 pixels apart across and 26 down; for example s = 2, k = 1
            // puts the item at (115, 60).
            item->setGeometry(10 + k * 105, 8 + s * 26, 100, 22);
            // Set on every item so that none of them takes the keyboard focus while being
            // captured.
            item->setFocusPolicy(Qt::NoFocus);
            // The loop counters are cast straight to the enums, so the labels in `styles` and
            // `states` must follow the enums' first five and first three values in order.
            item->SetStyle(static_cast<TCheckStyle>(s));
            item->SetFont(Pismo(9));
            item->SetButtonLayout(blMiddle);
            item->SetBackgroundColor(RGB(236, 233, 216));
            // The two names are decoded from UTF-8 because they hold accented letters, and a space
            // joins them.
            item->SetCaption(QString::fromUtf8(styles[s]) + u' ' + QString::fromUtf8(states[k]));
            item->SetState(static_cast<TCheckBoxState>(k));
        }
    return GrabWidget(page);
}

// The mark left, right, above and below the caption, with a picture beside it.
QImage Arrangements()
{
    QWidget page;
    Backdrop(page, {420, 110});
    const TLayout layouts[] = {layLeft, layRight, layTop, layBottom};
    // The first two layouts are horizontal and get a 40-pixel-high cell; the other two put the
    // mark above or below the caption and get 90. For example, i = 2 sits at x = 214, 98 x 90.
    for (int i = 0; i < 4; ++i) {
        auto* item = new TqxCheckItem(&page);
        item->setFocusPolicy(Qt::NoFocus);
        const bool horizontal = i < 2;
        item->setGeometry(10 + i * 102, 10, 98, horizontal ? 40 : 90);
        item->SetLayout(layouts[i]);
        item->SetButtonLayout(horizontal ? blMiddle : blCenter);
        item->SetPicture(Obrazek());
        item->SetWordWrap(true);
        item->SetFont(Pismo(9));
        item->SetBackgroundColor(RGB(255, 255, 230));
        item->SetCaption(QStringLiteral("Možnost"));
        // Checked and unchecked alternate, so `layLeft` and `layTop` show checked.
        item->SetChecked(i % 2 == 0);
    }
    return GrabWidget(page);
}

// Two items identical except for `setEnabled`, both checked, so the pair contrasts the enabled and
// disabled drawing.
QImage Disabled()
{
    QWidget page;
    Backdrop(page, {260, 70});
    for (int i = 0; i < 2; ++i) {
        auto* item = new TqxCheckItem(&page);
        item->setFocusPolicy(Qt::NoFocus);
        item->setGeometry(10, 8 + i * 28, 240, 24);
        item->SetFont(Pismo(11, fsBold));
        item->SetButtonLayout(blMiddle);
        item->SetBackgroundColor(RGB(236, 233, 216));
        item->SetCaption(i == 0 ? QStringLiteral("Povolená položka") : QStringLiteral("Zakázaná položka"));
        item->SetChecked(true);
        item->setEnabled(i == 0);
    }
    return GrabWidget(page);
}

// The flag switches both the mark style and the transparency. The dark blue backdrop is what shows
// through a transparent group.
QImage Group(bool transparent)
{
    QWidget page;
    Backdrop(page, {360, 170}, QColor(58, 110, 165));
    auto* g = new TqxCheckItemGroup(&page);
    g->setGeometry(10, 10, 340, 150);
    g->SetFont(Pismo(10));
    g->SetCaptionFont(Pismo(11, fsBold));
    g->SetCaption(QStringLiteral("Která města jsou krajská?"));
    g->SetBackgroundColor(RGB(250, 245, 220));
    // Seven items in two columns.
    g->SetColumns(2);
    g->SetStyle(transparent ? csDiamond : csCheckBox);
    g->SetTransparent(transparent);
    g->SetItems({"Praha", "Kolín", "Brno", "Ostrava", "Tábor", "Liberec", "Příbram"});
    // Buttons are indexed in the order given to `SetItems`, so 0 and 3 check "Praha" and
    // "Ostrava". These lines must come after `SetItems` has set the seven items.
    g->ItemButtons()[0]->SetChecked(true);
    g->ItemButtons()[3]->SetChecked(true);
    for (TqxCheckItemButton* b : g->ItemButtons())
        b->setFocusPolicy(Qt::NoFocus);
    return GrabWidget(page);
}

QImage Frames()
{
    QWidget page;
    Backdrop(page, {360, 120});
    const char* names[] = {"normální", "snížený", "zvýšený", "snížený rámeček", "zvýšený rámeček", "bez rámečku"};
    for (int i = 0; i < 6; ++i) {
        auto* e = new TqxEdit(&page);
        e->setFocusPolicy(Qt::NoFocus);
        // Two columns chosen by i % 2 and three rows by i / 2; for example i = 5 lands at (185,
        // 82).
        e->setGeometry(10 + (i % 2) * 175, 10 + (i / 2) * 36, 165, 26);
        e->SetFont(Pismo(10));
        e->SetColor(clWhite);
        // The counter is cast to `TEditStyle`, so `names` must follow the enum's first six values
        // in order.
        e->SetEditStyle(static_cast<qxEdit::TEditStyle>(i));
        e->setText(QString::fromUtf8(names[i]));
    }
    return GrabWidget(page);
}

// A right and a wrong answer after the answers were revealed, and the wrong one's popup.
QImage Revealed()
{
    QWidget page;
    Backdrop(page, {360, 150});
    const struct {
        const char* answer;
        int top;
    } lines[] = {{"Praha", 10}, {"Brno", 44}};
    // Each pass overwrites `wrong`, so after two passes it holds the "Brno" line and is never null
    // when used below.
    TrtEdit* wrong = nullptr;
    for (const auto& l : lines) {
        auto* e = new TrtEdit(&page);
        e->setFocusPolicy(Qt::NoFocus);
        e->setGeometry(10, l.top, 160, 26);
        e->SetColor(clWhite);
        // Both lines share the correct answer "Praha", which makes the first line right and the
        // second wrong.
        e->Nastaveni.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
        e->setText(QString::fromUtf8(l.answer));
        e->SetProzrazeno(true);
        wrong = e;
    }
    // The page alone is captured before the popup is shown.
    QImage img = GrabWidget(page);
    // The balloon is a window of its own: drawn here where the mouse would have put it.
    if (TfrmProzrazenaOdpoved* popup = wrong->OknoProzrazeni().Okno()) {
        popup->show();
        const QImage balloon = popup->grab().toImage();
        // `tip` is where the balloon's top-left corner lands on the canvas.
        const QPoint tip(120, 60);
        // The canvas grows to hold both images. For example, a 200 x 100 balloon gives max(360,
        // 320) x max(150, 160) = 360 x 160; the extra strip keeps the backdrop colour.
        QImage canvas(std::max(img.width(), tip.x() + balloon.width()), std::max(img.height(), tip.y() + balloon.height()),
                      QImage::Format_RGB32);
        canvas.fill(QColor(236, 233, 216));
        QPainter p(&canvas);
        p.drawImage(0, 0, img);
        // Clipping to the popup's mask, moved to `tip`, draws only the balloon's shape; outside it
        // the page or fill stays visible.
        p.setClipRegion(popup->mask().translated(tip));
        p.drawImage(tip, balloon);
        // Hidden again before returning, so the popup's window does not stay shown after this
        // render.
        popup->hide();
        return canvas;
    }
    return img;
}

GALLERY_RENDER("checkitem_marks", [] { return Marks(); });
GALLERY_RENDER("checkitem_arrangements", [] { return Arrangements(); });
GALLERY_RENDER("checkitem_disabled", [] { return Disabled(); });
// The two group renders differ only in the `transparent` flag.
GALLERY_RENDER("checkitemgroup_columns", [] { return Group(false); });
GALLERY_RENDER("checkitemgroup_transparent", [] { return Group(true); });
GALLERY_RENDER("edit_frames", [] { return Frames(); });
GALLERY_RENDER("edit_revealed", [] { return Revealed(); });

} // namespace
