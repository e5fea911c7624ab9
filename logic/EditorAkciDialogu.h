#pragma once
// What the action-list editor of a property dialog's "Akce" tab knows of the page the list
// belongs to, so that its action dialogs offer the page's components and the test's variables.
#include "PopisStranky.h"

class TbaseStranka;
class TSeznamPromennych;

// The page's name, its components with their kinds and script properties, the master page's
// components and the test's variables (none when no list is given).
TPopisStranky PopisStrankyProAkce(const TbaseStranka& stranka, const TSeznamPromennych* promenne);
