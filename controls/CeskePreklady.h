#pragma once
// The class library's own dialogs (file dialogs, colour dialog, standard buttons) speak Czech, as
// the rest of both programs does.

class QCoreApplication;

// Installs the toolkit's Czech translations when the system has them (without them the dialogs
// keep the toolkit's built-in texts), makes Czech the toolkit's default language and readies every
// file dialog of the program as it first shows (PripravDialogSouboru).
void InstallCzechTranslations(QCoreApplication& app);
