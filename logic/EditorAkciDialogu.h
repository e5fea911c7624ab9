#pragma once
// The action-list tree editor as the property dialogs of the designer put it on their "Akce"
// tab: the designer cannot reach the logic library, so the editor is handed over through the
// dialogs' factory, installed here once by each program that opens property dialogs.
#include "PopisStranky.h"

class TbaseStranka;

// Installs the factory (the editor's start-up, the gallery and the tests call it).
void InstalujEditorAkciDialogu();

// What the action editors need of a page: its name, its components with their kinds and script
// properties, the master page's components and the editor's variables.
TPopisStranky PopisStrankyProAkce(const TbaseStranka& stranka);
