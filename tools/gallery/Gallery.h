#pragma once
// The registry of gallery renders: each file adds its controls with GALLERY_RENDER, and the
// gallery writes every render as <name>.png.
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

#define GALLERY_CONCAT2(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT2(a, b)
// GALLERY_RENDER("name", [] { ...; return image; });
#define GALLERY_RENDER(name, ...) \
    static const TGalleryRegistrar GALLERY_CONCAT(galleryRegistrar_, __LINE__)(QStringLiteral(name), __VA_ARGS__)
