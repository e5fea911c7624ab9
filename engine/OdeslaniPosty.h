#pragma once
// Sending e-mail through the e-mail module ("quilmail" beside the program), which is loaded on
// the first send and kept: the network library is loaded only by a test that sends its record.
class TSmtpClient;

// Sends the client's one mail; raises ESmtpError when the module cannot be loaded or the mail
// cannot be sent.
void OdesliPostu(TSmtpClient& klient);

class QString;
// Loads the module from the folder (or, failing that, from the system's libraries) and sends
// through it; raises ESmtpError naming the file when the module is not there. Exposed for the
// tests; OdesliPostu loads once, from the program's folder.
void OdesliPostuModulemZ(const QString& slozka, TSmtpClient& klient);
