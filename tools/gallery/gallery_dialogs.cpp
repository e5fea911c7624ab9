// The common dialogs of the editor as the author sees them.
#include "Gallery.h"
#include "qxTestSaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace {

GALLERY_RENDER("dialog_test_save", [] {
    QImage image;
    TqxTestSaveDialog d;
    d.InitialDir = QDir::tempPath();
    d.FileName = QStringLiteral("zlomky.tst");
    TqxTestSaveDialog::ExecuteHook = [&image](QFileDialog& dialog) {
        dialog.resize(760, 420);
        QTimer::singleShot(0, &dialog, [&image, &dialog] {
            QApplication::processEvents();
            image = dialog.grab().toImage();
            dialog.reject();
        });
    };
    d.Execute();
    TqxTestSaveDialog::ExecuteHook = nullptr;
    return image;
});

} // namespace
