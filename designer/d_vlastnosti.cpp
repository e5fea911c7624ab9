// The property dialog of each kind: created per use, loaded from the component, shown modally;
// the result is the dialog's modal result (1 after OK). Kinds without their dialog yet answer 0.
#include "d_komponenty.h"
#include "d_stranka.h"

int TdesignButton::EditujVlastnosti() { return 0; }

int TdesignLabel::EditujVlastnosti() { return 0; }

int TdesignImage::EditujVlastnosti() { return 0; }

int TdesignRTFText::EditujVlastnosti() { return 0; }

int TdesignKalkulacka::EditujVlastnosti() { return 0; }

int TdesignNahCislo::EditujVlastnosti() { return 0; }

int TdesignEdit::EditujVlastnosti() { return 0; }

int TdesignMoznosti::EditujVlastnosti() { return 0; }

int TdesignBudik::EditujVlastnosti() { return 0; }

int TdesignSlovniUloha::EditujVlastnosti() { return 0; }

// The page property dialog.
int TdesignStranka::SpustDialogStranky() { return 0; }
