#include "r_nahcislo.h"

// Hidden from construction, so it starts invisible on its page.
TrtNahCislo::TrtNahCislo(QWidget* parent) : TbaseNahCislo(parent) { hide(); }

TrtNahCislo::~TrtNahCislo() = default;
