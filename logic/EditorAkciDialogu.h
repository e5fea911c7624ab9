#pragma once
// What the action-list editor of a property dialog's "Akce" tab knows of the page the list
// belongs to, so that its action dialogs offer the page's components and the test's variables.
#include "PopisStranky.h"

class TbaseStranka;

// The page's name, its components with their kinds and script properties, the master page's
// components and the editor's variables.
TPopisStranky PopisStrankyProAkce(const TbaseStranka& stranka);
