// The property dialog of each kind: created per use, loaded from the component, shown modally;
// the result is the dialog's modal result (1 after OK). Kinds without their dialog yet answer 0.
#include "d_komponenty.h"
#include "d_stranka.h"
#include "v_image.h"
#include "v_rtftext.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

int TdesignButton::EditujVlastnosti()
{
    Tv_tlacitko_dlg dlg;
    dlg.NactiVlastnosti(this);
    return dlg.exec();
}

int TdesignLabel::EditujVlastnosti() { return 0; }

int TdesignImage::EditujVlastnosti()
{
    Tv_image_dlg dlg;
    dlg.NactiVlastnosti(this);
    return dlg.exec();
}

int TdesignRTFText::EditujVlastnosti()
{
    Tv_rtftext_dlg dlg;
    dlg.NactiVlastnosti(this);
    return dlg.exec();
}

int TdesignKalkulacka::EditujVlastnosti() { return 0; }

int TdesignNahCislo::EditujVlastnosti() { return 0; }

int TdesignEdit::EditujVlastnosti() { return 0; }

int TdesignMoznosti::EditujVlastnosti() { return 0; }

int TdesignBudik::EditujVlastnosti() { return 0; }

int TdesignSlovniUloha::EditujVlastnosti() { return 0; }

// The page property dialog.
int TdesignStranka::SpustDialogStranky()
{
    Tv_stranka_dlg dlg;
    dlg.NactiVlastnosti(this);
    return dlg.exec();
}

// The tab-order dialog of the page.
void TdesignStranka::PoradiKomponent() {}
