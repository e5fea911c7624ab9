// The property dialog of each kind: created per use, loaded from the component, run modally
// through the dialog service; the result is the dialog's modal result (1 after OK). Kinds without
// their dialog yet answer 0.
// Each dialog belongs to the design page it edits, so it opens over that page and stays above it.
#include "Dialogs.h"
#include "SluzbaDialogu.h"
#include "d_komponenty.h"
#include "d_stranka.h"
#include "dlgPoradiKomponentUnit.h"
#include "v_image.h"
#include "v_rtftext.h"
#include "v_stranka.h"
#include "v_tlacitko.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_moznosti.h"
#include "v_nahcislo.h"
#include "v_slovul.h"

int TdesignButton::EditujVlastnosti()
{
    Tv_tlacitko_dlg dlg(VlastnikDialogu(this));
    dlg.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dlg);
}

int TdesignLabel::EditujVlastnosti()
{
    Tv_label_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

int TdesignImage::EditujVlastnosti()
{
    Tv_image_dlg dlg(VlastnikDialogu(this));
    dlg.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dlg);
}

int TdesignRTFText::EditujVlastnosti()
{
    Tv_rtftext_dlg dlg(VlastnikDialogu(this));
    dlg.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dlg);
}

int TdesignKalkulacka::EditujVlastnosti()
{
    Tv_kalkul_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

int TdesignNahCislo::EditujVlastnosti()
{
    Tv_nahcislo_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

int TdesignEdit::EditujVlastnosti()
{
    Tv_editradek_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

int TdesignMoznosti::EditujVlastnosti()
{
    Tv_moznosti_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

int TdesignBudik::EditujVlastnosti()
{
    Tv_budik_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

int TdesignSlovniUloha::EditujVlastnosti()
{
    Tv_slovul_dlg dialog(VlastnikDialogu(this));
    dialog.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dialog);
}

// The page property dialog.
int TdesignStranka::SpustDialogStranky()
{
    Tv_stranka_dlg dlg(m_jadro, VlastnikDialogu(this));
    dlg.NactiVlastnosti(this);
    return SluzbaDialogu().Spust(dlg);
}

// The tab-order dialog of the page; after OK the page counts as changed.
void TdesignStranka::PoradiKomponent()
{
    TdlgPoradiKomponent dlg(VlastnikDialogu(this));
    dlg.Zobraz(this, [this] { oznacZmenu(); });
}
