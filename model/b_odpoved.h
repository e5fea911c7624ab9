#pragma once
// What the author of every answer kind sets besides the answer itself: the points of a right and
// of a wrong answer, and how revealing shows the verdict.
#include <QString>

struct TNastaveniOdpovedi {
    int BodyZaSpravnou = 1;
    int BodyZaSpatnou = 0;
    // Colour the answer green or red when revealing.
    bool BarevneZvyraznovatSpravnouOdpoved = true;
    // The author's own texts for a right and a wrong answer in place of the explanation.
    bool VlastniProzrazeniOdpovedi = false;
    QString VlastniTextProzrazeniOdpovediOK;
    QString VlastniTextProzrazeniOdpovediKO;

    bool operator==(const TNastaveniOdpovedi&) const = default;
};
