#pragma once
// The buttons of the question dialog's page now shown, found as a user sees them: the notebook's
// current page and its buttons left to right.
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <vector>

inline std::vector<QPushButton*> TlacitkaDotazu(const QWidget& dialog)
{
    std::vector<QPushButton*> out;
    auto* notebook = dialog.findChild<QStackedWidget*>(QStringLiteral("Notebook"));
    if (!notebook || !notebook->currentWidget())
        return out;
    for (QPushButton* b : notebook->currentWidget()->findChildren<QPushButton*>())
        out.push_back(b);
    std::sort(out.begin(), out.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return out;
}
