// The e-mail module: the one part of the programs that needs Qt Network. The programs load it on
// their first send (OdesliPostu), so that neither links the network or loads it at its start.
#include "SmtpClient.h"

#include <QtGlobal>
#include <exception>

// Sends the client's one mail; false with the reason in `chyba` when it could not.
extern "C" Q_DECL_EXPORT bool QuiloraOdesliPostu(TSmtpClient* klient, QString* chyba)
{
    // No error crosses into the program: each side keeps its own copy of the error classes.
    try {
        klient->SendMail();
        return true;
    } catch (const Exception& e) {
        *chyba = e.Message();
    } catch (const std::exception& e) {
        *chyba = QString::fromLocal8Bit(e.what());
    }
    return false;
}
