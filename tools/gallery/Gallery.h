#pragma once
// The registry of gallery renders: each file adds its controls with GALLERY_RENDER, and the
// gallery writes every render as <name>.png.
#include "SluzbaDialogu.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

struct TGalleryRender {
    QString name; // file name without ".png", e.g. "gradient_vertical"
    std::function<QImage()> render;
};

std::vector<TGalleryRender>& GalleryRenders();

struct TGalleryRegistrar {
    TGalleryRegistrar(const QString& name, std::function<QImage()> render)
    {
        GalleryRenders().push_back({name, std::move(render)});
    }
};

// A widget as it paints itself, shown offscreen first so that it is laid out.
QImage GrabWidget(QWidget& widget);

// While it lives, each modal dialog of class D the code runs is handed to `pred` just before it
// runs, where the gallery sets up its grab and its closing; the rest goes to the service before.
template <class D>
class TGalleryDialog : public TSluzbaDialogu {
public:
    explicit TGalleryDialog(std::function<void(D&)> pred) : m_pred(std::move(pred)), m_nahrada(*this) {}
    int Spust(QDialog& dialog) override
    {
        D* d = dynamic_cast<D*>(&dialog);
        if (!d)
            return m_nahrada.Predchozi().Spust(dialog);
        m_pred(*d);
        return dialog.exec();
    }
    bool VyberBarvu(TColor& barva, QWidget* rodic) override { return m_nahrada.Predchozi().VyberBarvu(barva, rodic); }
    bool VyberPismo(TFont& pismo, QWidget* rodic) override { return m_nahrada.Predchozi().VyberPismo(pismo, rodic); }
    void Zvuk(TEditSound zvuk) override { m_nahrada.Predchozi().Zvuk(zvuk); }

private:
    std::function<void(D&)> m_pred;
    TNahradaSluzbyDialogu m_nahrada;
};

#define GALLERY_CONCAT2(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT2(a, b)
// GALLERY_RENDER("name", [] { ...; return image; });
#define GALLERY_RENDER(name, ...) \
    static const TGalleryRegistrar GALLERY_CONCAT(galleryRegistrar_, __LINE__)(QStringLiteral(name), __VA_ARGS__)
